/*
 * Lists the five pipe pages in one static table; three also pass the factory of their own page
 * class, while straight-welded and square pipes pass none.
 */
#include "pages/pipes/PipeCatalogue.h"
#include "pages/pipes/PipePages.h"

namespace tyz {

std::span<const PageEntry> pipePages()
{
    static constexpr PageEntry entries[] = {
        pageEntry<waterGasPipePage>(&createWaterGasPipePage),
        pageEntry<spiralWeldedPipePage>(&createSpiralWeldedPipePage),
        pageEntry<straightWeldedPipePage>(),
        pageEntry<castIronPipePage>(&createCastIronPipePage),
        pageEntry<squarePipePage>(),
    };
    return entries;
}

}  // namespace tyz
