#include "pages/pipes/PipeCatalogue.h"
#include "pages/pipes/PipePages.h"

namespace tyz {

std::span<const PageEntry> pipePages()
{
    static const PageEntry entries[] = {
        {"abcPage34", &createWaterGasPipePage},
        {"abcPage36", &createSpiralWeldedPipePage},
        {"abcPage37", &createStraightWeldedPipePage},
        {"abcPage38", &createCastIronPipePage},
        {"abcPage42", &createSquarePipePage},
    };
    return entries;
}

}  // namespace tyz
