#pragma once
// Keyboard access to a window's menu bar as desktop users expect it: F10 moves into the menu
// bar (the Alt key pressed and released alone does too, under the program's style); the arrow
// keys, Enter and Escape then work the menus.

class QMenuBar;

namespace tyz {

void enableMenuBarKeys(QMenuBar* bar);

}  // namespace tyz
