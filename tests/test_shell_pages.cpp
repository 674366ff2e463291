// The start page, the advertising page, their links, and the status texts of the pages
// that wait for their own controls.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Links.h"
#include "platform/StatusBar.h"
#include "shell/AnimationFrame.h"
#include "shell/Banner.h"
#include "shell/RotatedLabel.h"
#include "shell/Settings.h"
#include "shell/StartPages.h"
#include "shell/TyzMainFrm.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

using namespace tyz;
using testing_support::UrlRecorder;

namespace {


// Looks a page up in the page frame by its object name, built from the number: 10 gives
// "abcPage10". The page is not shown first, so only controls it already has can be found on it.
QWidget* page(TForm5* form, int number)
{
    return form->pageFrame()->page(QStringLiteral("abcPage%1").arg(number));
}

// The page as the menu shows it (a page's controls exist once it has been shown).
QWidget* shownPage(TForm5* form, int number)
{
    // ShowPage only begins the switch. finishSwitch completes it at once, so the page and its
    // controls are in place before the lookup below rather than after some later event.
    form->ShowPage(QStringLiteral("abcPage%1").arg(number));
    form->pageFrame()->finishSwitch();
    return page(form, number);
}

void moveMouseOver(QWidget* widget, QPoint at)
{
    // A move with no button held, at a point in the widget's own coordinates. The global position
    // is derived from that point so that both agree. sendEvent delivers the event directly, so the
    // widget's handler has run by the time this returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

TEST(StartPage, TextsPictureAndHints)
{
    auto form = testing_support::makeMainWindow();
    // The start page is the one on view right after the window is made, so the plain lookup finds
    // its controls without showing it.
    QWidget* start = page(form.get(), 10);
    ASSERT_TRUE(start->isVisible());

    // The title is a rotated label, turned by 90 degrees.
    auto* title = start->findChild<RotatedLabel*>(QStringLiteral("abcRotLabel1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Тяжемер 3.0"));
    EXPECT_EQ(title->angle(), 90);
    EXPECT_EQ(start->findChild<QLabel*>(QStringLiteral("Label50"))->text(), QStringLiteral("Версия 3.0"));
    EXPECT_EQ(start->findChild<QLabel*>(QStringLiteral("RightsLabel"))->text(), QString::fromUtf8(kRightsLine));
    EXPECT_EQ(start->findChild<QLabel*>(QStringLiteral("CreditLabel"))->text(), QString::fromUtf8(kCreditLine));

    // The picture holds one frame the same size as the widget and does not animate, so it shows a
    // still image.
    auto* picture = start->findChild<AnimatedPicture*>(QStringLiteral("RxGIFAnimator2"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(210, 210));
    EXPECT_EQ(picture->frameCount(), 1);
    EXPECT_EQ(picture->currentImage().size(), QSize(210, 210));
    EXPECT_FALSE(picture->animate());

    // The home link carries its caption also as its status tip and its tool tip.
    auto* home = start->findChild<HotLink*>(QStringLiteral("BUHotLink1"));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text(), QStringLiteral("Интернет-страница программы"));
    EXPECT_EQ(home->statusTip(), QStringLiteral("Интернет-страница программы"));
    EXPECT_EQ(home->toolTip(), QStringLiteral("Интернет-страница программы"));
    // The mail link's subject is kept apart from both its caption and its status tip.
    auto* mail = start->findChild<MailLink*>(QStringLiteral("BUMailTo1"));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->text(), QStringLiteral("Реклама в программе"));
    EXPECT_EQ(mail->statusTip(), QStringLiteral("Электронная почта автора программы."));
    EXPECT_EQ(mail->subject(), QStringLiteral("About Tyz"));
}

TEST(StartPage, MouseOverThePageWritesNoStatusText)
{
    auto form = testing_support::makeMainWindow();
    // Pages 10 and 41 have no mouse-move handler. A move over either, on a freshly made window,
    // must leave the first status panel empty.
    for (int number : {10, 41}) {
        auto* p = qobject_cast<Page*>(page(form.get(), number));
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->onMouseMove) << number;
        moveMouseOver(p, QPoint(350, 5));
        EXPECT_EQ(form->statusLine()->panel(0)->text(), QString()) << number;
    }
}

