/*
 * Shows a list of frames one at a time, and a single-shot timer moves to the next frame. The timer
 * is re-armed with that frame's own delay, so each frame lasts its own time, and the frames loop
 * while animation is on. Frames come either as ready images or as a count plus a draw function. In
 * the second case frame() draws each image the first time it is asked for and keeps it in the
 * mutable list. bannerFrames draws the banner's frames all at once, while setBannerFrames hands
 * them over to be drawn on demand.
 */
#include "shell/Banner.h"

#include "shell/Pictures.h"

#include <QPainter>
#include <QTimer>

namespace tyz {

AnimatedPicture::AnimatedPicture(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    // The timer is single-shot because each frame sets its own delay.
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &AnimatedPicture::advance);
}

void AnimatedPicture::setFrames(QList<Frame> frames)
{
    // The draw function is cleared so that frames given as images never reach one left over from
    // before. setFrameSource sets its own after this.
    m_draw = nullptr;
    m_frames = std::move(frames);
    m_current = 0;
    if (m_animate && m_frames.size() > 1)
        m_timer->start(m_frames[0].delayMs);
    update();
}

void AnimatedPicture::setFrameSource(int count, std::function<QImage(int)> draw, std::function<int(int)> delayMs)
{
    QList<Frame> frames;
    for (int i = 0; i < count; ++i)
        frames.append({QImage(), delayMs(i)});
    setFrames(std::move(frames));
    // setFrames clears m_draw, so the draw function is stored only after that call.
    m_draw = std::move(draw);
}

const AnimatedPicture::Frame& AnimatedPicture::frame(int index) const
{
    // A null image means the frame has not been drawn yet. If draw itself returns a null image, it
    // is asked again on the next access.
    Frame& f = m_frames[index];
    if (f.image.isNull() && m_draw)
        f.image = m_draw(index);
    return f;
}

const QImage& AnimatedPicture::currentImage() const
{
    static const QImage none;
    // With no frames, a static null image is used: sizeHint gives 32 by 32 and nothing is painted.
    return m_frames.isEmpty() ? none : frame(m_current).image;
}

void AnimatedPicture::setAnimate(bool animate)
{
    if (animate == m_animate)
        return;
    m_animate = animate;
    if (!animate) {
        m_timer->stop();
        return;
    }
    if (m_frames.size() > 1)
        m_timer->start(m_frames[m_current].delayMs);
}

void AnimatedPicture::advance()
{
    if (!m_animate || m_frames.size() < 2)
        return;
    // The index wraps: with 3 frames, frame 2 is followed by frame 0.
    m_current = (m_current + 1) % int(m_frames.size());
    update();
    m_timer->start(m_frames[m_current].delayMs);
}

QSize AnimatedPicture::sizeHint() const
{
    const QImage& image = currentImage();
    return image.isNull() ? QSize(32, 32) : image.size();
}

void AnimatedPicture::paintEvent(QPaintEvent*)
{
    const QImage& image = currentImage();
    if (image.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image);
}

QList<AnimatedPicture::Frame> bannerFrames()
{
    QList<AnimatedPicture::Frame> frames;
    for (int i = 0; i < kBannerFrameCount; ++i)
        frames.append({bannerFrame(i), bannerFrameDelay(i)});
    return frames;
}

void setBannerFrames(AnimatedPicture* picture)
{
    picture->setFrameSource(kBannerFrameCount, bannerFrame, bannerFrameDelay);
}

}  // namespace tyz
