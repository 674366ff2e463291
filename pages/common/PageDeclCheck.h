#pragma once
// The faults of a page declaration that would otherwise pass silently: a role, caption
// label, clear or list-change step, or parent that names no declared control, or a control
// of the wrong kind. A page is checked when it is built, so a misspelt name fails at once.

#include <QStringList>

#include "pages/common/PageDecl.h"

namespace tyz {

// One line per fault, each naming the page and the control; empty for a sound declaration.
QStringList declarationFaults(const PageDecl& decl);

// Throws std::logic_error with every fault when there is any.
void checkDeclaration(const PageDecl& decl);

}  // namespace tyz
