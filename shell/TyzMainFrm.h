#pragma once
// The main window: product navigator on the left, the page frame on the right, the
// banner under it, the menu and the status line with its clock.

#include <QMainWindow>

class QTabWidget;
class QTimer;
class QLabel;

namespace tyz {
class AnimationFrame;
class StatusBar;
class StatusHints;
}  // namespace tyz

class TForm5 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    static constexpr int kClientWidth = 592;
    static constexpr int kClientHeight = 457;

    // Shows a page of the frame by its name (abcPageN) or by the page itself.
    void ShowPage(const QString& pageName);
    void ShowPage(QWidget* page);

    tyz::AnimationFrame* pageFrame() const { return abcAnimationFrame1; }
    tyz::StatusBar* statusLine() const { return StatusBar1; }
    tyz::StatusHints* statusHints() const { return m_hints; }

    void FormCreate();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildFrame();
    void buildPages();
    void FormClose();

    QWidget* m_client = nullptr;
    QTabWidget* PageControl1 = nullptr;
    tyz::AnimationFrame* abcAnimationFrame1 = nullptr;
    QLabel* RxGIFAnimator1 = nullptr;
    tyz::StatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    tyz::StatusHints* m_hints = nullptr;
};
