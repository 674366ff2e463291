#include "pages/rolled/RolledCatalogue.h"

#include "pages/rolled/RolledPages.h"

namespace tyz {

std::span<const PageEntry> rolledPages()
{
    static const PageEntry entries[] = {
        {"abcPage8", &createStripPage},
        {"abcPage7", &declaredPage<hexagonBarPage>},
        {"abcPage24", &declaredPage<roundBarPage>},
        {"abcPage25", &createOrdinarySquarePage},
        {"abcPage26", &createCalibratedSquarePage},
        {"abcPage30", &declaredPage<squareRodPage>},
        {"abcPage31", &declaredPage<roundRodPage>},
        {"abcPage39", &createHotRolledTapePage},
    };
    return entries;
}

}  // namespace tyz
