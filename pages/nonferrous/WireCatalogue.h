#pragma once
// The non-ferrous wire pages.

#include <span>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::span<const PageEntry> wirePages();

}  // namespace tyz
