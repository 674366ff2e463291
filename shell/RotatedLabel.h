#pragma once
// A caption drawn at an angle (90: reading upwards), pressed into the surface.

#include <QWidget>

namespace tyz {

class RotatedLabel : public QWidget {
    Q_OBJECT
public:
    explicit RotatedLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int angle() const { return m_angle; }
    // 0 or 90 degrees; 90 reads from bottom to top.
    void setAngle(int angle);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_angle = 90;
};

}  // namespace tyz
