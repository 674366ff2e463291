#include "pages/nonferrous/NonferrousCatalog.h"

namespace tyz {

std::span<const PageEntry> nonferrousPages()
{
    // Filled as the pages are built.
    return {};
}

}  // namespace tyz
