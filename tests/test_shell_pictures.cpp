// The program's pictures and the banner's animation.

#include <gtest/gtest.h>

#include "ProgramIconDrawing.h"
#include "TestSupport.h"
#include "shell/Banner.h"
#include "shell/Pictures.h"
#include "shell/TyzMainFrm.h"

#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdlib>

using namespace testing_support;
using namespace tyz;

TEST(Pictures, SizesAsTheLayoutNeedsThem)
{
    EXPECT_EQ(programIcon().size(), QSize(32, 32));
    EXPECT_EQ(startPicture().size(), QSize(210, 210));
    // Something is drawn in the middle of each.
    EXPECT_GT(qAlpha(programIcon().pixel(16, 16)), 0);
    EXPECT_GT(qAlpha(startPicture().pixel(105, 105)), 0);
}

TEST(Pictures, CompiledIconIsItsDrawing)
{
    // The icon's pixels are compiled in from its drawing: a change to either shows here. Another
    // Qt version may round a gradient's steps or an antialiased edge's coverage a few levels
    // otherwise: a pixel counts as changed only when a channel moves by more than that, and a
    // few such pixels along an edge are let pass. A changed colour or a shape moved by a pixel
    // changes far more of them.
    constexpr int kLevels = 8;
    constexpr int kChangedPixels = 16;
    const QImage drawn = drawProgramIcon().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage compiled = programIcon().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(compiled.size(), drawn.size());
    QStringList changed;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = compiled.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            for (int shift : {24, 16, 8, 0}) {  // alpha, red, green, blue
                if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > kLevels) {
                    changed << QStringLiteral("%1,%2").arg(x).arg(y);
                    break;
                }
            }
        }
    }
    EXPECT_LE(changed.size(), kChangedPixels) << changed.join(u' ').toStdString();
}

TEST(Pictures, BannerHasTwentyOneDistinctFramesTheEleventhLonger)
{
    QSet<QByteArray> distinct;
    for (int i = 0; i < kBannerFrameCount; ++i) {
        const QImage frame = bannerFrame(i);
        EXPECT_EQ(frame.size(), QSize(369, 41)) << i;
        distinct.insert(QByteArray(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes()));
        EXPECT_EQ(bannerFrameDelay(i), i == 10 ? 500 : 100) << i;
    }
    EXPECT_EQ(distinct.size(), kBannerFrameCount);
    EXPECT_EQ(bannerFrames().size(), kBannerFrameCount);
}

TEST(Banner, LoopsThroughItsFramesWithTheirOwnTimes)
{
    AnimatedPicture banner;
    banner.setFrames(bannerFrames());
    auto* timer = banner.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());

    banner.setAnimate(true);
    EXPECT_EQ(banner.currentFrame(), 0);
    EXPECT_EQ(timer->interval(), 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner.currentFrame() == 10; }, 10000));
    EXPECT_EQ(timer->interval(), 500);
    // After the last frame the first comes again, for ever.
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner.currentFrame() == 20; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner.currentFrame() == 0; }, 10000));

    banner.setAnimate(false);
    EXPECT_FALSE(timer->isActive());
    const int stopped = banner.currentFrame();
    QTest::qWait(250);
    EXPECT_EQ(banner.currentFrame(), stopped);
}

TEST(Banner, MainWindowAnimatesItFromCreationUntilClose)
{
    auto form = testing_support::makeMainWindow();
    EXPECT_TRUE(form->banner()->animate());
    EXPECT_EQ(form->banner()->frameCount(), kBannerFrameCount);
    EXPECT_EQ(form->banner()->geometry(), QRect(216, 392, 369, 41));
    form->close();
    EXPECT_FALSE(form->banner()->animate());
}
