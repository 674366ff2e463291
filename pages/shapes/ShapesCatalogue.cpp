#include "pages/shapes/ShapesCatalogue.h"

#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::span<const PageEntry> shapesPages()
{
    static const PageEntry entries[] = {
        // I-beams.
        {"abcPage4", &declaredPage<hotRolledIBeamPage>},
        {"abcPage5", &declaredPage<parallelFlangeIBeamPage>},
        {"abcPage1", &declaredPage<additionalSeriesIBeamPage>},
        {"abcPage2", &declaredPage<specialIBeamPage>},
        {"abcPage3", &createSeriesIBeamPage},
        // Channels, reinforcing bar, steel balls.
        {"abcPage13", &declaredPage<slopedFlangeChannelPage>},
        {"abcPage15", &declaredPage<parallelFlangeChannelPage>},
        {"abcPage16", &declaredPage<automotiveChannelPage>},
        {"abcPage17", &declaredPage<wagonChannelPage>},
        {"abcPage11", &declaredPage<rebarPage>},
        {"abcPage6", &declaredPage<steelBallPage>},
        // Angles and rails.
        {"abcPage18", &createEqualAnglePage},
        {"abcPage22", &declaredPage<unequalAnglePage>},
        {"abcPage23", &declaredPage<bentEqualAnglePage>},
        {"abcPage32", &declaredPage<railwayRailPage>},
        {"abcPage33", &declaredPage<craneRailPage>},
        // Checker plate, tinplate, steel nuts, building nails.
        {"abcPage9", &declaredPage<rhombicCheckerPlatePage>},
        {"abcPage29", &declaredPage<lentilCheckerPlatePage>},
        {"abcPage49", &declaredPage<steelNutPage>},
        {"abcPage27", &createTinplateSheetPage},
        {"abcPage28", &declaredPage<buildingNailPage>},
    };
    return entries;
}

}  // namespace tyz
