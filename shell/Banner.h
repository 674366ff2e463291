#pragma once
// An animated picture: a fixed list of frames, each shown for its own time, looping for
// ever while animated. A still picture is one frame that never animates.

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>

class QTimer;

namespace tyz {

class AnimatedPicture : public QWidget {
    Q_OBJECT
public:
    explicit AnimatedPicture(QWidget* parent = nullptr);

    struct Frame {
        QImage image;
        int delayMs = 100;
    };
    void setFrames(QList<Frame> frames);
    // Frames drawn when first shown, each drawn once: `draw` gives frame i's picture,
    // `delayMs` its time.
    void setFrameSource(int count, std::function<QImage(int)> draw, std::function<int(int)> delayMs);
    int frameCount() const { return int(m_frames.size()); }
    int currentFrame() const { return m_current; }
    const QImage& currentImage() const;

    bool animate() const { return m_animate; }
    void setAnimate(bool animate);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    const Frame& frame(int index) const;

    mutable QList<Frame> m_frames;  // a null image: not drawn yet
    std::function<QImage(int)> m_draw;
    int m_current = 0;
    bool m_animate = false;
    QTimer* m_timer;
};

// The banner's frames and timing.
QList<AnimatedPicture::Frame> bannerFrames();
// Gives the picture the banner's frames, each drawn when it is first shown.
void setBannerFrames(AnimatedPicture* picture);

}  // namespace tyz
