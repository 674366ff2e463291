// Renders the shell's windows to PNG files (offscreen) so that anyone can look at them,
// and checks that no text of the shell's own pages and boxes is cut off.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Links.h"
#include "shell/AboutFrm.h"
#include "shell/AnimationFrame.h"
#include "shell/Pictures.h"
#include "shell/ButtonBar.h"
#include "shell/RotatedLabel.h"
#include "shell/ScrollText.h"
#include "shell/TyzMainFrm.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace tyz;

namespace {

QString shotDir()
{
    const QByteArray env = qgetenv("TYZ_SCREENSHOT_DIR");
    const QString dir = env.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("screenshots"))
                                      : QString::fromLocal8Bit(env);
    QDir().mkpath(dir);
    return dir;
}

QImage save(QWidget* widget, const QString& name)
{
    const QString path = shotDir() + u'/' + name + QStringLiteral(".png");
    const QImage picture = widget->grab().toImage();
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    return picture;
}

// Whether any pixel of the area has the colour (its text is drawn in it).
bool drawnIn(const QImage& picture, const QRect& area, const QColor& color)
{
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (picture.pixelColor(x, y).rgb() == color.rgb())
                return true;
    return false;
}

// Every label's text fits in its box, and every box lies inside its parent. Returns how
// many texts were checked.
int expectNothingClipped(QWidget* root)
{
    int checked = 0;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        ++checked;
        const QString name = label->objectName();
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2) << name.toStdString();
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width()) << name.toStdString();
        }
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name.toStdString();
    }
    for (RotatedLabel* title : root->findChildren<RotatedLabel*>()) {
        ++checked;
        const int length = title->fontMetrics().horizontalAdvance(title->text());
        EXPECT_LE(length, title->height()) << title->objectName().toStdString();
        EXPECT_LE(title->fontMetrics().height(), title->width() + 4) << title->objectName().toStdString();
    }
    return checked;
}

}  // namespace

TEST(ShellScreenshots, MainWindowWithEachTab)
{
    auto form = testing_support::makeMainWindow();
    QTabWidget* tabs = form->navigator();
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        save(form.get(), QStringLiteral("main-tab%1").arg(i + 1));
        // The picture shows that tab's group bar and no other.
        for (int j = 0; j < tabs->count(); ++j)
            EXPECT_EQ(tabs->widget(j)->isVisible(), i == j) << i << " " << j;
    }
    // All four tabs fit the tab control's side.
    EXPECT_LE(tabs->tabBar()->sizeHint().height(), tabs->height());
}

TEST(ShellScreenshots, ListWithSelectedAndHotItems)
{
    auto form = testing_support::makeMainWindow();
    for (const auto& [barName, group, tab] : {std::tuple{"abcButtonBar1", 0, 0}, std::tuple{"abcButtonBar3", 1, 2}}) {
        auto* bar = form->findChild<ButtonBar*>(QString::fromLatin1(barName));
        form->navigator()->setCurrentIndex(tab);
        bar->setOpenGroup(group, false);
        ButtonList* list = bar->groupList(group);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->itemRect(0).center());
        form->pageFrame()->finishSwitch();
        QMouseEvent move(QEvent::MouseMove, QPointF(list->itemRect(2).center()),
                         QPointF(list->mapToGlobal(list->itemRect(2).center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list, &move);
        save(form.get(), QStringLiteral("list-%1").arg(list->objectName()));

        // What the picture is meant to show: the clicked item selected, its page in the
        // frame, the item under the mouse hot, each drawn in its own colour, and a third item
        // in neither.
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_GE(list->count(), 3);
        EXPECT_EQ(list->selectedIndex(), 0);
        EXPECT_EQ(list->hotIndex(), 2);
        EXPECT_EQ(form->pageFrame()->activePage()->objectName(), list->item(0).link);
        const QImage picture = list->grab().toImage();
        const ButtonListLook& look = list->look();
        ASSERT_TRUE(look.hot.isValid());
        EXPECT_TRUE(drawnIn(picture, list->itemRect(2), look.hot));
        EXPECT_FALSE(drawnIn(picture, list->itemRect(1), look.hot));
        if (look.selected.isValid()) {
            EXPECT_TRUE(drawnIn(picture, list->itemRect(0), look.selected));
            EXPECT_FALSE(drawnIn(picture, list->itemRect(1), look.selected));
        }
    }
}

TEST(ShellScreenshots, NavigatorCaptionsFitTheirLists)
{
    auto form = testing_support::makeMainWindow();
    const QList<ButtonBar*> bars = form->findChildren<ButtonBar*>();
    ASSERT_EQ(bars.size(), 4);
    for (ButtonBar* bar : bars) {
        ASSERT_GT(bar->groupCount(), 0) << bar->objectName().toStdString();
        for (int g = 0; g < bar->groupCount(); ++g) {
            bar->setOpenGroup(g, false);
            ButtonList* list = bar->groupList(g);
            ASSERT_GT(list->count(), 0) << list->objectName().toStdString();
            const QRect last = list->itemRect(list->count() - 1);
            EXPECT_LE(last.bottom(), list->height()) << list->objectName().toStdString();
        }
    }
}

TEST(ShellScreenshots, StartAndAdvertisingPages)
{
    auto form = testing_support::makeMainWindow();
    QWidget* start = form->pageFrame()->page(QStringLiteral("abcPage10"));
    save(start, QStringLiteral("start-page"));
    EXPECT_EQ(expectNothingClipped(start), 6);

    form->ShowPage(QStringLiteral("abcPage41"));
    form->pageFrame()->finishSwitch();
    QWidget* ads = form->pageFrame()->page(QStringLiteral("abcPage41"));
    save(form.get(), QStringLiteral("advertising-page"));
    EXPECT_EQ(expectNothingClipped(ads), 2);
}

TEST(ShellScreenshots, AboutBox)
{
    auto form = testing_support::makeMainWindow();
    TAboutBox* box = form->aboutBox();
    box->show();
    // Let the text drift into view before taking the picture.
    for (int i = 0; i < 200; ++i)
        box->scrollText()->step();
    save(box, QStringLiteral("about-box"));
    EXPECT_EQ(expectNothingClipped(box), 4);
    box->hide();
}

TEST(ShellScreenshots, Pictures)
{
    const QString dir = shotDir();
    const QImage icon = programIcon().scaled(128, 128);
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.save(dir + QStringLiteral("/icon-x4.png")));
    QList<QImage> frames;
    for (int i : {0, 5, 10, 15}) {
        frames << bannerFrame(i);
        ASSERT_FALSE(frames.back().isNull()) << i;
        EXPECT_TRUE(frames.back().save(dir + QStringLiteral("/banner-frame%1.png").arg(i + 1)));
    }
    // Four different frames, not one picture four times.
    for (int a = 0; a < frames.size(); ++a)
        for (int b = a + 1; b < frames.size(); ++b)
            EXPECT_NE(frames[a], frames[b]) << a << " " << b;
}
