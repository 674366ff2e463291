/*
 * Holds the eight rolled pages in one static constexpr array whose order is the catalogue's order;
 * four entries hand pageEntry a create function, and the other four pass none.
 */
#include "pages/rolled/RolledCatalogue.h"

#include "pages/rolled/RolledPages.h"

namespace tyz {

std::span<const PageEntry> rolledPages()
{
    static constexpr PageEntry entries[] = {
        pageEntry<stripPage>(&createStripPage),
        pageEntry<hexagonBarPage>(),
        pageEntry<roundBarPage>(),
        pageEntry<ordinarySquarePage>(&createOrdinarySquarePage),
        pageEntry<calibratedSquarePage>(&createCalibratedSquarePage),
        pageEntry<squareRodPage>(),
        pageEntry<roundRodPage>(),
        pageEntry<hotRolledTapePage>(&createHotRolledTapePage),
    };
    return entries;
}

}  // namespace tyz
