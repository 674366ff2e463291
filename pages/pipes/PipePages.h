#pragma once
// The pipe pages: their declarations and the functions that build them.

#include "pages/common/PageCatalogue.h"
#include "pages/common/PageDecl.h"

namespace tyz {

const PageDecl& waterGasPipePage();
const PageDecl& spiralWeldedPipePage();
const PageDecl& straightWeldedPipePage();
const PageDecl& castIronPipePage();
const PageDecl& squarePipePage();

Page* createWaterGasPipePage(QWidget* parent);
Page* createSpiralWeldedPipePage(QWidget* parent);
Page* createCastIronPipePage(QWidget* parent);

}  // namespace tyz
