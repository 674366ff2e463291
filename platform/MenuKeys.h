#pragma once
// Keyboard access to a window's menu bar as desktop users expect it: F10, or the Alt key
// pressed and released alone, moves into the menu bar; the arrow keys, Enter and Escape
// then work the menus.

class QMenuBar;

namespace tyz {

void enableMenuBarKeys(QMenuBar* bar);

}  // namespace tyz
