#pragma once
// Pages that count pieces (nuts, nails): their captions, and the one layout that the steel
// and the brass nut pages share.

#include "pages/common/PageDecl.h"

namespace tyz::hardware {

// The caption sets of count pages, by mode.
inline constexpr CaptionTexts kMassByCount = {"Количество:", "штук", "Масса:", "килограммы"};
inline constexpr CaptionTexts kCountByMass = {"Масса:", "килограммы", "Количество:", "штук"};

// Where the size list's caption stands in the tab order: after the mode selector, or first
// of all (the caption's place on the page is the same).
enum class ListCaptionOrder { AfterModes, First };

// A nut page: a mode selector, the thread diameters, a count and the mass; the table holds
// grams per nut and nuts per gram.
PageDecl nutPage(const SingleListNames& names, ListCaptionOrder order, SizeTable table);

}  // namespace tyz::hardware
