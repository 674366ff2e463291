#pragma once
// Helpers shared by the page tests: the fixture with the main window, the layout check by
// control names, radio items, the tab order and the run of two-list calculations.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

#include "TestSupport.h"

class QWidget;
class TForm5;

namespace testing_support {

struct SingleListControls;
struct PageRoleNames;

// A quantity that fails: under this decimal separator and in this mode, the box's text.
struct QuantityErrorCase {
    char separator;
    int mode;
    const char* quantity;
    const char* message;
};

// The main window, a point as decimal separator and a recorder that answers every box.
class PageTest : public ::testing::Test {
protected:
    PageTest();
    ~PageTest() override;
    void SetUp() override;

    // With a result on the page: each text, typed as the quantity and calculated, shows the
    // invalid-number error box and leaves the result as it stood.
    void expectBadQuantitiesKeepTheResult(PageDriver& p, const SingleListControls& controls,
                                          std::initializer_list<const char*> texts);

    // For each case, on the page shown afresh under the case's separator: the mode, a result
    // that showResult brings, then the quantity typed and calculated shows one box with the
    // case's text and leaves the result as it stood.
    void runQuantityErrorCases(const PageRoleNames& page, const std::function<void(PageDriver&)>& showResult,
                               std::initializer_list<QuantityErrorCase> cases);

    std::unique_ptr<TForm5> form;
    SeparatorScope separator{u'.'};
    BoxRecorder boxes;
};

// ------------------------------------------------------------------ layout

// One control as the page should show it. A width or height of -1 is not checked (labels
// size themselves to their text); a parent of nullptr means the page itself.
struct ControlExpectation {
    ControlExpectation(const char* name, const char* qtClass, int left, int top, int width, const char* text,
                       const char* parent = nullptr);
    ControlExpectation(const char* name, const char* qtClass, int left, int top, int width, int height,
                       const char* text, const char* parent = nullptr);

    const char* name;
    const char* qtClass;
    int left, top, width, height;
    const char* text;  // as ReadControlText reads it
    const char* parent;
};

// What expectLayout checks besides each control's class, position, size and text.
struct LayoutChecks {
    bool parents = true;        // each control's parent widget
    bool writableEdits = true;  // no line edit among the controls is read-only
};

void expectLayout(QWidget* page, std::initializer_list<ControlExpectation> controls);
void expectLayout(QWidget* page, LayoutChecks checks, std::initializer_list<ControlExpectation> controls);

// ------------------------------------------------------------------ radio items and tab order

// The captions of a radio group's items, in order; empty when the page has no such group.
QStringList radioItems(QWidget* page, const char* group);
// The position of the group's checked item; -1: none is checked.
int checkedRadioItem(QWidget* page, const char* group);
// The group as a fresh page shows it: these items, the first of them checked.
void expectFreshRadioGroup(QWidget* page, const char* group, const QStringList& items);

// The named controls of the page in the order the Tab key visits them.
QStringList tabOrder(QWidget* page, const QStringList& names);

// ------------------------------------------------------------------ texts and calculations

// Four caption labels: input caption, input unit, result caption, result unit; nullptr
// where the page has no such label (its text is then not checked).
using CaptionLabels = std::array<const char*, 4>;
void expectCaptions(const PageDriver& p, const CaptionLabels& labels, const std::array<const char*, 4>& texts);

// Shows the page and moves the mouse over it: the status line then shows the page's text.
void expectStatusOnMouseMove(TForm5* form, const char* page, const char* status);

struct TwoLevelControls;

// The controls a page plays the model's roles with, by name, and its status text. A page's
// tests keep one of these and draw the controls of each helper from it.
struct PageRoleNames {
    const char* page;
    const char* status;
    const char* mode;
    const char* list;    // the (first) list
    const char* second;  // nullptr: one list
    const char* quantity;
    const char* result;
    const char* calculate;
    const char* clear;
    CaptionLabels captionLabels;

    SingleListControls singleList() const;
    TwoLevelControls twoLevel() const;
};

// How a case writes its quantity and result: as they are typed and shown, or with the point
// whatever the decimal separator, to be typed and read with the separator in force. List
// texts are picked as written.
enum class CaseTexts { AsShown, WithPoint };

// A page that computes from an item of one list.
struct SingleListControls {
    const char* mode;
    const char* list;
    const char* quantity;
    const char* calculate;
    const char* result;
};

struct SingleListCase {
    int mode;
    int item;  // position of the item to pick
    const char* quantity;
    const char* result;
};

// For each case: the mode, the pick, the quantity typed, calculate; then the result's text.
void runSingleListCases(PageDriver& p, const SingleListControls& controls, std::initializer_list<SingleListCase> cases,
                        CaseTexts texts = CaseTexts::AsShown);

// A page that computes from an item of each of two lists.
struct TwoLevelControls {
    const char* mode;
    const char* first;
    const char* second;
    const char* quantity;
    const char* calculate;
    const char* result;
};

struct TwoLevelCase {
    int mode;
    const char* first;   // item texts to pick
    const char* second;
    const char* quantity;
    const char* result;
};

inline SingleListControls PageRoleNames::singleList() const { return {mode, list, quantity, calculate, result}; }
inline TwoLevelControls PageRoleNames::twoLevel() const { return {mode, list, second, quantity, calculate, result}; }

// For each case: the mode, the picks, the quantity typed, calculate; then the result's text.
void runTwoLevelCases(PageDriver& p, const TwoLevelControls& controls, std::initializer_list<TwoLevelCase> cases,
                      CaseTexts texts = CaseTexts::AsShown);

// A page that computes from the number in its size list and a density.
struct FormulaControls {
    const char* mode;
    const char* grades;  // nullptr: the page has one density
    const char* list;
    const char* quantity;
    const char* calculate;
    const char* result;
    const char* area = nullptr;  // the second field some pages write
};

// A formula page's controls by role, its status text, its clear button, and the prompts its
// clear writes back into the lists. A page's tests keep one of these.
struct FormulaPageRoles {
    const char* page;
    const char* status;
    FormulaControls controls;
    const char* clear;
    const char* gradePrompt;  // nullptr without a grade list
    const char* sizePrompt;
};

struct FormulaCase {
    int mode;
    int grade;         // position to pick; -1: leave the grade list as it stands
    const char* size;  // picked when it is an item, typed otherwise
    const char* quantity;
    const char* result;
    const char* area = nullptr;  // expected in the second field, when the page has one
};

// For each case: the mode, the grade, the size, the quantity typed, calculate; then the
// texts of the result (and of the area field). No box may be shown.
void runFormulaCases(PageDriver& p, const FormulaControls& controls, std::initializer_list<FormulaCase> cases);

}  // namespace testing_support
