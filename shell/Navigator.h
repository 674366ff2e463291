#pragma once
// The product navigator's widgets: a tab control of side tabs (NavigatorTabs), each sheet a
// bar of groups of which exactly one is open (ButtonBar), each group a list of items that
// name the pages they show (ButtonList).

#include "shell/ButtonBar.h"
#include "shell/ButtonList.h"
#include "shell/NavigatorTabs.h"
