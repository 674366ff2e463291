// What the window does so that it starts fast: catalogue pages build their controls when
// first shown, the dialogs are made after the first frame, the banner draws a frame when it
// first shows it, and tall style elements are drawn small and stretched. None of it may
// change what the user sees or can do.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/seamless/ToleranceDialog.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/StatusBar.h"
#include "platform/StretchedPainting.h"
#include "shell/AboutFrm.h"
#include "shell/AnimationFrame.h"
#include "shell/Banner.h"
#include "shell/DeferredPage.h"
#include "shell/ButtonBar.h"
#include "shell/Pictures.h"
#include "shell/StatusLine.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

// The names of the widgets of a page that the Tab key can reach, in creation order.
QStringList tabStopNames(QWidget* page)
{
    QStringList names;
    for (QWidget* w : page->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            names << w->objectName();
    return names;
}

TEST(Startup, EveryCataloguePageWaitsUntilItIsShown)
{
    auto form = makeMainWindow();
    const QList<PageEntry> entries = TForm5::cataloguePages();
    ASSERT_FALSE(entries.isEmpty());
    for (const PageEntry& entry : entries) {
        auto* page = qobject_cast<DeferredPage*>(form->pageFrame()->page(u8(entry.name())));
        ASSERT_NE(page, nullptr) << entry.name();
        EXPECT_FALSE(page->isBuilt()) << entry.name();
        EXPECT_TRUE(page->children().isEmpty()) << entry.name();
    }
    // The start page is shown, so it is there; the advertising page waits as well.
    EXPECT_EQ(qobject_cast<DeferredPage*>(form->pageFrame()->page(u8("abcPage10"))), nullptr);
    EXPECT_FALSE(qobject_cast<DeferredPage*>(form->pageFrame()->page(u8("abcPage41")))->isBuilt());
}

TEST(Startup, APageHasAllItsControlsFromTheMomentItIsShown)
{
    for (const PageEntry& entry : TForm5::cataloguePages()) {
        auto form = makeMainWindow();
        QWidget* page = form->pageFrame()->page(u8(entry.name()));
        form->ShowPage(page);
        // Sliding in, not yet in place: every control is there by its name already.
        ASSERT_TRUE(form->pageFrame()->isSwitching()) << entry.name();
        QWidget* built = DeferredPage::controlsOf(page);
        ASSERT_NE(built, nullptr) << entry.name();
        EXPECT_EQ(built->objectName(), u8(entry.name()));
        EXPECT_TRUE(built->isVisible()) << entry.name();
        EXPECT_EQ(built->geometry(), page->rect()) << entry.name();

        // The same controls, in the same tab order, as the page built on its own.
        QWidget standalone;
        Page* reference = entry.create(&standalone);
        const QStringList names = tabStopNames(reference);
        EXPECT_FALSE(names.isEmpty()) << entry.name();
        for (const QString& name : names)
            EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << entry.name() << " " << name.toStdString();
        EXPECT_EQ(tabOrder(built, names), tabOrder(reference, names)) << entry.name();
        form->pageFrame()->finishSwitch();
    }
}

TEST(Startup, APageNeverShownAnswersTheMouseWithItsStatusText)
{
    auto form = makeMainWindow();
    StatusPanel* panel = form->statusLine()->panel(0);
    auto* page = qobject_cast<DeferredPage*>(form->pageFrame()->page(u8("abcPage4")));
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->isBuilt());
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(page->mapToGlobal(QPoint(3, 3))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    EXPECT_EQ(panel->text(), u8("Текущий расчет: Двутавры стальные горячекатанные"));
    // Still not on the screen, and nothing else changed: the start page is shown.
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(form->pageFrame()->activePage()->objectName(), u8("abcPage10"));
}

TEST(Startup, FocusEntersAPageShownForTheFirstTime)
{
    auto form = makeMainWindow();
    form->ShowPage(u8("abcPage4"));
    form->pageFrame()->finishSwitch();
    QWidget* from = form->pageFrame()->activePage();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    firstTabStop(from)->setFocus();
    ASSERT_TRUE(from->isAncestorOf(QApplication::focusWidget()));

    QWidget* to = form->pageFrame()->page(u8("abcPage13"));
    ASSERT_FALSE(qobject_cast<DeferredPage*>(to)->isBuilt());
    form->ShowPage(to);
    form->pageFrame()->finishSwitch();
    QWidget* first = firstTabStop(to);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget()->objectName(), u8("RadioGroup14"));
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == first || first->isAncestorOf(focus)) << focus->objectName().toStdString();
}

TEST(Startup, TheDialogsAreMadeOnceTheFirstFrameIsShown)
{
    auto form = std::make_unique<TForm5>();
    EXPECT_EQ(form->findChild<TAboutBox*>(), nullptr);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->findChild<TForm1*>(u8("Form1")) != nullptr; }, 2000));
    auto* about = form->findChild<TAboutBox*>(u8("AboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(form->aboutBox(), about);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(form->toleranceDialog()->isVisible());
}

TEST(Startup, TheBannerShowsTheDrawnFrames)
{
    auto form = makeMainWindow();
    AnimatedPicture* banner = form->banner();
    EXPECT_EQ(banner->frameCount(), kBannerFrameCount);
    EXPECT_EQ(banner->currentImage(), bannerFrame(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner->currentFrame() == 1; }, 2000));
    EXPECT_EQ(banner->currentImage(), bannerFrame(1));
}

