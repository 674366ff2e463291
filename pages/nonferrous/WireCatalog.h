#pragma once
// The non-ferrous wire pages.

#include <span>

#include "pages/common/PageCatalog.h"

namespace tyz {

std::span<const PageEntry> wirePages();

}  // namespace tyz
