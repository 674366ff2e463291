// Renders the shell's windows to PNG files (offscreen) so that anyone can look at them,
// and checks that no text of the shell's own pages and boxes is cut off.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Links.h"
#include "shell/AboutFrm.h"
#include "shell/AnimationFrame.h"
#include "shell/Pictures.h"
#include "shell/Navigator.h"
#include "shell/RotatedLabel.h"
#include "shell/ScrollText.h"
#include "shell/TyzMainFrm.h"

#include <QApplication>
#include <QDir>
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

void save(QWidget* widget, const QString& name)
{
    const QString path = shotDir() + u'/' + name + QStringLiteral(".png");
    ASSERT_TRUE(widget->grab().save(path)) << path.toStdString();
}

// Every label's text fits in its box, and every box lies inside its parent.
void expectNothingClipped(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        const QString name = label->objectName();
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2) << name.toStdString();
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width()) << name.toStdString();
        }
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name.toStdString();
    }
    for (RotatedLabel* title : root->findChildren<RotatedLabel*>()) {
        const int length = title->fontMetrics().horizontalAdvance(title->text());
        EXPECT_LE(length, title->height()) << title->objectName().toStdString();
        EXPECT_LE(title->fontMetrics().height(), title->width() + 4) << title->objectName().toStdString();
    }
}

}  // namespace

TEST(ShellScreenshots, MainWindowWithEachTab)
{
    auto form = testing_support::makeMainWindow();
    QTabWidget* tabs = form->navigator();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        save(form.get(), QStringLiteral("main-tab%1").arg(i + 1));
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
    }
}

TEST(ShellScreenshots, NavigatorCaptionsFitTheirLists)
{
    auto form = testing_support::makeMainWindow();
    for (ButtonBar* bar : form->findChildren<ButtonBar*>()) {
        for (int g = 0; g < bar->groupCount(); ++g) {
            bar->setOpenGroup(g, false);
            ButtonList* list = bar->groupList(g);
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
    expectNothingClipped(start);

    form->ShowPage(QStringLiteral("abcPage41"));
    form->pageFrame()->finishSwitch();
    QWidget* ads = form->pageFrame()->page(QStringLiteral("abcPage41"));
    save(form.get(), QStringLiteral("advertising-page"));
    expectNothingClipped(ads);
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
    expectNothingClipped(box);
    box->hide();
}

TEST(ShellScreenshots, Pictures)
{
    const QString dir = shotDir();
    EXPECT_TRUE(programIcon().scaled(128, 128).save(dir + QStringLiteral("/icon-x4.png")));
    for (int i : {0, 5, 10, 15})
        EXPECT_TRUE(bannerFrame(i).save(dir + QStringLiteral("/banner-frame%1.png").arg(i + 1)));
}
