// Steel nuts with coarse thread: mass of a number of nuts, or the number of nuts in a mass.
// The table holds grams per nut and nuts per gram, so the result is scaled by 1000 (the
// model's grams table: the product first, then the factor).

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {
// perUnit: grams per nut; perKilogram: nuts per gram. Where the standard gives no count of
// its own, the count is the reciprocal of the mass, formed once in extended precision.
constexpr SizeRow kSteelNuts[] = {
    {"8,0", 2.116L, 0.4725L},
    {"10,0", 3.416L, 0.2927L},
    {"12,0", 6.257L, 1.0L / 6.257L},
    {"14,0", 8.621L, 1.0L / 8.621L},
    {"16,0", 13.414L, 1.0L / 13.414L},
    {"18,0", 17.222L, 1.0L / 17.222L},
    {"20,0", 25.153L, 1.0L / 25.153L},
    {"22,0", 34.137L, 1.0L / 34.137L},
    {"24,0", 39.868L, 1.0L / 39.868L},
    {"27,0", 56.85L, 1.0L / 56.85L},
    {"30,0", 87.045L, 1.0L / 87.045L},
    {"36,0", 161.395L, 1.0L / 161.395L},
    {"42,0", 276.715L, 1.0L / 276.715L},
    {"48,0", 448.428L, 1.0L / 448.428L},
};

}  // namespace

const PageDecl& steelNutPage()
{
    static const PageDecl decl = hardware::nutPage(
        {"abcPage49", "Текущий расчет: Гайка стальная с крупным шагом резьбы", "RadioGroup48", "Label296",
         "ComboBox67", "Label298", "Edit96", "Label299", "GroupBox48", "Label300", "Edit97", "Label301", "Button95",
         "Button96"},
        hardware::ListCaptionOrder::AfterModes, kSteelNuts);
    return decl;
}

}  // namespace tyz
