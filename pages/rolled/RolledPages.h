#pragma once
// The pages of rolled bars, rods, strip and tape, and the size tables they share.

#include "pages/common/PageCatalogue.h"
#include "pages/common/PageDecl.h"

namespace tyz {

// Tables made by a rule (see each table's file for how its values were made).
TwoLevelTable stripSizeTable();  // width by thickness
SizeTable roundBarSizeTable();
SizeTable squareRodSizeTable();
SizeTable roundRodSizeTable();

const PageDecl& stripPage();
const PageDecl& hexagonBarPage();
const PageDecl& roundBarPage();
const PageDecl& ordinarySquarePage();
const PageDecl& calibratedSquarePage();
const PageDecl& squareRodPage();
const PageDecl& roundRodPage();
const PageDecl& hotRolledTapePage();

Page* createStripPage(QWidget* parent);
Page* createOrdinarySquarePage(QWidget* parent);
Page* createCalibratedSquarePage(QWidget* parent);
Page* createHotRolledTapePage(QWidget* parent);

}  // namespace tyz
