#pragma once
// The I-beam pages beside the hot-rolled model page.

#include "pages/common/PageDecl.h"

class QWidget;

namespace tyz {

class Page;

const PageDecl& parallelFlangeIBeamPage();
const PageDecl& additionalSeriesIBeamPage();
const PageDecl& specialIBeamPage();
// The I-beams of the industry standard, in five series chosen on the page.
Page* createSeriesIBeamPage(QWidget* parent);

}  // namespace tyz
