/*
 * Registers the five sheet and hardware pages by page name. The tinplate page comes from its own
 * factory; the other four are pages built from their declaration.
 */
#include "pages/shapes/ShapesPages.h"
#include "pages/shapes/SheetHardwarePages.h"

namespace tyz {

std::span<const PageEntry> sheetHardwarePages()
{
    static const PageEntry entries[] = {
        {"abcPage9", &declaredPage<rhombicCheckerPlatePage>},
        {"abcPage29", &declaredPage<lentilCheckerPlatePage>},
        {"abcPage49", &declaredPage<steelNutPage>},
        {"abcPage27", &createTinplateSheetPage},
        {"abcPage28", &declaredPage<buildingNailPage>},
    };
    return entries;
}

}  // namespace tyz
