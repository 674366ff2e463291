#pragma once
// The angle and rail pages that the angle-and-rail catalogue lists.

#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

class Page;

const PageDecl& equalAnglePage();
Page* createEqualAnglePage(QWidget* parent);

const PageDecl& unequalAnglePage();

const PageDecl& railwayRailPage();
const PageDecl& craneRailPage();

}  // namespace tyz
