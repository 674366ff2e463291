#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::span<const PageEntry> beamPages()
{
    static const PageEntry entries[] = {
        {"abcPage4", &declaredPage<hotRolledIBeamPage>},
    };
    return entries;
}

}  // namespace tyz
