#pragma once
// The non-ferrous bar, sheet and nut pages and the power cable pages.

#include <span>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::span<const PageEntry> nonferrousPages();

}  // namespace tyz
