// The round bar table: 100 diameters from 5 to 270 mm.
//
// Written by tools/size_tables.py from a rule with stored exceptions: the mass of a metre is
// pi/4 x d^2 x 7.85 / 1000 kg for the diameter d in millimetres, rounded with halves up to
// three decimals below 1 kg and to two decimals from 1 kg on; twenty-one diameters keep the
// catalogue's own mass instead, marked "the catalogue's mass" on their rows. The metres per
// kilogram are 1 divided by the mass of the row, rounded to five decimals with halves up.
// Computed in exact decimal arithmetic with pi to 100 digits and written here as decimal
// literals. Change the script and run it again instead of editing this file.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {
constexpr SizeRow kRoundBars[] = {
    {"5 ", 0.154L, 6.49351L},
    {"5,5", 0.186L, 5.37634L},  // the catalogue's mass
    {"6", 0.222L, 4.5045L},
    {"6,3", 0.245L, 4.08163L},
    {"6,5", 0.26L, 3.84615L},
    {"7", 0.302L, 3.31126L},
    {"8", 0.395L, 2.53165L},
    {"9", 0.499L, 2.00401L},
    {"10", 0.616L, 1.62338L},  // the catalogue's mass
    {"11", 0.746L, 1.34048L},
    {"12", 0.888L, 1.12613L},
    {"13", 1.04L, 0.96154L},
    {"14", 1.21L, 0.82645L},
    {"15", 1.39L, 0.71942L},
    {"16", 1.58L, 0.63291L},
    {"17", 1.78L, 0.5618L},
    {"18", 2.0L, 0.5L},
    {"19", 2.23L, 0.44843L},
    {"20", 2.47L, 0.40486L},
    {"21", 2.72L, 0.36765L},
    {"22", 2.98L, 0.33557L},
    {"23", 3.26L, 0.30675L},
    {"24", 3.55L, 0.28169L},
    {"25", 3.85L, 0.25974L},
    {"26", 4.17L, 0.23981L},
    {"27", 4.5L, 0.22222L},  // the catalogue's mass
    {"28", 4.83L, 0.20704L},
    {"29", 5.18L, 0.19305L},  // the catalogue's mass
    {"30", 5.55L, 0.18018L},
    {"31", 5.92L, 0.16892L},
    {"32", 6.31L, 0.15848L},
    {"33", 6.71L, 0.14903L},
    {"34", 7.13L, 0.14025L},
    {"35", 7.55L, 0.13245L},
    {"36", 7.99L, 0.12516L},
    {"37", 8.44L, 0.11848L},
    {"38", 8.9L, 0.11236L},
    {"39", 9.38L, 0.10661L},
    {"40", 9.86L, 0.10142L},
    {"41", 10.36L, 0.09653L},
    {"42", 10.88L, 0.09191L},
    {"43", 11.4L, 0.08772L},
    {"44", 11.94L, 0.08375L},
    {"45", 12.48L, 0.08013L},
    {"46", 13.05L, 0.07663L},
    {"47", 13.61L, 0.07348L},  // the catalogue's mass
    {"48", 14.2L, 0.07042L},  // the catalogue's mass
    {"50", 15.42L, 0.06485L},  // the catalogue's mass
    {"52", 16.67L, 0.05999L},
    {"53", 17.32L, 0.05774L},
    {"54", 17.65L, 0.05666L},  // the catalogue's mass
    {"55", 18.65L, 0.05362L},
    {"56", 19.33L, 0.05173L},
    {"58", 20.74L, 0.04822L},
    {"60", 22.19L, 0.04507L},  // the catalogue's mass
    {"62", 23.7L, 0.04219L},
    {"63", 24.47L, 0.04087L},
    {"65", 26.05L, 0.03839L},
    {"67", 27.68L, 0.03613L},
    {"68", 28.51L, 0.03508L},
    {"70", 30.21L, 0.0331L},
    {"72", 31.96L, 0.03129L},
    {"75", 34.68L, 0.02884L},
    {"78", 37.51L, 0.02666L},
    {"80", 39.46L, 0.02534L},
    {"82", 41.46L, 0.02412L},
    {"85", 44.54L, 0.02245L},
    {"87", 46.64L, 0.02144L},  // the catalogue's mass
    {"90", 49.94L, 0.02002L},
    {"92", 52.16L, 0.01917L},  // the catalogue's mass
    {"95", 55.64L, 0.01797L},
    {"97", 57.98L, 0.01725L},  // the catalogue's mass
    {"100", 61.65L, 0.01622L},
    {"105", 67.97L, 0.01471L},
    {"110", 74.6L, 0.0134L},
    {"115", 81.54L, 0.01226L},
    {"120", 88.78L, 0.01126L},
    {"125", 96.33L, 0.01038L},
    {"130", 104.2L, 0.0096L},  // the catalogue's mass
    {"135", 112.36L, 0.0089L},
    {"140", 120.84L, 0.00828L},
    {"145", 129.6L, 0.00772L},  // the catalogue's mass
    {"150", 138.72L, 0.00721L},
    {"155", 148.05L, 0.00675L},  // the catalogue's mass
    {"160", 157.83L, 0.00634L},
    {"165", 167.77L, 0.00596L},  // the catalogue's mass
    {"170", 178.18L, 0.00561L},
    {"175", 188.72L, 0.0053L},  // the catalogue's mass
    {"180", 199.76L, 0.00501L},
    {"185", 210.91L, 0.00474L},  // the catalogue's mass
    {"190", 222.57L, 0.00449L},
    {"195", 234.32L, 0.00427L},  // the catalogue's mass
    {"200", 246.62L, 0.00405L},
    {"210", 271.89L, 0.00368L},
    {"220", 298.4L, 0.00335L},
    {"230", 326.15L, 0.00307L},
    {"240", 355.13L, 0.00282L},
    {"250", 385.34L, 0.0026L},
    {"260", 416.57L, 0.0024L},  // the catalogue's mass
    {"270", 449.22L, 0.00223L},  // the catalogue's mass
};
}  // namespace

SizeTable roundBarSizeTable() { return kRoundBars; }

}  // namespace tyz
