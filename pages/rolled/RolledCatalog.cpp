#include "pages/rolled/RolledCatalog.h"

namespace tyz {

std::span<const PageEntry> rolledPages()
{
    // Filled as the pages are built.
    return {};
}

}  // namespace tyz
