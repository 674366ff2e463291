#pragma once
// The catalogue pages of steel shapes and hardware, by family.

#include <span>

#include "pages/common/PageCatalog.h"
#include "pages/common/PageDecl.h"

namespace tyz {

std::span<const PageEntry> beamPages();              // I-beams of every series
std::span<const PageEntry> channelRebarBallPages();  // channels, reinforcing bar, steel balls
std::span<const PageEntry> angleRailPages();         // angles and rails
std::span<const PageEntry> sheetHardwarePages();     // checker plate, tinplate, nuts, nails

const PageDecl& hotRolledIBeamPage();
const PageDecl& bentEqualAnglePage();

}  // namespace tyz
