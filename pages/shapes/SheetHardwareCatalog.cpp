#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::span<const PageEntry> sheetHardwarePages()
{
    return {};
}

}  // namespace tyz
