#pragma once
// The product navigator's bar of groups, of which exactly one is open: each group a button
// and a list of items (ButtonList). A drag of an item runs here, across the bar's lists.

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "shell/ButtonList.h"

class QTimer;

namespace tyz {

class ButtonBar;

// A group's button in the bar.
class ButtonBarButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ButtonBarButton(ButtonBar* bar);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonBar* m_bar;
};

class ButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBar(QWidget* parent = nullptr);
    ~ButtonBar() override;

    static constexpr int kAutoScrollMs = 150;

    // Appends a group: its button (named) with the caption, and its list.
    void addGroup(const QString& buttonName, const QString& caption, ButtonList* list);
    int groupCount() const { return int(m_groups.size()); }
    ButtonBarButton* groupButton(int index) const { return m_groups.at(index).button; }
    ButtonList* groupList(int index) const { return m_groups.at(index).list; }
    int groupOf(const QWidget* buttonOrList) const;

    // The open group (during the opening animation: the group being opened).
    int openGroup() const { return m_to; }
    void setOpenGroup(int index, bool animated = true);
    bool isAnimating() const;
    void finishAnimation();
    void setAnimationSteps(int steps) { m_steps = std::max(1, steps); }
    int animationSteps() const { return m_steps; }
    void setShowFocus(bool show) { m_showFocus = show; }
    bool showFocus() const { return m_showFocus; }
    int buttonHeight() const;

    // Dragging an item, driven by the list it started in. While it runs the bar holds the
    // mouse, so the drag survives the source list being closed.
    void beginDrag(ButtonList* source, int index);
    bool isDragging() const { return m_dragSource != nullptr; }
    ButtonList* dropTarget() const { return m_dropTarget; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Group {
        ButtonBarButton* button;
        ButtonList* list;
    };
    int buttonTop(int index, int open) const;
    void place(qreal progress);
    void animationStep();
    void dragMoveTo(const QPoint& global);
    void dropAt(const QPoint& global);
    void finishDrag();
    void autoScroll();
    void clearDropTarget();

    QList<Group> m_groups;
    int m_from = 0;
    int m_to = 0;
    int m_step = 0;
    int m_steps = 8;
    bool m_showFocus = false;
    QTimer* m_animation;

    QPointer<ButtonList> m_dragSource;
    int m_dragIndex = -1;
    QPointer<ButtonList> m_dropTarget;
    int m_dropIndex = -1;
    int m_scrollDirection = 0;
    QPoint m_lastGlobal;
    QTimer* m_autoScroll;
};

}  // namespace tyz
