#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::span<const PageEntry> channelRebarBallPages()
{
    return {};
}

}  // namespace tyz
