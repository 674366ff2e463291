#pragma once
// Ends the process right after a window's first frame has been painted and handed to the
// screen, so that the wall time of the whole process is its start-up time. Both start-up
// programs use it, so that they differ only in the window they build.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace bench {

class ExitAfterFirstFrame : public QObject {
public:
    explicit ExitAfterFirstFrame(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The backing store is flushed once the paint of the window has run: leave after
        // that, from the event loop, without tearing anything down.
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};

}  // namespace bench
