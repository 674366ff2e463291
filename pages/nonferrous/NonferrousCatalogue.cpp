#include "pages/nonferrous/NonferrousCatalogue.h"

#include "pages/nonferrous/NonferrousPages.h"

namespace tyz {

std::span<const PageEntry> nonferrousPages()
{
    static const PageEntry entries[] = {
        {"abcPage43", &formulaPage<brassSquareBarPage>},
        {"abcPage44", &createCopperSheetStripPage},
        {"abcPage45", &formulaPage<copperRoundBarPage>},
        {"abcPage46", &formulaPage<brassRoundBarPage>},
        {"abcPage50", &declaredPage<brassNutPage>},
        {"abcPage57", &createCopperPowerCablePage},
        {"abcPage58", &createAluminiumPowerCablePage},
    };
    return entries;
}

}  // namespace tyz
