#pragma once
// The catalogue pages of steel shapes and hardware: I-beams, channels, angles, rails,
// reinforcing bar, steel balls, checker plate, tinplate, steel nuts and building nails.
// Each page is its declaration; the pages with behaviour of their own have a factory.

#include "pages/common/CountPages.h"
#include "pages/common/PageCatalogue.h"
#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

class Page;

// I-beams.
const PageDecl& hotRolledIBeamPage();
const PageDecl& parallelFlangeIBeamPage();
const PageDecl& additionalSeriesIBeamPage();
const PageDecl& specialIBeamPage();
// The I-beams of the industry standard, in five series chosen on the page.
const PageDecl& seriesIBeamPage();
Page* createSeriesIBeamPage(QWidget* parent);

// Channels, reinforcing bar, steel balls.
const PageDecl& slopedFlangeChannelPage();
const PageDecl& parallelFlangeChannelPage();
const PageDecl& automotiveChannelPage();
const PageDecl& wagonChannelPage();
const PageDecl& rebarPage();
const PageDecl& steelBallPage();

// Angles and rails.
const PageDecl& equalAnglePage();
Page* createEqualAnglePage(QWidget* parent);
const PageDecl& unequalAnglePage();
const PageDecl& bentEqualAnglePage();
const PageDecl& railwayRailPage();
const PageDecl& craneRailPage();

// Checker plate, tinplate, steel nuts, building nails.
const PageDecl& rhombicCheckerPlatePage();
const PageDecl& lentilCheckerPlatePage();
const PageDecl& tinplateSheetPage();
Page* createTinplateSheetPage(QWidget* parent);
const PageDecl& steelNutPage();
const PageDecl& buildingNailPage();

}  // namespace tyz
