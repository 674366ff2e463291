// Water-and-gas pipes: for each nominal bore its outer diameter (written with a comma, as
// the page shows it) and its walls with kilograms per metre and metres per kilogram.

#include "pages/pipes/PipeTables.h"

namespace tyz {

namespace {
constexpr SizeRow kWaterGasPipe1[] = {  // "6"
    {"1.8", 0.37L, 2.7027L},
    {"2.0", 0.4L, 2.5L},
    {"2.5", 0.47L, 2.12766L},
};
constexpr SizeRow kWaterGasPipe2[] = {  // "8"
    {"2.0", 0.57L, 1.75439L},
    {"2.2", 0.61L, 1.63934L},
    {"2.8", 0.74L, 1.35135L},
};
constexpr SizeRow kWaterGasPipe3[] = {  // "10"
    {"2.0", 0.74L, 1.35135L},
    {"2.2", 0.8L, 1.25L},
    {"2.35", 1.1L, 0.90909L},
    {"2.8", 0.98L, 1.02041L},
};
// Bore 15 offers four walls where the bores next to it offer three.
constexpr SizeRow kWaterGasPipe4[] = {  // "15"
    {"2.35", 1.42L, 0.70423L},
    {"2.5", 1.16L, 0.86207L},
    {"2.8", 1.28L, 0.78125L},
    {"3.2", 1.43L, 0.6993L},
};
constexpr SizeRow kWaterGasPipe5[] = {  // "20"
    {"2.5", 1.5L, 0.66667L},
    {"2.8", 1.66L, 0.60241L},
    {"3.2", 1.86L, 0.53763L},
};
constexpr SizeRow kWaterGasPipe6[] = {  // "25"
    {"2.8", 2.12L, 0.4717L},
    {"3.2", 2.39L, 0.41841L},
    {"4.0", 2.91L, 0.34364L},
};
constexpr SizeRow kWaterGasPipe7[] = {  // "32"
    {"2.8", 2.73L, 0.3663L},
    {"3.2", 3.03L, 0.33003L},
    {"4.0", 3.78L, 0.26455L},
};
constexpr SizeRow kWaterGasPipe8[] = {  // "40"
    {"3.0", 3.38L, 0.29586L},
    {"3.5", 3.84L, 0.26042L},
    {"4.0", 4.34L, 0.23041L},
};
constexpr SizeRow kWaterGasPipe9[] = {  // "50"
    {"3.0", 4.22L, 0.23697L},
    {"3.5", 4.88L, 0.20492L},
    {"4.0", 6.16L, 0.16234L},
};
constexpr SizeRow kWaterGasPipe10[] = {  // "65"
    {"3.2", 5.71L, 0.17513L},
    {"4.0", 7.05L, 0.14184L},
    {"4.5", 7.88L, 0.1269L},
};
constexpr SizeRow kWaterGasPipe11[] = {  // "80"
    {"3.5", 7.34L, 0.13624L},
    {"4.0", 8.34L, 0.1199L},
    {"4.5", 9.32L, 0.1073L},
};
constexpr SizeRow kWaterGasPipe12[] = {  // "90"
    {"3.5", 8.44L, 0.11848L},
    {"4.0", 9.6L, 0.10417L},
    {"4.5", 10.74L, 0.09311L},
};
constexpr SizeRow kWaterGasPipe13[] = {  // "100"
    {"4.0", 10.65L, 0.0939L},
    {"4.5", 12.15L, 0.0823L},
    {"5.0", 13.44L, 0.0744L},
};
constexpr SizeRow kWaterGasPipe14[] = {  // "125"
    {"4.0", 13.42L, 0.07452L},
    {"4.5", 15.04L, 0.06649L},
    {"5.5", 18.24L, 0.05482L},
};
constexpr SizeRow kWaterGasPipe15[] = {  // "150"
    {"4.0", 15.83L, 0.06317L},
    {"4.5", 17.81L, 0.05615L},
    {"5.5", 21.63L, 0.04623L},
};
// One group per nominal bore, in ascending order. Each holds its name, the wall rows for that bore
// and the outer diameter text shown beside it, so picking bore 15 offers the four walls of
// kWaterGasPipe4 with outer diameter "21,3".
constexpr SizeGroup kWaterGasPipe[] = {
    {"6", kWaterGasPipe1, "10,2"},
    {"8", kWaterGasPipe2, "13,5"},
    {"10", kWaterGasPipe3, "17,0"},
    {"15", kWaterGasPipe4, "21,3"},
    {"20", kWaterGasPipe5, "26,8"},
    {"25", kWaterGasPipe6, "33,5"},
    {"32", kWaterGasPipe7, "42,3"},
    {"40", kWaterGasPipe8, "48,0"},
    {"50", kWaterGasPipe9, "60,0"},
    {"65", kWaterGasPipe10, "75,5"},
    {"80", kWaterGasPipe11, "88,5"},
    {"90", kWaterGasPipe12, "101,3"},
    {"100", kWaterGasPipe13, "114,0"},
    {"125", kWaterGasPipe14, "140,0"},
    {"150", kWaterGasPipe15, "165,0"},
};
}  // namespace

// Other files reach these groups only through this function, and they come back in the order
// listed, fifteen of them.
TwoLevelTable waterGasPipeTable() { return kWaterGasPipe; }

}  // namespace tyz
