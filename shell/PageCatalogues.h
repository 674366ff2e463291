#pragma once
// Every family's catalogue of pages, in one list: the main window builds its pages from it
// and the tests walk it.

#include <span>
#include <vector>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::vector<std::span<const PageEntry>> pageCatalogues();

}  // namespace tyz
