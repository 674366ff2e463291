#include "platform/MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace tyz {

namespace {

// Ends the menu bar's keyboard mode when the mouse is pressed elsewhere in its window (a
// press on a control that takes the focus ends it anyway, one on the window's surface would
// not). The application is watched only while the menu bar has the keyboard.
class LeaveOnPressElsewhere : public QObject {
public:
    explicit LeaveOnPressElsewhere(QMenuBar* bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_bar)
                qApp->installEventFilter(this);
            break;
        case QEvent::FocusOut:
            if (watched == m_bar)
                qApp->removeEventFilter(this);
            break;
        case QEvent::MouseButtonPress: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && m_bar->hasFocus() && !QApplication::activePopupWidget() && widget->window() == m_bar->window()
                && widget != m_bar && !m_bar->isAncestorOf(widget)) {
                // Escape is how the menu bar leaves the mode and gives the focus back.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(m_bar, &escape);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QMenuBar* m_bar;
};

}  // namespace

void enableMenuBarKeys(QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        // F10 is taken for the Alt key pressed and released alone, as the window would have
        // received it: the menu bar enters or leaves its keyboard mode as it does for Alt.
        QWidget* window = bar->window();
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(window, &override);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    });
    new LeaveOnPressElsewhere(bar);
}

}  // namespace tyz
