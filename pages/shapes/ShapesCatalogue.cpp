/*
 * Collects the shapes and hardware pages into one fixed table, grouped the same way ShapesPages.h
 * declares them. Most entries are made from a page declaration alone. The series I-beam,
 * equal-angle and tinplate entries also pass the factory of their own page class.
 */
#include "pages/shapes/ShapesCatalogue.h"

#include "pages/shapes/ShapesPages.h"

namespace tyz {

// Returns a span over a function-local static array, so it stays valid for the whole run.
std::span<const PageEntry> shapesPages()
{
    static constexpr PageEntry entries[] = {
        // I-beams.
        pageEntry<hotRolledIBeamPage>(),
        pageEntry<parallelFlangeIBeamPage>(),
        pageEntry<additionalSeriesIBeamPage>(),
        pageEntry<specialIBeamPage>(),
        pageEntry<seriesIBeamPage>(&createSeriesIBeamPage),
        // Channels, reinforcing bar, steel balls.
        pageEntry<slopedFlangeChannelPage>(),
        pageEntry<parallelFlangeChannelPage>(),
        pageEntry<automotiveChannelPage>(),
        pageEntry<wagonChannelPage>(),
        pageEntry<rebarPage>(),
        pageEntry<steelBallPage>(),
        // Angles and rails.
        pageEntry<equalAnglePage>(&createEqualAnglePage),
        pageEntry<unequalAnglePage>(),
        pageEntry<bentEqualAnglePage>(),
        pageEntry<railwayRailPage>(),
        pageEntry<craneRailPage>(),
        // Checker plate, tinplate, steel nuts, building nails.
        pageEntry<rhombicCheckerPlatePage>(),
        pageEntry<lentilCheckerPlatePage>(),
        pageEntry<steelNutPage>(),
        pageEntry<tinplateSheetPage>(&createTinplateSheetPage),
        pageEntry<buildingNailPage>(),
    };
    return entries;
}

}  // namespace tyz