TEST(StartPage, LinkHintsReachTheStatusLine)
{
    auto form = testing_support::makeMainWindow();
    QWidget* start = page(form.get(), 10);
    StatusPanel* panel = form->statusLine()->panel(0);
    // Each control with the hint its status tip should put on the first panel. The cases run in
    // order on one panel: the empty hint of Label50 shows that moving onto a control without a tip
    // clears the mail link's text left there before.
    const struct {
        const char* control;
        const char* hint;
    } cases[] = {
        {"BUHotLink1", "Интернет-страница программы"},
        {"BUMailTo1", "Электронная почта автора программы."},
        {"Label50", ""},
    };
    for (const auto& c : cases) {
        auto* control = start->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        moveMouseOver(control, control->rect().center());
        // Lets any events queued by the move run before the panel is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->text(), QString::fromUtf8(c.hint)) << c.control;
    }
}

// A link on a given page and the exact encoded address that a left click on it must hand over.
struct LinkCase {
    int page;
    const char* link;
    const char* expectedUrl;
};

TEST(StartPage, LinksOpenTheirAddressesThroughTheDesktop)
{
    const LinkCase cases[] = {
        {10, "BUHotLink1", "http://www.example.org/~tyazhemer"},
        {10, "BUMailTo1", "mailto:tyazhemer@example.org?SUBJECT=About%20Tyz"},
        {41, "BUHotLink2", "http://www.example.org/~tyazhemer/outpost.htm"},
        {41, "BUHotLink3", "http://www.example.org/~tyazhemer/faq.htm"},
    };
    auto form = testing_support::makeMainWindow();
    for (const LinkCase& c : cases) {
        // A recorder for each case, so its count starts at zero and holds only this link's
        // address.
        UrlRecorder recorder;
        // shownPage is used because the links of page 41 exist only once that page has been shown.
        auto* link = shownPage(form.get(), c.page)->findChild<HotLink*>(QString::fromLatin1(c.link));
        ASSERT_NE(link, nullptr) << c.link;
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(recorder.urls.size(), 1) << c.link;
        // Compared byte for byte in encoded form, so the space of "About Tyz" must come out as
        // %20.
        EXPECT_EQ(recorder.urls[0].toEncoded(), QByteArray(c.expectedUrl)) << c.link;
        // The right button opens nothing.
        QTest::mouseClick(link, Qt::RightButton);
        EXPECT_EQ(recorder.urls.size(), 1) << c.link;
    }
}

TEST(StartPage, MailLinkNamesTheAuthorAndTheSubject)
{
    UrlRecorder recorder;
    auto form = testing_support::makeMainWindow();
    ClickControl(page(form.get(), 10)->findChild<MailLink*>(QStringLiteral("BUMailTo1")));
    ASSERT_EQ(recorder.urls.size(), 1);
    // The address is the path of the mailto URL and the subject is a SUBJECT query item, checked
    // here in decoded form rather than as encoded text.
    const QUrl url = recorder.urls[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QString::fromUtf8(kAuthorMailAddress));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("SUBJECT"), QUrl::FullyDecoded), QStringLiteral("About Tyz"));
}

struct MailCase {
    const char* address;
    const char* subject;
    const char* encoded;
};

TEST(MailToUrl, EncodesAddressAndSubject)
{
    // mailToUrl keeps the address whole as the path by percent-encoding what would end it or start
    // a query: in the third case "?" and "=" become %3F and %3D. In the subject "&", "=" and "@"
    // are encoded, so no second item appears. An empty subject adds no query at all, and the "%"
    // of "%0A" becomes %25, so no line break can be decoded from it.
    const MailCase cases[] = {
        {"author@example.org", "About Tyz", "mailto:author@example.org?SUBJECT=About%20Tyz"},
        {"author@example.org", "", "mailto:author@example.org"},
        // Neither part can add header fields or hide a second recipient.
        {"a@example.org?cc=b@example.org", "x", "mailto:a@example.org%3Fcc%3Db@example.org?SUBJECT=x"},
        {"a@example.org", "x&bcc=b@example.org", "mailto:a@example.org?SUBJECT=x%26bcc%3Db%40example.org"},
        {"a b@example.org", "Тема", "mailto:a%20b@example.org?SUBJECT=%D0%A2%D0%B5%D0%BC%D0%B0"},
        {"a%0Ab@example.org", "x", "mailto:a%250Ab@example.org?SUBJECT=x"},
    };
    for (const MailCase& c : cases) {
        const QUrl url = mailToUrl(QString::fromUtf8(c.address), QString::fromUtf8(c.subject));
        EXPECT_TRUE(url.isValid()) << c.address;
        EXPECT_EQ(url.toEncoded(), QByteArray(c.encoded)) << c.address;
        // Whatever the encoding, the decoded path gives back the address exactly as it was passed
        // in.
        EXPECT_EQ(url.path(), QString::fromUtf8(c.address)) << c.address;
    }
}

