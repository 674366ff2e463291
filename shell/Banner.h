#pragma once
// An animated picture: a fixed list of frames, each shown for its own time, looping for
// ever while animated. A still picture is one frame that never animates.

#include <QImage>
#include <QList>
#include <QWidget>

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

    QList<Frame> m_frames;
    int m_current = 0;
    bool m_animate = false;
    QTimer* m_timer;
};

// The banner's frames and timing.
QList<AnimatedPicture::Frame> bannerFrames();

}  // namespace tyz
