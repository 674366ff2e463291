#pragma once
// Builds a page's controls from their declarations.

#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

#include "pages/common/PageDecl.h"

namespace tyz {

using ControlMap = QHash<QString, QWidget*>;

// Creates the controls on the page in declaration order (which is the tab order) and
// returns them by name. A parent that is not declared before its child raises
// std::logic_error.
ControlMap buildControls(QWidget* page, const std::vector<ControlDecl>& controls);

// The control of that name and kind; nullptr when there is none.
template <class T = QWidget>
T* findControl(const ControlMap& controls, const char* name)
{
    return qobject_cast<T*>(controls.value(QString::fromUtf8(name)));
}

// Raises std::logic_error: the owner (a page or a dialog) has no control of that name, or
// the control of that name is not of the kind asked for.
[[noreturn]] void missingControl(const ControlMap& controls, const char* owner, const char* name, const char* kind);

// The control of that name and kind, which the owner's code cannot do without: when there is
// none, raises std::logic_error naming the owner and the control.
template <class T = QWidget>
T* requireControl(const ControlMap& controls, const char* owner, const char* name)
{
    if (T* found = findControl<T>(controls, name))
        return found;
    missingControl(controls, owner, name, T::staticMetaObject.className());
}

}  // namespace tyz
