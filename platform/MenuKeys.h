#pragma once
// Keyboard access to a window's menu bar as desktop users expect it. The Alt key pressed and
// released alone (the program's style lets the menu bar take it), or F10, gives the menu bar
// the keyboard and highlights its first title without opening it; the arrow keys move the
// highlight, Enter or Down opens the menu; Escape in an open menu closes it and leaves its
// title highlighted. A second Escape, Alt or F10, or a mouse press anywhere else in the
// window, gives the keyboard back to the control that had it.

class QMenuBar;

namespace tyz {

void enableMenuBarKeys(QMenuBar* bar);

}  // namespace tyz
