/*
 * Maps each angle and rail page name to a factory: the equal-angle page has its own, and the other
 * four are built from their declarations through declaredPage.
 */
#include "pages/shapes/AngleRailPages.h"
#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::span<const PageEntry> angleRailPages()
{
    static const PageEntry entries[] = {
        {"abcPage18", &createEqualAnglePage},
        {"abcPage22", &declaredPage<unequalAnglePage>},
        {"abcPage23", &declaredPage<bentEqualAnglePage>},
        {"abcPage32", &declaredPage<railwayRailPage>},
        {"abcPage33", &declaredPage<craneRailPage>},
    };
    return entries;
}

}  // namespace tyz