// A link with its text colour at rest and its text colour while the mouse is over it.
struct HoverCase {
    int page;
    const char* link;
    QColor normal;
    QColor hover;
};

TEST(StartPage, LinksTakeTheirHoverColourWhileTheMouseIsOverThem)
{
    const HoverCase cases[] = {
        {10, "BUHotLink1", Qt::blue, Qt::red},
        {10, "BUMailTo1", Qt::blue, Qt::red},
        {41, "BUHotLink2", Qt::red, QColor(122, 150, 223)},
        {41, "BUHotLink3", Qt::blue, QColor(122, 150, 223)},
    };
    auto form = testing_support::makeMainWindow();
    for (const HoverCase& c : cases) {
        auto* link = shownPage(form.get(), c.page)->findChild<HotLink*>(QString::fromLatin1(c.link));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), c.normal) << c.link;
        // An enter event at local point (2, 2) with the matching global position; the leave event
        // after it needs no position. The palette's text colour is read after each event.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(link->mapToGlobal(QPoint(2, 2))));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), c.hover) << c.link;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), c.normal) << c.link;
    }
}

TEST(AdvertisingPage, TextLinesAndLinks)
{
    const char* const expected[] = {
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
    auto form = testing_support::makeMainWindow();
    QWidget* ads = shownPage(form.get(), 41);
    auto* memo = ads->findChild<QTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    // split keeps empty parts, so the blank first, thirteenth and last entries count toward the
    // 23. Lines also keep their trailing spaces.
    const QStringList lines = memo->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(lines[i], QString::fromUtf8(expected[i])) << "line " << i + 1;
    EXPECT_EQ(ads->findChild<HotLink*>(QStringLiteral("BUHotLink2"))->text(),
              QStringLiteral("Интернет-страница рекламы в программе"));
    EXPECT_EQ(ads->findChild<HotLink*>(QStringLiteral("BUHotLink3"))->text(), QStringLiteral("Вопросы и ответы"));
}

TEST(Banner, ClickingItDoesNothing)
{
    UrlRecorder recorder;
    auto form = testing_support::makeMainWindow();
    // The panel text is set beforehand, so the last check shows that the click neither cleared nor
    // replaced it.
    WriteStatusPanelText(form->statusLine()->panel(0), QStringLiteral("x"));
    QTest::mouseClick(form->banner(), Qt::LeftButton);
    EXPECT_TRUE(recorder.urls.isEmpty());
    // Not switching means the click started no page change.
    EXPECT_FALSE(form->pageFrame()->isSwitching());
    EXPECT_EQ(form->statusLine()->panel(0)->text(), QStringLiteral("x"));
}

// ---------------------------------------------------------------- status texts

struct StatusCase {
    // A page and the text that a mouse move over it should leave on the first panel.
    int page;
    const char* text;  // nullptr: the page writes nothing
};

TEST(PageStatusTexts, AMoveOverAPageNeverShownWritesItsProductName)
{
    // Each page is looked up without being shown. The panel is set to "-" before each move, so a
    // text left by the case before cannot pass for this page's text. Page 55's text ends in its
    // grade list's shown text after two spaces. Page 38's names the kind selected when the window
    // starts.
    const StatusCase cases[] = {
        {30, "Текущий расчет: Пруток квадратный"},
        {39, "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"},
        {37, "Текущий расчет: Труба элетросварная прямошовная"},
        {35, "Текущий расчет: Труба стальная бесшовная"},
        {52, "Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)"},
        // Built: the text is followed by what the page's grade list shows.
        {55, "Текущий расчет: Термоэлектродная проволока  Выбор марки материала"},
        {58, "Текущий расчет: Алюминиевый силовой кабель"},
        {38, "Текущий расчет: Труба чугунная, С раструбным соединением"},  // the kind chosen at start
    };
    auto form = testing_support::makeMainWindow();
    StatusPanel* panel = form->statusLine()->panel(0);
    for (const StatusCase& c : cases) {
        WriteStatusPanelText(panel, QStringLiteral("-"));
        auto* p = qobject_cast<Page*>(page(form.get(), c.page));
        ASSERT_NE(p, nullptr);
        // Gives the page a definite size before the move at (5, 5).
        p->resize(369, 377);
        moveMouseOver(p, QPoint(5, 5));
        // A null text means the "-" must still be there.
        EXPECT_EQ(panel->text(), c.text ? QString::fromUtf8(c.text) : QStringLiteral("-")) << c.page;
    }
}
