/*
 * Builds a modal dialog of fixed size whose children sit at absolute pixel positions: a scrolling
 * text filled from kScrollLines, a rotated title strip, two labels, a link and OK. Showing the box
 * centres it on a screen and starts the scrolling through dispatch. Hiding it stops the scrolling.
 * Plain Escape is swallowed, so OK, Enter and the close box are left to end it.
 */
#include "shell/AboutFrm.h"

#include "platform/Controls.h"
#include "platform/Dispatcher.h"
#include "platform/Links.h"
#include "shell/RotatedLabel.h"
#include "shell/ScrollText.h"
#include "shell/Settings.h"

#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

using namespace tyz;

namespace {

// There is one entry per scroll line. An empty or single-blank entry gives a gap line between
// paragraphs.
const char* const kScrollLines[] = {
    "Данная программа осуществляет расчёт массы ",
    "металлоизделий по заданной длине или ",
    "расчёт длины по массе. ",
    "",
    "Для расчёта искомых величин ",
    "используются следующие ГОСТы:",
    "",
    "ГОСТы черных металлов:",
    "ГОСТ 5781-82, ГОСТ 8239-89, ",
    "ГОСТ 26020-83, ГОСТ 19425-74,",
    "ГОСТ 8568-77, ГОСТ 103-76, ",
    "ГОСТ 2591-88, ГОСТ 2590-88, ",
    "ГОСТ 8240-89, ГОСТ 19425-74, ",
    "ГОСТ 5267.1-90, ГОСТ 3262-75, ",
    "ГОСТ 8696-74, ГОСТ 10704-91, ",
    "ГОСТ 8509-86, ГОСТ 19771-93, ",
    "ГОСТ 8732-78, ГОСТ 7524, ",
    "ГОСТ 2879-88, ГОСТ 4121-76,",
    "ГОСТ 24182-80, ГОСТ 2590-88 ",
    "ТУ 14-3-1247-83, ГОСТ 6009-74.",
    " ",
    "ГОСТы цветных металлов:",
    "ГОСТ 493-79, ГОСТ 5017-74",
    "(СТ СЭВ 376-76), ГОСТ 1018-77, ",
    "ГОСТ 4442-72, ГОСТ 2208-91, ",
    "ГОСТ 1173-93, ГОСТ 931-90,",
    "ГОСТ 495-92, ГОСТ 15834-77,",
    "ГОСТ 5222-72, ГОСТ 22666-77,",
    "ГОСТ 5221-77, ГОСТ 5221-77,",
    "ГОСТ 5307-77, ГОСТ 1066-90, ",
    "ГОСТ 12920-67, ГОСТ 5529-75, ",
    "ГОСТ 5220-78, ГОСТ 13073-77",
    "(СТ СЭВ 4821-84), ГОСТ 2060-90,  ",
    "ГОСТ 1535-91, ГОСТ 1761-92.",
    "",
    "Расчетные массовые данные",
    "силовых электрических кабелей:",
    "- медные жилы кабеля",
    "- аллюминевые жилы кабеля",
};

}  // namespace

QStringList TAboutBox::scrollLines()
{
    QStringList lines;
    // Each literal is decoded as UTF-8, and the lines keep the array's order.
    for (const char* line : kScrollLines)
        lines << QString::fromUtf8(line);
    return lines;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    addStandInFace(StandInFace::Bold);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(installedPixelFont("Arial", 11));
    // The box is 363 by 430 and cannot be resized. Every setGeometry below is in pixels inside
    // that area.
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);

    BUScrollText1 = new ScrollText(this);
    BUScrollText1->setObjectName(QStringLiteral("BUScrollText1"));
    BUScrollText1->setGeometry(8, 8, 297, 345);
    BUScrollText1->setFont(installedPixelFont("Arial", 11));
    BUScrollText1->setLines(scrollLines());

    abcRotLabel1 = new RotatedLabel(this);
    abcRotLabel1->setObjectName(QStringLiteral("abcRotLabel1"));
    // The strip is 35 by 417, to the right of the scrolling text. An angle of 90 makes its text
    // run up the side.
    abcRotLabel1->setGeometry(318, 5, 35, 417);
    abcRotLabel1->setAngle(90);
    abcRotLabel1->setFont(installedPixelFont("Tahoma", 24, true));
    abcRotLabel1->setText(QStringLiteral("Тяжемер 3.0"));

    m_credit = new Label(this);
    m_credit->setObjectName(QStringLiteral("CreditLabel"));
    m_credit->setWordWrap(true);
    m_credit->setText(QString::fromUtf8(kCreditLine));
    // The height comes from heightForWidth(235) after word wrap and the text are set, so the label
    // gets as many lines as the text needs at that width.
    m_credit->setGeometry(69, 368, 235, m_credit->heightForWidth(235));

    m_rights = new Label(this);
    m_rights->setObjectName(QStringLiteral("RightsLabel"));
    m_rights->setText(QString::fromUtf8(kRightsLine));
    m_rights->setGeometry(144, 384, 158, m_rights->sizeHint().height());

    BUHotLink1 = new HotLink(this);
    BUHotLink1->setObjectName(QStringLiteral("BUHotLink1"));
    BUHotLink1->setFont(installedPixelFont("MS Sans Serif", 11));
    BUHotLink1->setText(QStringLiteral("Интернет-страница программы"));
    BUHotLink1->setToolTip(BUHotLink1->text());
    BUHotLink1->setColors(Qt::red, Qt::blue);
    BUHotLink1->setUrl(QString::fromUtf8(kHomePageUrl));
    // The link is at least 160 pixels wide, or wider if its text needs it. Its height stays 13.
    BUHotLink1->setGeometry(144, 400, std::max(160, BUHotLink1->sizeHint().width()), 13);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(7, 396, 75, 25);
    // As the default button, OK takes Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { dispatch([this] { OKButtonClick(); }); });
}

void TAboutBox::FormShow() { BUScrollText1->setActive(true); }

void TAboutBox::OKButtonClick()
{
    // The answer of the box is not used; OK only closes it.
    done(QDialog::Accepted);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events from the window system are spontaneous. Only the application's own show centres
    // the box and restarts the scrolling.
    if (!event->spontaneous()) {
        // The screen is the parent's screen, or the primary screen when there is no parent. If
        // neither gives a screen, the box stays where it is.
        if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // An available area of 1920 by 1040 at 0,0 has its centre at (959, 519). Subtracting
            // (181, 215) puts the box's top-left at (778, 304).
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        dispatch([this] { FormShow(); });
    }
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    // Nothing is seen of the drift while the box is hidden; the next showing restarts it.
    BUScrollText1->setActive(false);
    // The scrolling stops before the base class hides the dialog.
    QDialog::hideEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close this box; only OK, Enter and the close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting and returning keeps QDialog::keyPressEvent from treating Escape as reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
