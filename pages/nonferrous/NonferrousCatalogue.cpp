/*
 * Lists the non-ferrous pages in a fixed order, each entry built from its declaration function;
 * the copper sheet page and both cable pages also pass the factory of their own page class.
 */
#include "pages/nonferrous/NonferrousCatalogue.h"

#include "pages/nonferrous/NonferrousPages.h"

namespace tyz {

std::span<const PageEntry> nonferrousPages()
{
    static constexpr PageEntry entries[] = {
        pageEntry<brassSquareBarPage>(),
        pageEntry<copperSheetStripPage>(&createCopperSheetStripPage),
        pageEntry<copperRoundBarPage>(),
        pageEntry<brassRoundBarPage>(),
        pageEntry<brassNutPage>(),
        pageEntry<copperPowerCablePage>(&createCopperPowerCablePage),
        pageEntry<aluminiumPowerCablePage>(&createAluminiumPowerCablePage),
    };
    return entries;
}

}  // namespace tyz
