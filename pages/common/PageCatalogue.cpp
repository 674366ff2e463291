/*
 * Gives catalogue entries their names from their declarations, and builds pages that are only a
 * declaration.
 */
#include "pages/common/PageCatalogue.h"

#include "pages/common/CalculationPage.h"

namespace tyz {

const char* PageEntry::name() const { return decl().name; }

Page* createDeclaredPage(const PageDecl& decl, QWidget* parent) { return new CalculationPage(decl, parent); }

}  // namespace tyz
