#pragma once
// Every family's catalogue of pages, in one list: the main window builds its pages from it
// and the tests walk it.

#include <map>
#include <span>
#include <vector>

#include "pages/common/PageCatalogue.h"

namespace tyz {

std::vector<std::span<const PageEntry>> pageCatalogues();

// The number N of the page named abcPageN; any other name throws std::logic_error.
int pageNumber(const char* name);

// The pages of the page frame by number, in the order of their numbers: every catalogue
// page under the number of its name, and the start and advertising pages. A number that
// two pages claim throws std::logic_error.
std::map<int, PageFactory> framePages();

}  // namespace tyz
