#pragma once
// The size tables of the pipe pages: for each first-list item its second-list rows, each row
// with its text and both coefficients, in list order.

#include "pages/common/SizeTable.h"

namespace tyz {

// Water-and-gas pipes: nominal bores, each with its outer diameter as the group's value.
TwoLevelTable waterGasPipeTable();
// Electric-welded pipes with a spiral seam and with a straight seam: outer diameters.
TwoLevelTable spiralWeldedPipeTable();
TwoLevelTable straightWeldedPipeTable();

// Cast-iron pipes by kind, in the order of the kind selector's items.
enum CastIronPipeKind { SocketPipe, SewerPipe, FlangedButtWeldedPipe, CastIronPipeKinds };
// The bores of the kind; socket pipes carry their outer diameter as the group's value.
TwoLevelTable castIronPipeTable(int kind);

// Square steel pipes: outer sides. The second coefficient is metres per tonne.
TwoLevelTable squarePipeTable();

}  // namespace tyz
