// Brass nuts with coarse thread: the mass of a number of nuts, or the number of nuts in a
// mass. The table holds grams per nut and nuts per gram, so the result is scaled by 1000.

#include "pages/common/CountPages.h"
#include "pages/nonferrous/NonferrousPages.h"

namespace tyz {

namespace {
// perUnit: grams per nut; perKilogram: nuts per gram, the extended reciprocal of the mass
// written out in the fewest digits that give it back exactly.
constexpr SizeRow kBrassNuts[] = {
    {"8,0", 0.753L, 1.3280212483399734396L},
    {"10,0", 1.216L, 0.8223684210526315789L},
    {"12,0", 2.227L, 0.44903457566232599912L},
    {"14,0", 3.069L, 0.3258390355164548713L},
    {"16,0", 4.775L, 0.20942408376963350784L},
    {"18,0", 6.131L, 0.1631055292774425053L},
    {"20,0", 8.954L, 0.11168192986374804557L},
    {"22,0", 12.15L, 0.08230452674897119342L},
    {"24,0", 14.193L, 0.070457267667159867544L},
    {"27,0", 20.238L, 0.049411997232928154957L},
    {"30,0", 30.988L, 0.03227055634439137731L},
    {"36,0", 57.456L, 0.017404622667780562517L},
    {"42,0", 98.51L, 0.010151253679829458938L},
    {"48,0", 159.64L, 0.0062640942119769481335L},
};
}  // namespace

const PageDecl& brassNutPage()
{
    // The list's caption comes first in the tab order, before the mode selector.
    static const PageDecl decl = hardware::nutPage(
        {"abcPage50", "Текущий расчет: Гайка из латуни с крупным шагом резьбы", "RadioGroup50", "Label306",
         "ComboBox69", "Label307", "Edit100", "Label308", "GroupBox50", "Label309", "Edit101", "Label310", "Button99",
         "Button100"},
        hardware::ListCaptionOrder::First, kBrassNuts);
    return decl;
}

}  // namespace tyz
