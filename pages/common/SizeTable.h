#pragma once
// Size tables: each row holds the list text of a size and its two coefficients, in list
// order, so that a list can never drift from its coefficients.

#include <span>

#include "numbers/NumberText.h"

namespace tyz {

// Marks a coefficient the table does not hold.
inline constexpr Extended kNoValue = __builtin_nanl("");

struct SizeRow {
    // The text is held in the row, not pointed to: the tables then need no fixing up when the
    // program is loaded and stay untouched in read-only memory until a page reads them.
    // A longer text does not compile.
    char text[16];
    Extended perUnit;      // mode 0: kilograms per metre, square metre or piece
    Extended perKilogram;  // mode 1: metres, square metres or pieces per kilogram
};

using SizeTable = std::span<const SizeRow>;

// One item of a first list with the rows its choice puts into the second list, and a value
// of its own that the page shows when the item is chosen (e.g. a pipe's outer diameter for
// its nominal bore); nullptr: the item has none.
struct SizeGroup {
    const char* text;
    SizeTable rows;
    const char* value = nullptr;
};

using TwoLevelTable = std::span<const SizeGroup>;

}  // namespace tyz
