#pragma once
// Builds a page's controls from their declarations.

#include <QHash>
#include <QString>
#include <vector>

#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

using ControlMap = QHash<QString, QWidget*>;

// Creates the controls on the page in declaration order (which is the tab order) and
// returns them by name. A parent that is not declared before its child raises
// std::logic_error.
ControlMap buildControls(QWidget* page, const std::vector<ControlDecl>& controls);

}  // namespace tyz
