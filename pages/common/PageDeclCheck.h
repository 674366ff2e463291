#pragma once
// The faults of a page declaration that would otherwise pass silently: a role, caption
// label, clear or list-change step, or parent that names no declared control, or a control
// of the wrong kind. A page is checked when it is built, so a misspelt name fails at once.

#include <QStringList>
#include <vector>

#include "pages/common/PageDecl.h"

namespace tyz {

// One line per fault, each naming the page and the control; empty for a sound declaration.
QStringList declarationFaults(const PageDecl& decl);

// A control that a page's own code names beyond the model's roles, with the kind it must be.
struct NamedControl {
    const char* what;  // its part, for the fault line
    const char* name;  // nullptr: the page has none, nothing to check
    ControlKind kind;
};

// The faults of further controls against the declaration's controls.
QStringList controlFaults(const PageDecl& decl, const std::vector<NamedControl>& controls);

// Throws std::logic_error with every fault when there is any.
void throwFaults(const QStringList& faults);
void checkDeclaration(const PageDecl& decl);

}  // namespace tyz
