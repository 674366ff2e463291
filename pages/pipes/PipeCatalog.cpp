#include "pages/pipes/PipeCatalog.h"

namespace tyz {

std::span<const PageEntry> pipePages()
{
    // Filled as the pages are built.
    return {};
}

}  // namespace tyz
