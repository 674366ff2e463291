#pragma once
// How the main window finds the catalogue pages: each subsystem lists its pages with the
// function that builds each.

#include <span>

class QWidget;

namespace tyz {

class Page;
struct PageDecl;

using PageFactory = Page* (*)(QWidget* parent);

struct PageEntry {
    const char* name;  // abcPageN
    PageFactory create;
};

// Builds a page that is its declaration alone.
Page* createDeclaredPage(const PageDecl& decl, QWidget* parent);

template <const PageDecl& (*Decl)()>
Page* declaredPage(QWidget* parent)
{
    return createDeclaredPage(Decl(), parent);
}

}  // namespace tyz
