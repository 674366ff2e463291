#pragma once
// The catalogue pages of steel shapes and hardware.

#include <span>

#include "pages/common/PageCatalog.h"
#include "pages/common/PageDecl.h"

namespace tyz {

// Beams, channels, rebar and balls.
std::span<const PageEntry> shapesPagesI();
// Angles, rails, plate, nuts, tinplate and nails.
std::span<const PageEntry> shapesPagesII();

const PageDecl& hotRolledIBeamPage();
const PageDecl& bentEqualAnglePage();

}  // namespace tyz
