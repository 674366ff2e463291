#include "shell/StatusLine.h"

#include <algorithm>

#include "platform/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <limits>

namespace tyz {

namespace {
// The caption before the time; it ends in a blank.
QString clockCaption() { return QStringLiteral("Текущее время: "); }
}  // namespace

QString FormatClockTime(const QTime& time, const QLocale& locale)
{
    const QString pattern = locale.timeFormat(QLocale::LongFormat);
    const qsizetype hourAt = [&] {
        for (qsizetype i = 0; i < pattern.size(); ++i)
            if (pattern[i] == u'h' || pattern[i] == u'H')
                return i;
        return qsizetype(-1);
    }();
    const qsizetype markAt = [&] {
        for (qsizetype i = 0; i < pattern.size(); ++i)
            if (pattern[i] == u'a' || pattern[i] == u'A')
                return i;
        return qsizetype(-1);
    }();
    const bool twelveHour = markAt >= 0;
    const bool leadingZero = pattern.contains(QStringLiteral("hh")) || pattern.contains(QStringLiteral("HH"));
    QChar separator = u':';
    if (hourAt >= 0) {
        qsizetype i = hourAt;
        while (i < pattern.size() && (pattern[i] == u'h' || pattern[i] == u'H'))
            ++i;
        if (i < pattern.size() && !pattern[i].isLetter() && pattern[i] != u' ')
            separator = pattern[i];
    }

    int hours = time.hour();
    if (twelveHour) {
        hours %= 12;
        if (hours == 0)
            hours = 12;
    }
    QString text = leadingZero ? QStringLiteral("%1").arg(hours, 2, 10, QChar(u'0')) : QString::number(hours);
    text += separator + QStringLiteral("%1").arg(time.minute(), 2, 10, QChar(u'0'));
    text += separator + QStringLiteral("%1").arg(time.second(), 2, 10, QChar(u'0'));
    if (twelveHour) {
        const QString mark = time.hour() < 12 ? locale.amText() : locale.pmText();
        text = (markAt < hourAt) ? mark + u' ' + text : text + u' ' + mark;
    }
    return text;
}

QString ClockText(const QTime& time, const QLocale& locale)
{
    return clockCaption() + FormatClockTime(time, locale);
}

QString WidestClockText(const QFontMetrics& metrics, const QLocale& locale)
{
    // Every hour (the AM/PM mark and the hour's digits vary), each with every minute: digits
    // need not be equally wide. The minutes and the hour sit apart, between separators, so a
    // minute that is wider than another is wider whatever the hour: the minutes are ranked at
    // one hour, and every hour is tried with the few widest (1440 texts would take as long to
    // measure as the rest of the window takes to build). The caption before the time is the
    // same in every text and ends in a blank: only the time is measured.
    const auto text = [&](int h, int m) { return FormatClockTime(QTime(h, m, m), locale); };
    QList<std::pair<int, int>> minutes;  // width at hour 0, minute
    for (int m = 0; m < 60; ++m)
        minutes.append({metrics.horizontalAdvance(text(0, m)), m});
    std::stable_sort(minutes.begin(), minutes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const qsizetype candidates = std::min<qsizetype>(3, minutes.size());

    QString widest;
    int widestWidth = -1;
    for (int h = 0; h < 24; ++h) {
        for (qsizetype i = 0; i < candidates; ++i) {
            const QString candidate = text(h, minutes[i].second);
            const int width = metrics.horizontalAdvance(candidate);
            if (width > widestWidth) {
                widestWidth = width;
                widest = candidate;
            }
        }
    }
    return clockCaption() + widest;
}

void fitClockPanel(StatusBar* bar)
{
    // Where the locale's long time is wider than the clock panel (a 12-hour clock with its
    // AM/PM mark), the clock panel widens at the expense of the hint panel beside it.
    StatusPanel* clock = bar->panel(1);
    // Most locales' times fit as laid out: when even a time with every digit at its widest,
    // and two pixels to spare, fits, no time of day needs measuring.
    // The morning's and the evening's mark are both tried.
    const QFontMetrics metrics = clock->textMetrics();
    QChar widestDigit = u'0';
    for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigit))
            widestDigit = digit;
    int bound = 0;
    for (const QTime& time : {QTime(11, 58, 58), QTime(23, 58, 58)}) {
        QString text = ClockText(time);
        bool latinDigits = true;
        for (QChar& c : text) {
            if (c >= u'0' && c <= u'9')
                c = widestDigit;
            else if (c.isDigit())
                latinDigits = false;  // the locale's own digits: measured one by one below
        }
        bound = std::max(bound, latinDigits ? clock->widthToShow(text) : std::numeric_limits<int>::max() - 2);
    }
    if (bound + 2 <= bar->panelWidth(1))
        return;
    const int needed = clock->widthToShow(WidestClockText(metrics));
    const int extra = needed - bar->panelWidth(1);
    if (extra <= 0)
        return;
    bar->setPanelWidth(0, bar->panelWidth(0) - extra);
    bar->setPanelWidth(1, needed);
}

StatusHints::StatusHints(QWidget* window, StatusPanel* panel) : QObject(window), m_window(window), m_panel(panel)
{
    qApp->installEventFilter(this);
}

StatusHints::~StatusHints() { qApp->removeEventFilter(this); }

void StatusHints::trackMenu(QMenu* menu)
{
    m_menus.append(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { m_menuOpen = true; });
    connect(menu, &QMenu::hovered, this, [this](QAction* action) { applyHint(action->statusTip()); });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        m_menuOpen = false;
        applyHint(QString());
    });
}

QString StatusHints::hintOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->statusTip().isEmpty())
            return w->statusTip();
        if (w->isWindow())
            break;
    }
    return QString();
}

void StatusHints::applyHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    const QString longPart = bar >= 0 ? hint.mid(bar + 1) : hint;
    if (longPart == m_hint)
        return;
    m_hint = longPart;
    WriteStatusPanelText(m_panel, m_hint);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // The item under the mouse gives its hint, a greyed one too (Qt highlights no
        // disabled item and so reports none); separators and margins give the empty hint.
        for (const QPointer<QMenu>& menu : m_menus) {
            if (menu && watched == menu.data()) {
                QAction* over = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                applyHint(over && !over->isSeparator() ? over->statusTip() : QString());
                return false;
            }
        }
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == m_window) {
            m_lastGlobal = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_mouseInside = true;
            scheduleIdleCheck();
        }
        break;
    }
    case QEvent::Leave:
        if (watched == m_window) {
            m_mouseInside = false;
            scheduleIdleCheck();
        }
        break;
    default:
        break;
    }
    return false;
}

void StatusHints::scheduleIdleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    // A zero timer fires once the pending input has been handled: the program is idle.
    QTimer::singleShot(0, this, [this] {
        m_checkPending = false;
        idleCheck();
    });
}

void StatusHints::idleCheck()
{
    if (m_menuOpen)
        return;
    QWidget* under = nullptr;
    if (m_mouseInside) {
        const QPoint local = m_window->mapFromGlobal(m_lastGlobal);
        under = m_window->childAt(local);
        if (!under && m_window->rect().contains(local))
            under = m_window;
    }
    applyHint(under ? hintOf(under) : QString());
}

}  // namespace tyz
