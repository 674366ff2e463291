#pragma once
// A status bar of fixed panels, each a text with its own width and alignment.

#include <QFontMetrics>
#include <QFrame>
#include <QList>

class QLabel;

namespace tyz {

class StatusPanel;

class StatusBar : public QFrame {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    // Appends a panel of the given width and alignment.
    StatusPanel* addPanel(int width, Qt::Alignment alignment);
    StatusPanel* panel(int index) const { return m_panels.value(index); }
    int panelCount() const { return int(m_panels.size()); }
    // A panel's width as addPanel takes it, and a new one.
    int panelWidth(int index) const;
    void setPanelWidth(int index, int width);

private:
    QList<StatusPanel*> m_panels;
};

class StatusPanel : public QFrame {
    Q_OBJECT
public:
    StatusPanel(QWidget* parent, Qt::Alignment alignment);
    QString text() const;
    // Stores and repaints the text only when it differs from the panel's text.
    void writeText(const QString& text);
    // The width (as StatusBar::addPanel counts it) at which the text shows whole.
    int widthToShow(const QString& text) const;
    QFontMetrics textMetrics() const;

private:
    QLabel* m_label;
};

// The panel with the given index of the status bar of the widget's window (nullptr if none).
StatusPanel* StatusPanelByIndex(const QWidget* anyWidgetOfWindow, int index);
void WriteStatusPanelText(StatusPanel* panel, const QString& text);

}  // namespace tyz
