/*
 * Maps each I-beam page name to a factory in the order shown, not by page number; the series page
 * has its own, and the rest come from declarations through declaredPage.
 */
#include "pages/shapes/BeamPages.h"
#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::span<const PageEntry> beamPages()
{
    static const PageEntry entries[] = {
        {"abcPage4", &declaredPage<hotRolledIBeamPage>},
        {"abcPage5", &declaredPage<parallelFlangeIBeamPage>},
        {"abcPage1", &declaredPage<additionalSeriesIBeamPage>},
        {"abcPage2", &declaredPage<specialIBeamPage>},
        {"abcPage3", &createSeriesIBeamPage},
    };
    return entries;
}

}  // namespace tyz
