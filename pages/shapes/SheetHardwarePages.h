#pragma once
// Checker plate, tinplate, steel nuts and building nails: their declarations and the
// factories of the pages that carry behaviour of their own.

#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

class Page;

const PageDecl& rhombicCheckerPlatePage();
const PageDecl& lentilCheckerPlatePage();
const PageDecl& steelNutPage();
const PageDecl& tinplateSheetPage();
const PageDecl& buildingNailPage();

Page* createTinplateSheetPage(QWidget* parent);

namespace hardware {
// The caption sets of count pages (nuts, nails), by mode.
inline constexpr CaptionTexts kMassByCount = {"Количество:", "штук", "Масса:", "килограммы"};
inline constexpr CaptionTexts kCountByMass = {"Масса:", "килограммы", "Количество:", "штук"};
}  // namespace hardware

}  // namespace tyz
