#include "pages/seamless/SeamlessCatalog.h"

namespace tyz {

std::span<const PageEntry> seamlessPages()
{
    // Filled as the pages are built.
    return {};
}

}  // namespace tyz
