#pragma once
// The seamless steel pipe page.

#include <span>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::span<const PageEntry> seamlessPages();

}  // namespace tyz
