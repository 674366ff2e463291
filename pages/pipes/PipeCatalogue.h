#pragma once
// The pages of water-and-gas, welded, cast-iron and square profile pipes.

#include <span>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::span<const PageEntry> pipePages();

}  // namespace tyz
