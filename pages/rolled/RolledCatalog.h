#pragma once
// The pages of rolled bars, rods, strip and tape.

#include <span>

#include "pages/common/PageCatalog.h"

namespace tyz {

std::span<const PageEntry> rolledPages();

}  // namespace tyz
