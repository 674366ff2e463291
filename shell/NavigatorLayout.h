#pragma once
// The navigator's contents: four tabs, each a bar of groups, each group a list of items
// that name their pages.

#include <functional>

class QTabWidget;

namespace tyz {

class ButtonList;
struct ButtonListItem;

using ClickItemHandler = std::function<void(ButtonList* list, const ButtonListItem& item)>;

// Fills the tab control's four sheets with their bars, groups and lists as the program
// starts with them; every list reports item clicks to the handler.
void buildNavigator(QTabWidget* tabs, const ClickItemHandler& onClickItem);

}  // namespace tyz
