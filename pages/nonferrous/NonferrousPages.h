#pragma once
// The non-ferrous bar, sheet and nut pages and the power cable pages.

#include <QWidget>

#include "pages/common/PageDecl.h"

namespace tyz {

class Page;

const PageDecl& brassNutPage();
const PageDecl& copperPowerCablePage();
const PageDecl& aluminiumPowerCablePage();
Page* createBrassNutPage(QWidget* parent);
Page* createCopperPowerCablePage(QWidget* parent);
Page* createAluminiumPowerCablePage(QWidget* parent);

}  // namespace tyz
