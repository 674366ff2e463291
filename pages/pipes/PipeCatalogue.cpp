#include "pages/pipes/PipeCatalogue.h"
#include "pages/pipes/PipePages.h"

namespace tyz {

std::span<const PageEntry> pipePages()
{
    static const PageEntry entries[] = {
        {"abcPage34", &createWaterGasPipePage},
        {"abcPage36", &createSpiralWeldedPipePage},
        {"abcPage37", &declaredPage<straightWeldedPipePage>},
        {"abcPage38", &createCastIronPipePage},
        {"abcPage42", &declaredPage<squarePipePage>},
    };
    return entries;
}

}  // namespace tyz
