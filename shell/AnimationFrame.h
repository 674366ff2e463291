#pragma once
// The page frame on the right of the main window: holds every page, shows one at a time.

#include <QList>
#include <QWidget>

namespace tyz {

class AnimationFrame : public QWidget {
    Q_OBJECT
public:
    explicit AnimationFrame(QWidget* parent = nullptr);

    // Takes the page into the frame (hidden unless it is the first).
    void addPage(QWidget* page);
    QWidget* activePage() const { return m_active; }
    QWidget* page(const QString& name) const;
    const QList<QWidget*>& pages() const { return m_pages; }

    // Shows the page; the page already shown is left alone.
    void showPage(QWidget* page);

signals:
    void pageShown(QWidget* page);

private:
    QList<QWidget*> m_pages;
    QWidget* m_active = nullptr;
};

}  // namespace tyz
