/*
 * Turns a list of control declarations into widgets on a page and returns them by name.
 * buildControls walks the declarations in order and looks up each one's parent in the map it is
 * still filling, so a parent must come earlier in the list. create makes and fills the widget for
 * its kind. buildControls then sizes and places it, using standardHeight when no height is
 * declared, and applies the hint, colour, underline, cursor and visibility. missingControl turns a
 * failed lookup into an error that tells a missing name apart from a control of the wrong kind.
 */
#include "pages/common/ControlBuilder.h"

#include "platform/Controls.h"

#include <QColor>
#include <QPalette>
#include <stdexcept>
#include <string>

namespace tyz {

namespace {
// Heights in pixels for a declaration whose height is 0. Radio groups and group boxes share 105.
// The final return runs only for a kind value that matches no enumerator.
int standardHeight(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox: return 21;
    case ControlKind::Button: return 25;
    case ControlKind::CheckBox: return 17;
    case ControlKind::SpeedButton: return 22;
    case ControlKind::Bevel: return 49;
    case ControlKind::Label: return 13;
    case ControlKind::RadioGroup:
    case ControlKind::GroupBox: return 105;
    }
    return 21;
}

// Makes the widget of the declared kind under the given parent and fills in what that kind shows:
// its text, its list items, or its radio items with item 0 selected. Returns nullptr only for a
// kind value that matches no case.
QWidget* create(ControlKind kind, QWidget* parent, const ControlDecl& decl)
{
    const QString text = QString::fromUtf8(decl.text);
    switch (kind) {
    case ControlKind::Label: {
        auto* w = new Label(parent);
        w->setText(text);
        return w;
    }
    case ControlKind::Edit: {
        auto* w = new Edit(parent);
        w->setText(text);
        w->setReadOnly(decl.readOnly);
        w->setCursorPosition(0);
        return w;
    }
    case ControlKind::ComboBox: {
        auto* w = new ComboBox(parent);
        for (const char* item : decl.items)
            w->addListItem(QString::fromUtf8(item));
        w->writeText(text);
        return w;
    }
    case ControlKind::Button: {
        auto* w = new Button(parent);
        w->setText(text);
        return w;
    }
    case ControlKind::RadioGroup: {
        auto* w = new RadioGroup(parent);
        w->setObjectName(QString::fromUtf8(decl.name));
        w->setTitle(text);
        QStringList items;
        for (const char* item : decl.items)
            items << QString::fromUtf8(item);
        w->setItems(items);
        w->setItemIndex(0);
        return w;
    }
    case ControlKind::GroupBox: {
        auto* w = new GroupBox(parent);
        w->setTitle(text);
        return w;
    }
    case ControlKind::CheckBox: {
        auto* w = new CheckBox(parent);
        w->setText(text);
        return w;
    }
    case ControlKind::SpeedButton: {
        auto* w = new SpeedButton(parent);
        w->setText(text);
        return w;
    }
    case ControlKind::Bevel: return new Bevel(parent);
    }
    return nullptr;
}
}  // namespace

ControlMap buildControls(QWidget* page, const std::vector<ControlDecl>& controls)
{
    ControlMap map;
    for (const ControlDecl& decl : controls) {
        QWidget* parent = page;
        if (decl.parent) {
            // The map holds only the controls created so far. A parent declared later, or not at
            // all, gives nullptr here.
            parent = map.value(QString::fromUtf8(decl.parent));
            if (!parent)
                throw std::logic_error(std::string("the parent ") + decl.parent + " of " + decl.name +
                                       " is not declared before it");
        }
        QWidget* w = create(decl.kind, parent, decl);
        w->setObjectName(QString::fromUtf8(decl.name));
        int width = decl.width;
        // A height of 0 means the kind's standard height: a Button declared with height 0 gets 25.
        int height = decl.height ? decl.height : standardHeight(decl.kind);
        // For labels the declared size is only a minimum. A label declared 30 wide whose size hint
        // is 64 wide gets 64.
        if (decl.kind == ControlKind::Label) {
            // Labels size themselves to their text, as the layout's auto-sized labels do.
            const QSize hint = w->sizeHint();
            width = std::max(width, hint.width());
            height = std::max(height, hint.height());
        } else if (width == 0) {
            // Other kinds keep a declared width and fall back to the size hint only when the width
            // is 0.
            width = w->sizeHint().width();
        }
        w->setGeometry(decl.left, decl.top, width, height);
        // The hint always becomes the status tip. It becomes the tooltip only when showHint is
        // set.
        if (decl.hint) {
            w->setStatusTip(QString::fromUtf8(decl.hint));
            if (decl.showHint)
                w->setToolTip(QString::fromUtf8(decl.hint));
        }
        if (decl.color) {
            QPalette palette = w->palette();
            // QColor parses the colour name. A name it does not know gives an invalid colour.
            palette.setColor(QPalette::WindowText, QColor(QString::fromLatin1(decl.color)));
            w->setPalette(palette);
        }
        if (decl.underline) {
            QFont font;  // only the underline is set: the rest stays the window's
            font.setUnderline(true);
            w->setFont(font);
        }
        if (decl.handCursor)
            w->setCursor(Qt::PointingHandCursor);
        if (!decl.visible)
            w->setVisible(false);
        // QHash::insert replaces the entry, so a later declaration with the same name takes over
        // the map entry while both widgets stay on the page.
        map.insert(w->objectName(), w);
    }
    return map;
}

// Always throws. A name absent from the map gives "no control"; otherwise the control exists but
// is not of the wanted kind. A null owner or name still gives a readable message.
void missingControl(const ControlMap& controls, const char* owner, const char* name, const char* kind)
{
    const std::string prefix = std::string(owner ? owner : "") + ": ";
    const std::string control = name ? name : "(null)";
    if (!controls.contains(QString::fromUtf8(name)))
        throw std::logic_error(prefix + "no control \"" + control + "\"");
    throw std::logic_error(prefix + "control \"" + control + "\" is not a " + kind);
}

}  // namespace tyz