TEST(Startup, AHiddenListPlacesItsItemsAsWhenShown)
{
    auto form = makeMainWindow();
    auto* bar = form->findChild<ButtonBar*>(u8("abcButtonBar1"));
    ButtonList* beams = bar->groupList(0);
    ASSERT_FALSE(beams->isVisible());
    const QRect hidden = beams->itemRect(4);
    bar->setOpenGroup(0, false);
    ASSERT_TRUE(beams->isVisible());
    EXPECT_EQ(beams->itemRect(4), hidden);
    EXPECT_FALSE(hidden.isEmpty());
}

// The largest difference of two images in any channel.
int difference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

TEST(Startup, AStretchedElementLooksAsIfDrawnAtItsSize)
{
    // A frame like a style's: opaque fill, outline, a translucent inner line, rounded ends,
    // drawn a little outside its rectangle.
    const auto draw = [](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(230, 226, 220));
        p.setPen(QColor(120, 110, 100));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setPen(QColor(255, 255, 255, 60));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        p.setPen(QColor(0, 0, 0, 40));
        p.drawLine(r.left(), r.bottom() + 1, r.right(), r.bottom() + 1);
    };
    for (const auto& [size, stretch] : {std::pair{QSize(22, 300), Stretch::Vertically}, std::pair{QSize(180, 400), Stretch::Both}}) {
        QImage direct(size + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
        direct.fill(QColor(240, 240, 240));
        QImage stretched = direct;
        const QRect target(QPoint(4, 4), size);
        {
            QPainter p(&direct);
            draw(p, target);
        }
        {
            QPainter p(&stretched);
            paintStretched(p, target, stretch, draw);
        }
        EXPECT_LE(difference(direct, stretched), 2) << size.width() << "x" << size.height();
    }
}

TEST(Startup, LayoutFamiliesAskForTheFontTheyComeOutAs)
{
    auto form = makeMainWindow();
    EXPECT_EQ(installedFamily(u8("Гарнитура, которой нет")), u8("Гарнитура, которой нет"));
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(u8("Liberation Sans")) && !installed.contains(u8("Arial")))
        EXPECT_EQ(installedFamily(u8("Arial")), u8("Liberation Sans"));
    // The window's own font keeps the layout's name.
    EXPECT_EQ(form->font().family(), u8("Tahoma"));
    // "MS Sans Serif" is asked for as the window's own face, so that the lists drawn in it
    // share the window's loaded font: the same face, size and rendering as under its name.
    // (Its lines are set by the lists themselves, at the font's height.)
    const QFont classic = installedPixelFont("MS Sans Serif", 11);
    if (installed.contains(u8("Tahoma")) && !installed.contains(u8("MS Sans Serif"))) {
        EXPECT_EQ(classic.family(), u8("Tahoma"));
        EXPECT_EQ(classic, pixelFont("Tahoma", 11));
    }
    const QFont named = pixelFont("MS Sans Serif", 11);
    EXPECT_EQ(QFontInfo(classic).family(), QFontInfo(named).family());
    EXPECT_EQ(QFontInfo(classic).styleName(), QFontInfo(named).styleName());
    EXPECT_EQ(QFontMetrics(classic).ascent(), QFontMetrics(named).ascent());
    EXPECT_EQ(QFontMetrics(classic).descent(), QFontMetrics(named).descent());
    const auto line = [](const QFont& font) {
        QImage image(QSize(240, 20), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::TextSingleLine, u8("Уголок равнополочный 12,5 мм"));
        return image;
    };
    EXPECT_EQ(line(classic), line(named));
    // The other families asked for by their stand-ins draw exactly as they do under the
    // layout's name: the same face, the same line spacing, the same rendering.
    const auto drawn = [](const QFont& font) {
        QImage image(QSize(240, 40), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::TextWordWrap, u8("Уголок равнополочный\nSheet 12,5 мм"));
        return std::make_pair(image, QFontMetrics(font).lineSpacing());
    };
    for (const char* family : {"Arial", "Tahoma"})
        for (bool bold : {false, true})
            EXPECT_EQ(drawn(installedPixelFont(family, 11, bold)), drawn(pixelFont(family, 11, bold)))
                << family << (bold ? " bold" : "");
}

}  // namespace

namespace {

// The clock's widest text is found without measuring every minute of the day, and is as
// wide as the widest of them all.
TEST(Startup, TheWidestClockTextIsTheWidestOfTheDay)
{
    auto form = makeMainWindow();
    const QFontMetrics metrics(form->font());
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia),
                                  QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Korean, QLocale::SouthKorea)}) {
        int widest = -1;
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 60; ++m)
                widest = std::max(widest, metrics.horizontalAdvance(u8("Текущее время: ") + FormatClockTime(QTime(h, m, m), locale)));
        EXPECT_EQ(metrics.horizontalAdvance(WidestClockText(metrics, locale)), widest) << locale.name().toStdString();
    }
}

}  // namespace
