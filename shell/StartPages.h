#pragma once
// The two pages of the frame that are not catalogue pages: the start page (the product's
// name, a picture, version, credit, links to the home page and to the author's mail) and
// the page for advertisers. Neither writes a status text.

#include <QStringList>

class QWidget;

namespace tyz {

class Page;

Page* createStartPage(QWidget* parent);
Page* createAdvertisingPage(QWidget* parent);

// The lines of the advertisers' text.
QStringList advertisingLines();

}  // namespace tyz
