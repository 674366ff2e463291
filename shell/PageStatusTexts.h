#pragma once
// The status texts of catalogue pages whose own controls come later: until a page is
// built, moving the mouse over it still says which product it computes.

#include <QString>

namespace tyz {

class Page;

// The text for the page (abcPageN), or an empty text when none is known.
QString pendingPageStatusText(const QString& pageName);

// Gives a plain page with no mouse-move handler of its own its status text, if known.
void applyPendingStatusText(Page* page);

}  // namespace tyz
