#pragma once
// The about box: the product's name on its side, a slowly scrolling text about what the
// program computes and which standards it uses, a link to the home page, and OK.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace tyz {
class HotLink;
class RotatedLabel;
class ScrollText;
}  // namespace tyz

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 363;
    static constexpr int kClientHeight = 430;

    // The lines of the scrolling text.
    static QStringList scrollLines();

    tyz::ScrollText* scrollText() const { return BUScrollText1; }
    tyz::HotLink* homeLink() const { return BUHotLink1; }
    QPushButton* okButton() const { return OKButton; }

    void FormShow();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    tyz::ScrollText* BUScrollText1 = nullptr;
    tyz::RotatedLabel* abcRotLabel1 = nullptr;
    tyz::HotLink* BUHotLink1 = nullptr;
    QLabel* m_credit = nullptr;
    QLabel* m_rights = nullptr;
    QPushButton* OKButton = nullptr;
};
