#pragma once
// The sizes of seamless steel pipes: outer diameters, each with its walls and their
// coefficients.

#include "pages/common/SizeTable.h"

namespace tyz {

// The 70 outer diameters in list order, each with the walls its choice offers.
TwoLevelTable seamlessPipeTable();

}  // namespace tyz
