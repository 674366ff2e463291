// Square steel pipes: for each outer side its walls with kilograms per metre and metres per
// tonne, both as the catalogue gives them.

#include "pages/pipes/PipeTables.h"

namespace tyz {

namespace {
// The 10 mm side has a single wall, so its wall list holds one row. Row layout: wall text,
// kilograms per metre, metres per tonne. Worked: 1000 / 0.269 = 3717.47…, given as 3717.5, so one
// tonne of this pipe is about 3.7 km long.
constexpr SizeRow kSquarePipe1[] = {  // "10"
    {"1.0", 0.269L, 3717.5L},
};
constexpr SizeRow kSquarePipe2[] = {  // "15"
    {"1.0", 0.426L, 2347.4L},
    {"1.5", 0.605L, 1652.9L},
};
// 1000 / 1.075 = 930.23…, given as 930.2; kilograms per metre keep three decimals where the
// catalogue prints them.
constexpr SizeRow kSquarePipe3[] = {  // "20"
    {"1.0", 0.583L, 1715.3L},
    {"1.5", 0.841L, 1189.1L},
    {"2.0", 1.075L, 930.2L},
};
constexpr SizeRow kSquarePipe4[] = {  // "25"
    {"1.0", 0.74L, 1351.4L},
    {"1.5", 1.07L, 934.6L},
    {"2.0", 1.39L, 719.4L},
    {"2.5", 1.68L, 595.2L},
    {"3.0", 1.95L, 512.8L},
};
// From the 30 mm side on, walls start at 2.0, so a wall picked for a smaller side may not exist
// here.
constexpr SizeRow kSquarePipe5[] = {  // "30"
    {"2.0", 1.7L, 588.2L},
    {"2.5", 2.07L, 483.1L},
    {"3.0", 2.42L, 413.2L},
    {"3.5", 2.75L, 363.6L},
    {"4.0", 3.04L, 328.9L},
};
constexpr SizeRow kSquarePipe6[] = {  // "35"
    {"2.0", 2.02L, 495.0L},
    {"2.5", 2.46L, 406.5L},
    {"3.0", 2.89L, 346.0L},
    {"3.5", 3.3L, 303.0L},
    {"4.0", 3.67L, 272.5L},
    {"5.0", 4.37L, 228.8L},
};
constexpr SizeRow kSquarePipe7[] = {  // "40"
    {"2.0", 2.33L, 429.2L},
    {"2.5", 2.85L, 350.9L},
    {"3.0", 3.36L, 297.6L},
    {"3.5", 3.85L, 259.7L},
    {"4.0", 4.3L, 232.6L},
    {"5.0", 5.16L, 193.8L},
    {"6.0", 5.92L, 168.9L},
};
constexpr SizeRow kSquarePipe8[] = {  // "42"
    {"3.0", 3.55L, 281.7L},
    {"3.5", 4.07L, 245.7L},
    {"4.0", 4.56L, 219.3L},
    {"5.0", 5.47L, 182.8L},
    {"6.0", 6.3L, 158.7L},
};
constexpr SizeRow kSquarePipe9[] = {  // "45"
    {"3.0", 3.83L, 261.1L},
    {"3.5", 4.4L, 227.3L},
    {"4.0", 4.93L, 202.8L},
    {"5.0", 5.94L, 168.4L},
    {"6.0", 6.86L, 145.8L},
    {"7.0", 7.69L, 130.0L},
    {"8.0", 8.43L, 118.6L},
};
constexpr SizeRow kSquarePipe10[] = {  // "50"
    {"3.0", 4.31L, 232.0L},
    {"3.5", 4.94L, 202.4L},
    {"4.0", 5.56L, 179.9L},
    {"5.0", 6.73L, 148.6L},
    {"6.0", 7.8L, 128.2L},
    {"7.0", 8.79L, 113.8L},
    {"8.0", 9.69L, 103.2L},
};
constexpr SizeRow kSquarePipe11[] = {  // "60"
    {"3.5", 6.04L, 165.6L},
    {"4.0", 6.82L, 146.6L},
    {"5.0", 8.3L, 120.5L},
    {"6.0", 9.69L, 103.2L},
    {"7.0", 11.0L, 90.9L},
    {"8.0", 12.2L, 82.0L},
};
// Metres per tonne keep one decimal: 1000 / 14.71 = 67.98… is written 68.0.
constexpr SizeRow kSquarePipe12[] = {  // "70"
    {"4.0", 8.07L, 123.9L},
    {"5.0", 9.87L, 101.3L},
    {"6.0", 11.57L, 86.4L},
    {"7.0", 13.19L, 75.8L},
    {"8.0", 14.71L, 68.0L},
};
constexpr SizeRow kSquarePipe13[] = {  // "80"
    {"4.0", 9.33L, 107.2L},
    {"5.0", 11.44L, 87.4L},
    {"6.0", 13.46L, 74.3L},
    {"7.0", 15.38L, 65.0L},
    {"8.0", 17.22L, 58.1L},
};
constexpr SizeRow kSquarePipe14[] = {  // "90"
    {"5.0", 13.0L, 76.9L},
    {"6.0", 15.34L, 65.2L},
    {"7.0", 17.58L, 56.9L},
    {"8.0", 19.73L, 50.7L},
};
// 100 × 6.0 shares 17.22 kg per metre with 80 × 8.0; 1000 / 17.22 = 58.07…, given as 58.1 in both
// rows.
constexpr SizeRow kSquarePipe15[] = {  // "100"
    {"6.0", 17.22L, 58.1L},
    {"7.0", 19.78L, 50.6L},
    {"8.0", 22.25L, 44.9L},
    {"9.0", 24.62L, 40.6L},
};
constexpr SizeRow kSquarePipe16[] = {  // "110"
    {"6.0", 19.11L, 52.3L},
    {"7.0", 21.98L, 45.5L},
    {"8.0", 24.76L, 40.4L},
    {"9.0", 27.45L, 36.4L},
};
constexpr SizeRow kSquarePipe17[] = {  // "120"
    {"6.0", 20.99L, 47.6L},
    {"7.0", 24.18L, 41.4L},
    {"8.0", 27.27L, 36.7L},
    {"9.0", 30.28L, 33.0L},
};
constexpr SizeRow kSquarePipe18[] = {  // "140"
    {"6.0", 24.76L, 40.4L},
    {"7.0", 28.57L, 35.0L},
    {"8.0", 32.29L, 31.0L},
    {"9.0", 35.93L, 27.8L},
};
constexpr SizeRow kSquarePipe19[] = {  // "150"
    {"7.0", 30.77L, 32.5L},
    {"8.0", 34.81L, 28.7L},
    {"9.0", 38.75L, 25.8L},
    {"10.0", 42.61L, 23.5L},
};
// The 180 mm side skips 11.0 and 13.0, going 10.0, 12.0, 14.0; 1000 / 70.33 = 14.22… is written
// 14.2.
constexpr SizeRow kSquarePipe20[] = {  // "180"
    {"8.0", 42.34L, 23.6L},
    {"9.0", 47.23L, 21.2L},
    {"10.0", 52.03L, 19.2L},
    {"12.0", 61.36L, 16.3L},
    {"14.0", 70.33L, 14.2L},
};
// First-list order, as the outer-side list shows it; squarePipePage takes this table as its
// groups. No entry gives a third member, and squarePipePage names no group value label.
constexpr SizeGroup kSquarePipe[] = {
    {"10", kSquarePipe1},
    {"15", kSquarePipe2},
    {"20", kSquarePipe3},
    {"25", kSquarePipe4},
    {"30", kSquarePipe5},
    {"35", kSquarePipe6},
    {"40", kSquarePipe7},
    {"42", kSquarePipe8},
    {"45", kSquarePipe9},
    {"50", kSquarePipe10},
    {"60", kSquarePipe11},
    {"70", kSquarePipe12},
    {"80", kSquarePipe13},
    {"90", kSquarePipe14},
    {"100", kSquarePipe15},
    {"110", kSquarePipe16},
    {"120", kSquarePipe17},
    {"140", kSquarePipe18},
    {"150", kSquarePipe19},
    {"180", kSquarePipe20},
};
}  // namespace

// squarePipePage calls this once, inside the static initializer of its declaration, so the groups
// are bound at the first use of that page.
TwoLevelTable squarePipeTable() { return kSquarePipe; }

}  // namespace tyz
