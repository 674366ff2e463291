#pragma once
// The pages of steel shapes and hardware.

#include <span>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::span<const PageEntry> shapesPages();

}  // namespace tyz
