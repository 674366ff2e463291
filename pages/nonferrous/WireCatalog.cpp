#include "pages/nonferrous/WireCatalog.h"

namespace tyz {

std::span<const PageEntry> wirePages()
{
    // Filled as the pages are built.
    return {};
}

}  // namespace tyz
