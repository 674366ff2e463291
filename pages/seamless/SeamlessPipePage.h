#pragma once
// The seamless steel pipe page: outer diameter, then its walls, a note on the chosen
// diameter, and a button that opens the tolerance dialog.

#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

class Page;

const PageDecl& seamlessPipePage();
Page* createSeamlessPipePage(QWidget* parent);

}  // namespace tyz
