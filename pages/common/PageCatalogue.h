#pragma once
// How the main window finds the catalogue pages: each family lists its pages, each by its
// declaration and the function that builds it. A page's name, abcPageN, and so its number
// are written once: in its declaration. The window reads the names as it starts, off its
// own thread: a declaration function builds plain data and nothing of Qt's widgets.

#include <span>

class QWidget;

namespace tyz {

class Page;
struct PageDecl;

using PageFactory = Page* (*)(QWidget* parent);
using PageDeclaration = const PageDecl& (*)();

struct PageEntry {
    PageDeclaration decl;
    PageFactory create;

    // The page's name (abcPageN), from its declaration.
    const char* name() const;
};

// Builds a page that is its declaration alone.
Page* createDeclaredPage(const PageDecl& decl, QWidget* parent);

template <const PageDecl& (*Decl)()>
Page* declaredPage(QWidget* parent)
{
    return createDeclaredPage(Decl(), parent);
}

// A catalogue's entry for the page that Decl declares: the factory builds it, a page with
// behaviour of its own; without one, the page is its declaration alone. (FormulaPage.h
// has the same for formula pages.)
template <const PageDecl& (*Decl)()>
constexpr PageEntry pageEntry(PageFactory create = &declaredPage<Decl>)
{
    return {Decl, create};
}

}  // namespace tyz
