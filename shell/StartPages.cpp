/*
 * Builds the page frame's two pages that are not catalogue pages, the start and advertising pages,
 * named abcPage10 and abcPage41 to match kStartPage and kAdvertisingPage. Each is a plain Page
 * whose child controls have fixed pixel geometry. The start page holds a rotated title, a still
 * picture given as a one-frame animation, three labels, a web link and a mail link. Every label
 * and link is pushed to a right edge near x 356. The advertising page shows advertisingLines
 * centred in a borderless, read-only text box, with two underlined links below.
 */
#include "shell/StartPages.h"

#include "pages/common/ControlBuilder.h"
#include "platform/Controls.h"
#include "platform/Links.h"
#include "shell/Banner.h"
#include "shell/Pictures.h"
#include "shell/RotatedLabel.h"
#include "shell/Settings.h"

#include "platform/Fonts.h"

#include <QTextCursor>
#include <QTextEdit>

namespace tyz {

namespace {

const char* const kAdvertisingLines[] = {
    "",
    "Как видно в нижней части интерфейса программы ",
    "находиться рекламный баннер. При нажатии на него ",
    "указателем мыши начинает срабатывать ссылка на ",
    "прописанный в программе адрес (либо это Интернет адрес ",
    "Вашего сайта, либо электронный адрес рекламодателя). В ",
    "результате поскольку программа представлена для ",
    "бесплатного скачивания, то любой посетитель скачавший ",
    "программу автоматически получает Ваш рекламный баннер ",
    "который интегрирован в интерфейс на уровне программного ",
    "кода. Удалить или загрузить программу без вашего ",
    "рекламного баннера невозможно.",
    "",
    "Рекламный баннер определенного размера (не более, и ",
    "естественно для Вас, Уважаемый рекламодатель, не менее ",
    "данного), т.е. 369Х41 пк.,  файл размещенный на ",
    "интерфейсе программы ограничен по нескольким причинам, а ",
    "именно: он логически и дизайнерски продуман и любое его ",
    "нарушение вызовет изменения в интерфейсе программы, что ",
    "не сыграет на руку как пользователю (просто пропадет ",
    "интерес к программе), так и не достигнет желаемого ",
    "результата в рекламной компании.",
    "",
};

// The colour of an inactive window's title bar, the links' hover colour on this page.
const QColor kInactiveCaption(122, 150, 223);

// A label placed so that its text ends at the given right edge, as the layout's
// right-aligned column of captions does.
void alignRight(QWidget* label, int left, int width)
{
    auto* l = static_cast<QLabel*>(label);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right edge stays at left + width and the control widens leftwards only when its text
    // needs more: for Label50 (left 303, width 53) a hint of 60 gives x 296 to 356.
    const int needed = l->sizeHint().width();
    const int right = left + width;
    const int w = std::max(width, needed);
    // The y and height already set by the builder or makeLink are kept.
    l->setGeometry(right - w, l->y(), w, l->height());
}

HotLink* makeLink(QWidget* page, const char* name, int left, int top, const char* caption, const QColor& normal,
                  const QColor& hover, const char* url, bool underline)
{
    auto* link = new HotLink(page);
    link->setObjectName(QString::fromLatin1(name));
    QFont font = installedPixelFont("Tahoma", 11);
    font.setUnderline(underline);
    link->setFont(font);
    link->setText(QString::fromUtf8(caption));
    link->setColors(normal, hover);
    link->setUrl(QString::fromUtf8(url));
    // The font and caption are set above so that the size hint measures the final text; the height
    // is fixed at 13.
    link->setGeometry(left, top, link->sizeHint().width(), 13);
    return link;
}

}  // namespace

QStringList advertisingLines()
{
    QStringList lines;
    // Each entry is decoded as UTF-8; the empty entries become blank lines at the start, between
    // the two paragraphs and at the end.
    for (const char* line : kAdvertisingLines)
        lines << QString::fromUtf8(line);
    return lines;
}

Page* createStartPage(QWidget* parent)
{
    auto* page = new Page(parent);
    page->setObjectName(QStringLiteral("abcPage10"));

    auto* title = new RotatedLabel(page);
    title->setObjectName(QStringLiteral("abcRotLabel1"));
    title->setGeometry(7, 16, 29, 343);
    title->setAngle(90);
    title->setFont(installedPixelFont("Arial", 21, true));
    title->setText(QStringLiteral("Тяжемер 3.0"));

    auto* picture = new AnimatedPicture(page);
    picture->setObjectName(QStringLiteral("RxGIFAnimator2"));
    picture->setGeometry(88, 56, 210, 210);
    // The still picture is handed over as a single frame with a delay of 0.
    picture->setFrames({{startPicture(), 0}});

    const ControlMap labels = buildControls(page, {
        {.kind = ControlKind::Label, .name = "Label50", .left = 303, .top = 288, .text = "Версия 3.0"},
        {.kind = ControlKind::Label, .name = "RightsLabel", .left = 133, .top = 304, .width = 224, .text = kRightsLine},
        {.kind = ControlKind::Label, .name = "CreditLabel", .left = 139, .top = 320, .width = 217, .text = kCreditLine},
    });
    alignRight(labels.value(QStringLiteral("Label50")), 303, 53);
    // The smaller font is set before alignRight measures these two labels below; measured first,
    // they would be sized for the builder's font.
    for (const char* name : {"RightsLabel", "CreditLabel"}) {
        QWidget* label = labels.value(QString::fromLatin1(name));
        label->setFont(installedPixelFont("Arial", 11));
    }
    alignRight(labels.value(QStringLiteral("RightsLabel")), 133, 224);
    alignRight(labels.value(QStringLiteral("CreditLabel")), 139, 217);

    HotLink* home = makeLink(page, "BUHotLink1", 198, 336, "Интернет-страница программы", Qt::blue, Qt::red,
                             kHomePageUrl, false);
    // Status and tool tip both repeat the link's own caption.
    home->setStatusTip(home->text());
    home->setToolTip(home->text());
    home->setToolTipColor(Qt::white);
    // makeLink sized the link to its text at x 198; this moves its right edge to 356.
    alignRight(home, 198, 158);

    auto* mail = new MailLink(page);
    mail->setObjectName(QStringLiteral("BUMailTo1"));
    mail->setFont(installedPixelFont("Tahoma", 11));
    mail->setText(QStringLiteral("Реклама в программе"));
    mail->setColors(Qt::blue, Qt::red);
    mail->setAddress(QString::fromUtf8(kAuthorMailAddress));
    mail->setSubject(QString::fromUtf8(kMailSubject));
    mail->setStatusTip(QStringLiteral("Электронная почта автора программы."));
    mail->setToolTip(mail->statusTip());
    mail->setToolTipColor(page->palette().color(QPalette::Button));
    mail->setGeometry(249, 352, 107, 13);
    // The fixed width of 107 is only a minimum: a longer caption widens the link leftwards.
    alignRight(mail, 249, 107);
    return page;
}

Page* createAdvertisingPage(QWidget* parent)
{
    auto* page = new Page(parent);
    page->setObjectName(QStringLiteral("abcPage41"));

    auto* memo = new QTextEdit(page);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(16, 24, 329, 305);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = memo->palette();
    // The text box's background takes the page's window colour, so the text appears drawn on the
    // page itself.
    pal.setColor(QPalette::Base, page->palette().color(QPalette::Window));
    memo->setPalette(pal);
    // Joining with line breaks gives one text block per line, so the merge below can centre every
    // line at once.
    memo->setPlainText(advertisingLines().join(u'\n'));
    QTextCursor all(memo->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    // With no document margin the text starts at the box's own edges.
    memo->document()->setDocumentMargin(0);

    // Both links on this page are underlined and turn kInactiveCaption under the mouse.
    makeLink(page, "BUHotLink2", 80, 336, "Интернет-страница рекламы в программе", Qt::red,
             kInactiveCaption, kAdvertisingPageUrl, true);
    makeLink(page, "BUHotLink3", 136, 352, "Вопросы и ответы", Qt::blue,
             kInactiveCaption, kFaqPageUrl, true);
    return page;
}

}  // namespace tyz
