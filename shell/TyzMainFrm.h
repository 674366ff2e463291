#pragma once
// The main window: product navigator on the left, the page frame on the right, the
// banner under it, the menu and the status line with its clock.

#include <QList>
#include <QMainWindow>
#include <map>

#include "pages/common/PageCatalogue.h"

class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class TAboutBox;
class TForm1;

namespace tyz {
class AnimatedPicture;
class AnimationFrame;
class ButtonList;
class StatusBar;
class StatusHints;
struct ButtonListItem;
}  // namespace tyz

class TForm5 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    static constexpr int kClientWidth = 592;
    static constexpr int kClientHeight = 457;

    // Shows a page of the frame by its name (abcPageN) or by the page itself, sliding it
    // in; ignored while a switch runs and for the page already shown.
    void ShowPage(const QString& pageName);
    void ShowPage(QWidget* page);

    // Every catalogue page the families register, with the function that builds it.
    static QList<tyz::PageEntry> cataloguePages();

    tyz::AnimationFrame* pageFrame() const { return abcAnimationFrame1; }
    tyz::StatusBar* statusLine() const { return StatusBar1; }
    tyz::StatusHints* statusHints() const { return m_hints; }
    QTabWidget* navigator() const { return PageControl1; }
    tyz::AnimatedPicture* banner() const { return RxGIFAnimator1; }
    // The hidden dialogs. They are made right after the window's first frame (nobody can
    // open them sooner), or when asked for before that.
    TAboutBox* aboutBox();
    TForm1* toleranceDialog();

    void FormCreate();
    void Timer1Timer();

    // Every navigation list's item click (one body for all lists).
    void abcButtonList1ClickItem(tyz::ButtonList* list, const tyz::ButtonListItem& item);

    // Menu commands.
    void N1Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N16Click();
    void N2Click();
    void N8Click();
    void N9Click();
    void Norvane1Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildFrame();
    void buildMenu();
    void buildPages(const std::map<int, tyz::PageFactory>& pages);
    void FormClose();
    void createDialogs();
    void setStayOnTop(bool stayOnTop);
    QAction* addCommand(QMenu* menu, const char* name, const char* caption, const char* hint,
                        void (TForm5::*handler)());

    QWidget* m_client = nullptr;
    QTabWidget* PageControl1 = nullptr;
    tyz::AnimationFrame* abcAnimationFrame1 = nullptr;
    tyz::AnimatedPicture* RxGIFAnimator1 = nullptr;
    tyz::StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    tyz::StatusHints* m_hints = nullptr;
    TAboutBox* AboutBox = nullptr;
    TForm1* Form1 = nullptr;
    bool m_dialogsScheduled = false;

    QAction* N5 = nullptr;
    QAction* N7 = nullptr;
};
