#pragma once
// A catalogue page of the frame whose controls are built the first time they are needed:
// when the page is shown, or when the mouse moves over it before that. Until then it is
// an empty page with the page's name and place, so that the window starts as fast with
// fifty pages as with a few.
//
// Once built, the page the catalogue's factory makes fills this one and takes every
// event over its surface; this page stays the frame's page, so a pointer to it stays good.

#include "pages/common/PageCatalogue.h"
#include "platform/Controls.h"


namespace tyz {

class DeferredPage : public Page {
    Q_OBJECT
public:
    DeferredPage(const QString& name, PageFactory create, QWidget* parent = nullptr);

    bool isBuilt() const { return m_content != nullptr; }
    // The built page; builds it now if it is not built yet.
    Page* content();

    // The page that holds the controls of a page of the frame: the built page of a
    // deferred page (nullptr while not built), the page itself otherwise.
    static QWidget* controlsOf(QWidget* page);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PageFactory m_create;
    Page* m_content = nullptr;
};

}  // namespace tyz
