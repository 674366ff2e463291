#include "platform/MenuKeys.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

namespace tyz {

void enableMenuBarKeys(QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty())
            bar->setActiveAction(menus.first());
    });
}

}  // namespace tyz
