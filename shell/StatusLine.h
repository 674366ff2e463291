#pragma once
// The status line's services: the clock's text and width, and the hint of whatever is
// under the mouse.

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTime>

class QFontMetrics;
class QMenu;
class QWidget;

namespace tyz {

class StatusBar;
class StatusPanel;

// The time of day by the locale's long time pattern: an optional AM/PM part, the hours
// (two digits when the locale asks for a leading zero), then minutes and seconds.
QString FormatClockTime(const QTime& time, const QLocale& locale = QLocale());

// The clock panel's text at a time of day: its caption, then the time.
QString ClockText(const QTime& time, const QLocale& locale = QLocale());

// The widest text the clock can show in the locale, the caption included.
QString WidestClockText(const QFontMetrics& metrics, const QLocale& locale = QLocale());

// Widens the clock panel (the status bar's second) where the locale's time needs more room
// than it was laid out with, at the expense of the hint panel beside it (the first).
void fitClockPanel(StatusBar* bar);

// Puts the long hint of the control or menu item under the mouse into a status panel each
// time the program goes idle, and only when it changed.
class StatusHints : public QObject {
    Q_OBJECT
public:
    StatusHints(QWidget* window, StatusPanel* panel);
    ~StatusHints() override;

    // Hints of a menu's items while it is open.
    void trackMenu(QMenu* menu);
    // Applies a hint as the rule says: only its long part, only when it changed.
    void applyHint(const QString& hint);
    // The hint of a widget: its own, or its nearest ancestor's.
    static QString hintOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleIdleCheck();
    void idleCheck();

    QWidget* m_window;
    QPointer<StatusPanel> m_panel;
    QString m_hint;
    QPoint m_lastGlobal;
    bool m_mouseInside = false;
    bool m_menuOpen = false;
    QList<QPointer<QMenu>> m_menus;
    bool m_checkPending = false;
};

}  // namespace tyz
