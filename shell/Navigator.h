#pragma once
// The product navigator's widgets: a bar of groups of which exactly one is open, each
// group a list of items drawn on a maroon gradient. An item names the page it shows.
// Items can be dragged to another place in their list or into another list of the bar.

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QTabBar>
#include <QTabWidget>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QPainter;
class QTimer;
class QToolButton;

namespace tyz {

class ButtonBar;

// Word-wrapped text whose lines follow one another at the font's height, with no leading:
// its height at a width, and the text drawn in a box (in the painter's font) left-aligned and
// centred vertically. Both come out as QPainter::drawText gives wrapped text in a font whose
// leading is 0.
qreal wrappedHeightAtFontHeight(const QFont& font, int width, const QString& text);
void drawWrappedAtFontHeight(QPainter& painter, const QRect& box, const QString& text);

struct ButtonListItem {
    QString caption;
    QString link;  // the name of the page it shows (abcPageN); empty: none
    bool operator==(const ButtonListItem&) const = default;
};

// How a list marks the item under the mouse (hot) and the item last pressed (selected).
struct ButtonListLook {
    QColor hot;
    bool hotUnderline = true;
    QColor selected;  // invalid: drawn as any other item
    bool selectedUnderline = false;
};

class ButtonList : public QWidget {
    Q_OBJECT
public:
    enum Option {
        AllowDrag = 0x1,     // the user can drag an item away
        AcceptItems = 0x2,   // dropped items are taken in
        KeepSelected = 0x4,  // the pressed item stays marked; a click needs the release on it
        WordWrap = 0x8,      // long captions wrap
        // Wrapped lines follow one another at the font's height, with no leading: the way the
        // classic face sets its lines, whatever the face standing in for it gives as leading.
        FontHeightLines = 0x10,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit ButtonList(QWidget* parent = nullptr);

    Options options() const { return m_options; }
    void setOptions(Options options);
    const ButtonListLook& look() const { return m_look; }
    void setLook(const ButtonListLook& look);

    int count() const { return int(m_items.size()); }
    const ButtonListItem& item(int index) const { return m_items.at(index); }
    QList<ButtonListItem> items() const { return m_items; }
    QStringList captions() const;
    void addItem(const QString& caption, const QString& link);
    void insertItem(int index, const ButtonListItem& item);
    ButtonListItem takeItem(int index);

    int hotIndex() const { return m_hot; }
    int selectedIndex() const { return m_selected; }

    // The item's place in the list's coordinates (scrolled), and the item at a point.
    QRect itemRect(int index) const;
    int indexAt(const QPoint& pos) const;
    // The gap a drop at the point goes into: 0 to count().
    int dropIndexAt(const QPoint& pos) const;
    void setDropMark(int index);  // -1: none
    int dropMark() const { return m_dropMark; }

    int scrollOffset() const { return m_scroll; }
    int maxScroll() const;
    void scrollBy(int pixels);

    // Runs (through the dispatcher) when an item is clicked.
    std::function<void(ButtonList* list, const ButtonListItem& item)> onClickItem;

    // Ends a drag that this list started (called by the bar).
    void endDrag();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ButtonBar* bar() const;
    void relayout();
    void ensureLayout() const;
    void layoutItems();
    void updateArrows();
    QToolButton* makeArrow(Qt::ArrowType type, int direction);
    void setHot(int index);
    // A caption's text: its height at the given width, and the text drawn in its box.
    int captionHeight(const QFont& font, int width, const QString& caption) const;
    void drawCaption(QPainter& painter, const QRect& box, const QString& caption) const;
    int captionLines() const;  // the text flag for the painter: wrapped or single line

    QList<ButtonListItem> m_items;
    QList<QRect> m_rects;  // unscrolled
    int m_contentHeight = 0;
    bool m_layoutDirty = false;
    Options m_options = WordWrap;
    ButtonListLook m_look;
    int m_hot = -1;
    int m_selected = -1;
    int m_pressed = -1;
    QPoint m_pressPos;
    bool m_dragging = false;
    int m_dropMark = -1;
    int m_scroll = 0;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ButtonList::Options)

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

// The tab control of the navigator: tabs on the side, each only as long as its caption
// needs, so that the four captions fit the control's height in one column.
class NavigatorTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit NavigatorTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    // The style would pad the captions beyond the room they have; they are drawn here.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    mutable QHash<QString, QSize> m_sizes;  // by caption
};

class NavigatorTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit NavigatorTabs(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tyz
