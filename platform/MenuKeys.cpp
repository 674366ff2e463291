#include "platform/MenuKeys.h"

#include <QAction>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace tyz {

namespace {
// The application's style with Alt navigation of the menu bar switched on; some desktop
// styles leave it off.
class MenuBarKeysStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}  // namespace

void enableMenuBarKeys(QMenuBar* bar)
{
    auto* style = new MenuBarKeysStyle;
    style->setParent(bar);
    bar->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty())
            bar->setActiveAction(menus.first());
    });
}

}  // namespace tyz
