#pragma once
// The page frame on the right of the main window: holds every page, shows one at a time.
// A switch slides the new page down from above in a few equal steps; the event loop keeps
// running meanwhile (timer driven, no nested loop), and a second switch requested while
// one runs is ignored.

#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace tyz {

class AnimationFrame : public QWidget {
    Q_OBJECT
public:
    explicit AnimationFrame(QWidget* parent = nullptr);

    static constexpr int kAnimationSteps = 5;
    static constexpr int kAnimationTimeMs = 300;

    // Takes the page into the frame (hidden unless it is the first).
    void addPage(QWidget* page);
    // The page shown; during a switch still the page being left.
    QWidget* activePage() const { return m_active; }
    QWidget* page(const QString& name) const;
    const QList<QWidget*>& pages() const { return m_pages; }

    // Starts the slide to the page. Ignored while a switch runs, for a page of another
    // frame and for the page already shown; also when the focus cannot leave the old page.
    void showPage(QWidget* page);
    // Shows the page at once, without animation (the layout's start page).
    void setActivePageNow(QWidget* page);

    bool isSwitching() const { return m_incoming != nullptr; }
    // The page sliding in while a switch runs.
    QWidget* incomingPage() const { return m_incoming; }
    // Completes a running switch at once.
    void finishSwitch();

signals:
    void pageShown(QWidget* page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step();
    void complete();

    QList<QWidget*> m_pages;
    QWidget* m_active = nullptr;
    QPointer<QWidget> m_incoming;
    QTimer* m_timer = nullptr;
    int m_step = 0;
    bool m_focusWasInside = false;
};

// The first control of the widget in tab order that can take the focus, or nullptr.
QWidget* firstTabStop(QWidget* container);

}  // namespace tyz
