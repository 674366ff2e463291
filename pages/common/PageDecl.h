#pragma once
// A page as data: its controls with names, places and texts, the roles those controls
// play in a calculation, and its size table. CalculationPage brings such a declaration to
// life; a page with behaviour of its own adds only that, as a subclass.

#include <array>
#include <vector>

#include "pages/common/SizeTable.h"

namespace tyz {

enum class ControlKind { Label, Edit, ComboBox, Button, RadioGroup, GroupBox, CheckBox, SpeedButton, Bevel };

struct ControlDecl {
    ControlKind kind;
    const char* name;
    int left = 0;
    int top = 0;
    int width = 0;   // 0: the kind's natural width (labels size themselves to their text)
    int height = 0;  // 0: the kind's standard height
    const char* text = "";          // caption, or an edit's or list's start text
    const char* parent = nullptr;   // a group box declared earlier; nullptr: the page
    std::vector<const char*> items = {};  // radio items; a list's items when not from the table
    bool readOnly = false;
    bool visible = true;
    const char* hint = nullptr;     // the long hint shown in the status line
    bool showHint = false;          // the hint also shows as a tooltip
    // A control that stands out: its text colour (a colour name, nullptr: the window's),
    // an underlined text, the hand cursor of a clickable text.
    const char* color = nullptr;
    bool underline = false;
    bool handCursor = false;
};

// The four caption labels of a page, in this order.
enum CaptionRole { InputCaption, InputUnit, ResultCaption, ResultUnit };
using CaptionTexts = std::array<const char*, 4>;

enum class SwitchOrder { CaptionsThenClear, ClearThenCaptions };

// One step of a page's clear (or of a list's change), in the page's own order.
enum class ClearAction {
    WriteText,        // write `text` into the control (a list then has no selection)
    SelectFirstItem,  // select a list's item 0
    EnableControl,
    DisableControl,
    ShowControl,
    HideControl,
    PressButton,      // run a button's click at once, as if the user had clicked it
    UncheckBox,       // untick a check box
    ClearItems,       // empty a list of its items; the text it shows stays
};
struct ClearStep {
    ClearAction action;
    const char* control;
    const char* text = "";
};

// What a change of a list (a pick or typed text) does beside the model's own handling:
// e.g. a new size starts the input over. On a first list whose change fills the second
// list, these steps run before the fill.
struct ListChange {
    const char* list;
    std::vector<ClearStep> steps;
};

// What calculating answers while a two-level page's first list stands at its placeholder,
// after the answer's steps have run.
enum class PlaceholderReply {
    KeepResult,         // nothing more: an earlier result stays
    NoSelection,        // the result field says noSelectionText
    NoSelectionAndBox,  // that, then the warning box tells the user there is nothing to calculate
};
struct PlaceholderAnswer {
    std::vector<ClearStep> steps = {};  // first, in their order: e.g. the second list back to item 0
    PlaceholderReply reply = PlaceholderReply::KeepResult;
};

// What the table's coefficients count in.
enum class TableUnit {
    Kilograms,  // kilograms per unit and units per kilogram
    Grams,      // grams per piece and pieces per gram: results are scaled by 1000
};

// What a first list's change does to the second list before refilling it.
enum class FillTrigger { OnChange, OnClick };
enum class FillPrelude { None, SelectFirstItem, WritePlaceholder, PressClear };

struct PageDecl {
    const char* name;        // abcPageN
    const char* statusText;  // "Текущий расчет: ..."
    std::vector<ControlDecl> controls;  // in tab order

    // Roles (control names).
    const char* modeSelector = nullptr;
    const char* sizeList = nullptr;     // the (first) size list
    const char* secondList = nullptr;   // two-level pages
    const char* quantityInput = nullptr;
    const char* resultField = nullptr;
    const char* clearButton = nullptr;
    const char* calculateButton = nullptr;
    std::array<const char*, 4> captionLabels = {};     // by CaptionRole; nullptr where absent
    std::array<CaptionTexts, 2> captions = {};         // by mode
    SwitchOrder switchOrder = SwitchOrder::CaptionsThenClear;
    std::vector<ClearStep> clear;
    std::vector<ListChange> listChanges = {};

    // Single-list pages.
    SizeTable table = {};
    const char* placeholderItem = "Не выбрано";  // item 0 of the size list; nullptr: none, sizes from 0
    const char* noSelectionText = "Нет выбора";  // written for index 0 (two-level: by the placeholder answer)
    bool otherIndexWritesNoSelection = true;      // index -1 or beyond the table

    // Two-level pages.
    TwoLevelTable groups = {};
    FillTrigger fillTrigger = FillTrigger::OnChange;
    FillPrelude fillPrelude = FillPrelude::SelectFirstItem;
    const char* secondPlaceholder = "Нет выбора";     // item 0 of a filled second list
    const char* secondNoSelectionText = "Нет выбора"; // written for second index 0
    bool secondOtherWritesNoSelection = false;        // second index -1 or beyond the row
    bool fillOnFirstPlaceholder = false;  // first index 0 leaves only the placeholder item
    bool fillEmptiesResult = false;
    PlaceholderAnswer firstPlaceholderAnswer = {};  // calculating with first index 0
    // The label that shows the chosen first item's own value (SizeGroup::value); a first
    // item without a value leaves it as it is. groupValueNone: the text written when the
    // first list's placeholder is chosen; nullptr: the label is left as it is.
    const char* groupValueLabel = nullptr;
    const char* groupValueNone = nullptr;

    int precision = 15;
    TableUnit tableUnit = TableUnit::Kilograms;
};

// The names of the controls of a page with one list, a quantity and a result frame, in tab
// order. Pages of one family share such a layout and differ only in these names.
struct SingleListNames {
    const char* page;
    const char* statusText;
    const char* modeSelector;
    const char* listCaption;
    const char* list;
    const char* inputCaption;
    const char* quantityInput;
    const char* inputUnit;
    const char* resultGroup;
    const char* resultCaption;
    const char* resultField;
    const char* resultUnit;
    const char* calculateButton;
    const char* clearButton;
};

// The declaration with its roles taken from the names: mode selector, size list, quantity,
// result, the two buttons and the four caption labels.
inline PageDecl withRoles(const SingleListNames& n, PageDecl decl)
{
    decl.modeSelector = n.modeSelector;
    decl.sizeList = n.list;
    decl.quantityInput = n.quantityInput;
    decl.resultField = n.resultField;
    decl.clearButton = n.clearButton;
    decl.calculateButton = n.calculateButton;
    decl.captionLabels = {n.inputCaption, n.inputUnit, n.resultCaption, n.resultUnit};
    return decl;
}

// The caption sets of length pages, by mode.
inline constexpr CaptionTexts kMassByLength = {"Длина:", "метры", "Масса:", "килограммы"};
inline constexpr CaptionTexts kLengthByMass = {"Масса:", "килограммы", "Длина:", "метры"};

}  // namespace tyz
