#pragma once
// The pages of rolled bars, rods, strip and tape.

#include <span>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::span<const PageEntry> rolledPages();

}  // namespace tyz
