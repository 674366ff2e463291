// Cast-iron pipes of three kinds: for each nominal bore its one wall with kilograms per metre
// and metres per kilogram; socket pipes also carry their outer diameter.
//
// The kilograms per metre are the catalogue's values. The metres per kilogram were generated
// from them at development time: 1 divided by the kilograms per metre, in exact decimal
// arithmetic, rounded half up to 5 decimals (no value falls on a half).

#include "pages/pipes/PipeTables.h"

namespace tyz {

namespace {
constexpr SizeRow kCastIronSocket1[] = {  // "65.0"
    {"7.4", 39.7L, 0.02519L},
};
constexpr SizeRow kCastIronSocket2[] = {  // "100.0"
    {"8.3", 66.7L, 0.01499L},
};
constexpr SizeRow kCastIronSocket3[] = {  // "150.0"
    {"9.2", 143.3L, 0.00698L},
};
constexpr SizeRow kCastIronSocket4[] = {  // "200.0"
    {"10.1", 207.6L, 0.00482L},
};
constexpr SizeRow kCastIronSocket5[] = {  // "250.0"
    {"11.0", 282.7L, 0.00354L},
};
constexpr SizeRow kCastIronSocket6[] = {  // "300.0"
    {"11.9", 364.4L, 0.00274L},
};
constexpr SizeRow kCastIronSocket7[] = {  // "400.0"
    {"13.8", 552.6L, 0.00181L},
};
constexpr SizeGroup kCastIronSocket[] = {
    {"65.0", kCastIronSocket1, "81.0"},
    {"100.0", kCastIronSocket2, "118.0"},
    {"150.0", kCastIronSocket3, "170.0"},
    {"200.0", kCastIronSocket4, "222.0"},
    {"250.0", kCastIronSocket5, "274.0"},
    {"300.0", kCastIronSocket6, "326.0"},
    {"400.0", kCastIronSocket7, "429.0"},
};
constexpr SizeRow kCastIronSewer1[] = {  // "50.0"
    {"4.0", 5.5L, 0.18182L},
};
constexpr SizeRow kCastIronSewer2[] = {  // "100.0"
    {"4.5", 12.5L, 0.08L},
};
constexpr SizeRow kCastIronSewer3[] = {  // "150.0"
    {"5.0", 20.9L, 0.04785L},
};
constexpr SizeGroup kCastIronSewer[] = {
    {"50.0", kCastIronSewer1},
    {"100.0", kCastIronSewer2},
    {"150.0", kCastIronSewer3},
};
constexpr SizeRow kCastIronFlangedButtWelded1[] = {  // "100.0"
    {"8.3", 28.8L, 0.03472L},
};
constexpr SizeRow kCastIronFlangedButtWelded2[] = {  // "150.0"
    {"9.2", 38.3L, 0.02611L},
};
constexpr SizeGroup kCastIronFlangedButtWelded[] = {
    {"100.0", kCastIronFlangedButtWelded1},
    {"150.0", kCastIronFlangedButtWelded2},
};
}  // namespace

TwoLevelTable castIronPipeTable(int kind)
{
    switch (kind) {
    case SocketPipe: return kCastIronSocket;
    case SewerPipe: return kCastIronSewer;
    case FlangedButtWeldedPipe: return kCastIronFlangedButtWelded;
    }
    return {};
}

}  // namespace tyz
