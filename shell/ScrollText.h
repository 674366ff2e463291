#pragma once
// Lines of text that drift upwards through the control, one pixel per step, and start
// again from the bottom once they have left at the top. Holding the mouse button on the
// text stops the drift and lets the text follow the mouse.

#include <QStringList>
#include <QWidget>

class QTimer;

namespace tyz {

class ScrollText : public QWidget {
    Q_OBJECT
public:
    explicit ScrollText(QWidget* parent = nullptr);

    static constexpr int kStepMs = 50;

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList& lines);

    bool isActive() const { return m_active; }
    // Activating (again) places the text just below the bottom edge and starts the drift.
    void setActive(bool active);

    // The top of the text block, in the control's coordinates.
    int offset() const { return m_offset; }
    // The height of the text block: the lines stacked, at least the control's height.
    int blockHeight() const;
    // One step of the drift.
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void wrap();

    QStringList m_lines;
    QTimer* m_timer;
    int m_offset = 0;
    bool m_active = false;
    bool m_held = false;
    int m_lastY = 0;
};

}  // namespace tyz
