#pragma once
// The pages of water-and-gas, welded, cast-iron and square profile pipes.

#include <span>

#include "pages/common/PageCatalog.h"

namespace tyz {

std::span<const PageEntry> pipePages();

}  // namespace tyz
