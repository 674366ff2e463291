// Electric-welded pipes with a spiral seam: for each outer diameter its walls with kilograms
// per metre and metres per kilogram.
//
// The kilograms per metre are the catalogue's values. The metres per kilogram were generated
// from them at development time: 1 divided by the kilograms per metre, in exact decimal
// arithmetic, rounded half up to 5 decimals (no value falls on a half).

#include "pages/pipes/PipeTables.h"

namespace tyz {

namespace {
// Rows of the 159 mm group, in the order the wall list shows them: wall text, kilograms per metre,
// metres per kilogram. Worked: 1 / 13.62 = 0.0734214…, which rounds to 0.07342. The trailing
// comment repeats the group text that points here from kSpiralWeldedPipe, so both must be kept in
// step when a group is added or moved.
constexpr SizeRow kSpiralWeldedPipe1[] = {  // "159"
    {"3.5", 13.62L, 0.07342L},
    {"4.0", 15.52L, 0.06443L},
};
// 1 / 26.79 = 0.0373273…, stored as 0.03733; the wall texts keep one decimal, while the diameters
// in the first list have none.
constexpr SizeRow kSpiralWeldedPipe2[] = {  // "219"
    {"4.0", 21.53L, 0.04645L},
    {"5.0", 26.79L, 0.03733L},
};
constexpr SizeRow kSpiralWeldedPipe3[] = {  // "273"
    {"4.0", 26.94L, 0.03712L},
    {"5.0", 33.55L, 0.02981L},
};
constexpr SizeRow kSpiralWeldedPipe4[] = {  // "325"
    {"4.0", 32.15L, 0.0311L},
    {"5.0", 40.05L, 0.02497L},
    {"6.0", 47.91L, 0.02087L},
};
constexpr SizeRow kSpiralWeldedPipe5[] = {  // "377"
    {"4.0", 37.35L, 0.02677L},
    {"5.0", 46.56L, 0.02148L},
    {"6.0", 55.72L, 0.01795L},
};
// Here the walls and the kilograms per metre both grow down the group; 1 / 83.7 = 0.0119474… gives
// the last row's 0.01195.
constexpr SizeRow kSpiralWeldedPipe6[] = {  // "426"
    {"4.0", 42.25L, 0.02367L},
    {"5.0", 52.69L, 0.01898L},
    {"6.0", 63.05L, 0.01586L},
    {"7.0", 73.41L, 0.01362L},
    {"8.0", 83.7L, 0.01195L},
};
constexpr SizeRow kSpiralWeldedPipe7[] = {  // "480"
    {"4.0", 47.66L, 0.02098L},
    {"5.0", 59.45L, 0.01682L},
    {"6.0", 71.18L, 0.01405L},
    {"7.0", 82.87L, 0.01207L},
    {"8.0", 94.51L, 0.01058L},
};
// Kilograms per metre above 100 carry a single decimal, as in 104.5; its inverse 0.0095694… is
// stored as 0.00957.
constexpr SizeRow kSpiralWeldedPipe8[] = {  // "530"
    {"4.0", 52.66L, 0.01899L},
    {"5.0", 65.7L, 0.01522L},
    {"6.0", 78.69L, 0.01271L},
    {"7.0", 91.63L, 0.01091L},
    {"8.0", 104.5L, 0.00957L},
    {"9.0", 117.4L, 0.00852L},
};
constexpr SizeRow kSpiralWeldedPipe9[] = {  // "630"
    {"5.0", 78.22L, 0.01278L},
    {"6.0", 93.71L, 0.01067L},
    {"7.0", 109.1L, 0.00917L},
    {"8.0", 124.5L, 0.00803L},
    {"9.0", 139.9L, 0.00715L},
    {"10.0", 155.2L, 0.00644L},
};
constexpr SizeRow kSpiralWeldedPipe10[] = {  // "720"
    {"5.0", 89.48L, 0.01118L},
    {"6.0", 107.2L, 0.00933L},
    {"7.0", 124.9L, 0.00801L},
    {"8.0", 142.6L, 0.00701L},
    {"9.0", 160.2L, 0.00624L},
    {"10.0", 177.7L, 0.00563L},
    {"11.0", 195.2L, 0.00512L},
    {"12.0", 212.6L, 0.0047L},
};
// 1 / 102.0 = 0.0098039…, which rounds to 0.00980 and is written 0.0098.
constexpr SizeRow kSpiralWeldedPipe11[] = {  // "820"
    {"5.0", 102.0L, 0.0098L},
    {"6.0", 122.3L, 0.00818L},
    {"7.0", 142.4L, 0.00702L},
    {"8.0", 162.6L, 0.00615L},
    {"9.0", 182.7L, 0.00547L},
    {"10.0", 202.7L, 0.00493L},
    {"11.0", 222.7L, 0.00449L},
    {"12.0", 242.7L, 0.00412L},
};
// The 920 mm wall list starts at 8.0, while 820 starts at 5.0 and 1020 at 6.0; each group offers
// only its own rows, so a wall text from one diameter may be missing from the next.
constexpr SizeRow kSpiralWeldedPipe12[] = {  // "920"
    {"8.0", 182.6L, 0.00548L},
    {"9.0", 205.2L, 0.00487L},
    {"10.0", 227.8L, 0.00439L},
    {"11.0", 250.3L, 0.004L},
    {"12.0", 272.7L, 0.00367L},
};
constexpr SizeRow kSpiralWeldedPipe13[] = {  // "1020"
    {"6.0", 152.3L, 0.00657L},
    {"7.0", 177.5L, 0.00563L},
    {"8.0", 202.6L, 0.00494L},
    {"9.0", 227.7L, 0.00439L},
    {"10.0", 252.8L, 0.00396L},
    {"11.0", 277.8L, 0.0036L},
    {"12.0", 302.8L, 0.0033L},
};
constexpr SizeRow kSpiralWeldedPipe14[] = {  // "1220"
    {"7.0", 212.5L, 0.00471L},
    {"8.0", 242.7L, 0.00412L},
    {"9.0", 272.8L, 0.00367L},
    {"10.0", 302.9L, 0.0033L},
    {"11.0", 332.9L, 0.003L},
    {"12.0", 362.9L, 0.00276L},
};
// The longest group here, with fourteen walls from 8.0 to 21.0. Worked: 1 / 352.9 = 0.0028337…,
// stored as 0.00283.
constexpr SizeRow kSpiralWeldedPipe15[] = {  // "1420"
    {"8.0", 282.7L, 0.00354L},
    {"9.0", 317.8L, 0.00315L},
    {"10.0", 352.9L, 0.00283L},
    {"11.0", 388.0L, 0.00258L},
    {"12.0", 422.9L, 0.00236L},
    {"13.0", 457.9L, 0.00218L},
    {"14.0", 492.7L, 0.00203L},
    {"15.0", 527.5L, 0.0019L},
    {"16.0", 562.3L, 0.00178L},
    {"17.0", 597.0L, 0.00168L},
    {"18.0", 631.6L, 0.00158L},
    {"19.0", 666.3L, 0.0015L},
    {"20.0", 700.8L, 0.00143L},
    {"21.0", 735.4L, 0.00136L},
};
constexpr SizeRow kSpiralWeldedPipe16[] = {  // "1620"
    {"15.0", 602.6L, 0.00166L},
    {"16.0", 642.6L, 0.00156L},
    {"17.0", 682.1L, 0.00147L},
    {"18.0", 721.8L, 0.00139L},
    {"19.0", 761.4L, 0.00131L},
    {"20.0", 801.0L, 0.00125L},
    {"21.0", 840.5L, 0.00119L},
    {"22.0", 880.0L, 0.00114L},
    {"23.0", 919.4L, 0.00109L},
};
constexpr SizeRow kSpiralWeldedPipe17[] = {  // "1720"
    {"15.0", 640.1L, 0.00156L},
    {"16.0", 682.4L, 0.00147L},
    {"17.0", 724.6L, 0.00138L},
    {"18.0", 766.8L, 0.0013L},
    {"19.0", 808.9L, 0.00124L},
    {"20.0", 851.0L, 0.00118L},
    {"21.0", 893.0L, 0.00112L},
    {"22.0", 935.0L, 0.00107L},
    {"23.0", 976.9L, 0.00102L},
};
// 1 / 1034.5 = 0.00096665…, which rounds up to 0.00097 for the 23.0 wall.
constexpr SizeRow kSpiralWeldedPipe18[] = {  // "1820"
    {"15.0", 677.7L, 0.00148L},
    {"16.0", 722.5L, 0.00138L},
    {"17.0", 767.2L, 0.0013L},
    {"18.0", 811.9L, 0.00123L},
    {"19.0", 856.5L, 0.00117L},
    {"20.0", 901.1L, 0.00111L},
    {"21.0", 945.6L, 0.00106L},
    {"22.0", 990.1L, 0.00101L},
    {"23.0", 1034.5L, 0.00097L},
    {"24.0", 1078.8L, 0.00093L},
};
// 1 / 1001.2 = 0.00099880… rounds to 0.00100 and is written 0.001, the only value of this group
// with fewer than five printed decimals.
constexpr SizeRow kSpiralWeldedPipe19[] = {  // "2020"
    {"15.0", 752.8L, 0.00133L},
    {"16.0", 802.6L, 0.00125L},
    {"17.0", 852.3L, 0.00117L},
    {"18.0", 902.0L, 0.00111L},
    {"19.0", 951.6L, 0.00105L},
    {"20.0", 1001.2L, 0.001L},
    {"21.0", 1050.7L, 0.00095L},
    {"22.0", 1100.2L, 0.00091L},
    {"23.0", 1149.6L, 0.00087L},
    {"24.0", 1199.0L, 0.00083L},
    {"25.0", 1248.4L, 0.0008L},
};
constexpr SizeRow kSpiralWeldedPipe20[] = {  // "2220"
    {"15.0", 827.9L, 0.00121L},
    {"16.0", 882.6L, 0.00113L},
    {"17.0", 937.4L, 0.00107L},
    {"18.0", 992.1L, 0.00101L},
    {"19.0", 1046.7L, 0.00096L},
    {"20.0", 1101.3L, 0.00091L},
    {"21.0", 1155.9L, 0.00087L},
    {"22.0", 1210.3L, 0.00083L},
    {"23.0", 1264.8L, 0.00079L},
    {"24.0", 1319.2L, 0.00076L},
    {"25.0", 1373.5L, 0.00073L},
};
// At these masses five decimals leave two significant digits: 1 / 1561.2 = 0.00064053… becomes
// 0.00064, and 1 / 1499.4 = 0.00066693… becomes 0.00067, about half a percent above the exact
// inverse.
constexpr SizeRow kSpiralWeldedPipe21[] = {  // "2520"
    {"15.0", 940.5L, 0.00106L},
    {"16.0", 1002.8L, 0.001L},
    {"17.0", 1065.1L, 0.00094L},
    {"18.0", 1127.2L, 0.00089L},
    {"19.0", 1189.4L, 0.00084L},
    {"20.0", 1251.5L, 0.0008L},
    {"21.0", 1313.5L, 0.00076L},
    {"22.0", 1375.5L, 0.00073L},
    {"23.0", 1437.5L, 0.0007L},
    {"24.0", 1499.4L, 0.00067L},
    {"25.0", 1561.2L, 0.00064L},
};
// First-list order: each entry's text is the outer diameter the list shows, and its rows fill the
// wall list when it is picked. No entry gives a third member, which the socket cast-iron groups
// use for their outer diameter.
constexpr SizeGroup kSpiralWeldedPipe[] = {
    {"159", kSpiralWeldedPipe1},
    {"219", kSpiralWeldedPipe2},
    {"273", kSpiralWeldedPipe3},
    {"325", kSpiralWeldedPipe4},
    {"377", kSpiralWeldedPipe5},
    {"426", kSpiralWeldedPipe6},
    {"480", kSpiralWeldedPipe7},
    {"530", kSpiralWeldedPipe8},
    {"630", kSpiralWeldedPipe9},
    {"720", kSpiralWeldedPipe10},
    {"820", kSpiralWeldedPipe11},
    {"920", kSpiralWeldedPipe12},
    {"1020", kSpiralWeldedPipe13},
    {"1220", kSpiralWeldedPipe14},
    {"1420", kSpiralWeldedPipe15},
    {"1620", kSpiralWeldedPipe16},
    {"1720", kSpiralWeldedPipe17},
    {"1820", kSpiralWeldedPipe18},
    {"2020", kSpiralWeldedPipe19},
    {"2220", kSpiralWeldedPipe20},
    {"2520", kSpiralWeldedPipe21},
};
}  // namespace

// Gives the whole table on every call with no selector, unlike castIronPipeTable, which picks by
// kind and returns an empty table for a kind outside the enum.
TwoLevelTable spiralWeldedPipeTable() { return kSpiralWeldedPipe; }

}  // namespace tyz
