/*
 * Builds the navigator's contents from a static table. Each BarDecl becomes a tab sheet holding a
 * ButtonBar, each GroupDecl becomes one ButtonList added to that bar as a group, and each ItemDecl
 * becomes one list item. Object names come from the table's numbers: a group with list 17 yields
 * abcButtonList17 and abcButtonPage17, and an item with page 24 names abcPage24. buildNavigator
 * walks the table once, in order, and every list gets the same click handler.
 */
#include "shell/NavigatorLayout.h"

#include "platform/Fonts.h"

#include "shell/ButtonBar.h"

#include <QTabWidget>
#include <vector>

namespace tyz {

namespace {

using Options = ButtonList::Options;
// These lists can give and take items and wrap their captions; kMovableKept differs from kMovable
// only by adding KeepSelected.
constexpr Options kMovable = ButtonList::AllowDrag | ButtonList::AcceptItems | ButtonList::WordWrap;
constexpr Options kMovableKept = kMovable | ButtonList::KeepSelected;
// The power cable list lets its items be dragged away but takes none in.
constexpr Options kCables = ButtonList::AllowDrag | ButtonList::KeepSelected | ButtonList::WordWrap;

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOrange(255, 104, 0);
const QColor kAmber(255, 200, 0);
const QColor kGold(255, 152, 0);

// One list entry: the caption it shows and the number of the page it names, which becomes the
// object name abcPageN.
struct ItemDecl {
    const char* caption;
    int page;
};

// One group of a bar; each list number appears only once across the whole table, so every list and
// group button gets its own object name.
struct GroupDecl {
    const char* caption;
    int list;  // abcButtonListN; its group button is abcButtonPageN
    Options options;
    ButtonListLook look;
    std::vector<ItemDecl> items;
};

// One tab sheet: its object name and tab caption, the bar's object name and its geometry inside
// the sheet, and settings handed straight to the bar around the adding of its groups.
struct BarDecl {
    const char* sheet;
    const char* caption;
    const char* bar;
    QRect place;
    int openGroup;
    int animationSteps;
    bool showFocus;
    std::vector<GroupDecl> groups;
};

const ButtonListLook kRedYellow{kRed, true, kYellow, false};
const ButtonListLook kYellowRed{kYellow, true, kRed, false};

const std::vector<BarDecl>& bars()
{
    // The table is built on the first call and kept for the rest of the program; callers get a
    // reference, not a copy.
    static const std::vector<BarDecl> decls = {
        {"TabSheet1", "Металлоизделия", "abcButtonBar1", QRect(8, 4, 160, 405), 11, 10, true, {
            {"Балка", 1, kMovableKept, kRedYellow, {
                {"Двутавры стальные горячекатанные", 4},
                {"Двутавры стальные горячекатанные с паралельными гранями полок", 5},
                {"Двутавры дополнительной серии (Д)", 1},
                {"Балки двутавровые стальные специальные", 2},
                {"СТО АСЧМ 20-93", 3},
            }},
            {"Лист", 2, kMovable, {kOrange, true, kOrange, true}, {
                {"Ромбочное рифление", 9},
                {"Чечевичное рифление", 29},
            }},
            {"Рельсы", 4, kMovable, {kAmber, true, {}, false}, {
                {"Железнодорожный", 32},
                {"Крановые", 33},
            }},
            {"Труба", 5, kMovable, {kAmber, true, {}, false}, {
                {"Водогазопроводные", 34},
                {"Стальные бесшовные", 35},
                {"Электросварные со спиральным швом", 36},
                {"Электросварные прямошовные", 37},
                {"Чугунные", 38},
            }},
            {"Уголок", 6, kMovable, {kGold, true, {}, false}, {
                {"Равнополочные", 18},
                {"Неравнополочные", 22},
                {"Гнутый равнополочный", 23},
            }},
            {"Швеллер", 7, kMovable, {kGold, true, {}, false}, {
                {"С уклоном внутренних граней полок", 13},
                {"С паралельными гранями полок", 15},
                {"Специальные для автомобилестроения", 16},
                {"Специальные для вогоностроения", 17},
            }},
            {"Арматура", 8, kMovable, {kGold, true, {}, false}, {
                {"Арматура", 11},
            }},
            {"Шары", 10, kMovable, {kRed, true, kYellow, true}, {
                {"Шары", 6},
            }},
            {"Гвозди", 14, kMovableKept, kRedYellow, {
                {"Гвозди строительные", 28},
            }},
            {"Жесть", 15, kMovableKept, kRedYellow, {
                {"Жесть в листах", 27},
            }},
            {"Профильные трубы", 11, kMovable, kRedYellow, {
                {"Трубы стальные квадратные", 42},
            }},
            {"Гайка", 23, kMovable, {kYellow, false, kRed, false}, {
                {"Гайка стальная с крупным шагом резьбы", 49},
            }},
        }},
        {"TabSheet2", "Металлопрокат", "abcButtonBar2", QRect(8, 8, 160, 401), 0, 8, false, {
            {"Круг", 17, kMovableKept, kYellowRed, {
                {"Круг (ГОСТ 2590-88)", 24},
            }},
            {"Пруток", 13, kMovableKept, kYellowRed, {
                {"Круглый", 31},
                {"Квадратный", 30},
            }},
            {"Квадрат", 3, kMovableKept, kYellowRed, {
                {"Квадрат обыкновенный", 25},
                {"Квадрат калиброванный", 26},
            }},
            {"Полоса", 12, kMovableKept, kYellowRed, {
                {"Полоса", 8},
            }},
            {"Лента стальная", 9, kMovableKept, kYellowRed, {
                {"Лента стальная горячекатанная ", 39},
            }},
            {"Шестигранник", 18, kMovableKept, kYellowRed, {
                {"Шестигранник", 7},
            }},
        }},
        {"TabSheet3", "Цветной металлопрокат", "abcButtonBar3", QRect(8, 8, 160, 401), 0, 8, false, {
            {"Круг", 16, kMovableKept, kYellowRed, {
                {"Круг медный", 45},
                {"Круг латунный", 46},
            }},
            {"Проволока", 19, kMovableKept, kYellowRed, {
                {"Проволока латунная", 40},
                {"Проволока константановая", 47},
                {"Проволока из сплавов (в ассортименте)", 48},
                {"Проволока из оловянно- цинковой бронзы", 52},
                {"Проволока из кремнемарганцевой бронзы", 53},
                {"Проволока из берилливой бронзы", 54},
                {"Термоэлектродная проволока из меди и сплава копель", 55},
                {"Проволока нейзильберовая", 56},
            }},
            {"Квадрат", 20, kMovableKept, kYellowRed, {
                {"Квадрат латунный", 43},
            }},
            {"Полоса", 21, kMovableKept, kYellowRed, {
                {"Листы и полосы медные", 44},
            }},
            {"Гайка", 24, kMovable, {kYellow, true, kRed, true}, {
                {"Гайка из латуни с крупным шагом резьбы", 50},
            }},
        }},
        {"TabSheet4", "Силовые кабели", "abcButtonBar4", QRect(8, 8, 160, 401), 0, 8, false, {
            {"Силовые кабели", 22, kCables, kYellowRed, {
                {"Алюминиевый силовой кабель", 58},
                {"Медный силовой кабель", 57},
            }},
        }},
    };
    return decls;
}

// Every list font is built with the same size, 11; only the family differs.
QFont listFont(const char* family) { return installedPixelFont(family, 11); }

}  // namespace

void buildNavigator(QTabWidget* tabs, const ClickItemHandler& onClickItem)
{
    // Tabs are appended in table order, so their captions run as the table lists them.
    for (const BarDecl& decl : bars()) {
        auto* sheet = new QWidget;
        // Object names are ASCII and are read as Latin-1, while captions are Cyrillic UTF-8
        // literals and are read as UTF-8.
        sheet->setObjectName(QString::fromLatin1(decl.sheet));
        tabs->addTab(sheet, QString::fromUtf8(decl.caption));

        // The bar is a child of the sheet and is placed by fixed geometry from the table rather
        // than by a layout.
        auto* bar = new ButtonBar(sheet);
        bar->setObjectName(QString::fromLatin1(decl.bar));
        bar->setGeometry(decl.place);
        bar->setAnimationSteps(decl.animationSteps);
        bar->setShowFocus(decl.showFocus);
        for (const GroupDecl& group : decl.groups) {
            auto* list = new ButtonList;
            list->setObjectName(QStringLiteral("abcButtonList%1").arg(group.list));
            // The first list is drawn in the window's face; the others in the classic one,
            // which sets its lines at its height.
            const bool classic = group.list != 1;
            // For example, list 2 is classic, so it gets MS Sans Serif and kMovable with
            // FontHeightLines added; only list 1 keeps Tahoma and its options unchanged.
            list->setFont(listFont(classic ? "MS Sans Serif" : "Tahoma"));
            list->setOptions(classic ? group.options | ButtonList::FontHeightLines : group.options);
            list->setLook(group.look);
            for (const ItemDecl& item : group.items)
                list->addItem(QString::fromUtf8(item.caption), QStringLiteral("abcPage%1").arg(item.page));
            // Each list holds its own copy of the handler, so the caller's function object need
            // not outlive this call.
            list->onClickItem = onClickItem;
            bar->addGroup(QStringLiteral("abcButtonPage%1").arg(group.list), QString::fromUtf8(group.caption), list);
        }
        // The open group is chosen only once the bar holds all of its groups.
        bar->setOpenGroup(decl.openGroup, false);
    }
    // Index 0 is the control's first tab, which is the table's first sheet when the control
    // started out empty.
    tabs->setCurrentIndex(0);
}

}  // namespace tyz
