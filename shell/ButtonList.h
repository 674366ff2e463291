#pragma once
// A list of the product navigator: items drawn on a maroon gradient, each naming the page it
// shows. Items can be dragged to another place in their list or into another list of the
// bar that holds it (ButtonBar).

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;
class QToolButton;

namespace tyz {

class ButtonBar;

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

    // Pixels an arrow click scrolls the list by (a wheel step twice as many).
    static constexpr int kScrollStep = 12;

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

}  // namespace tyz
