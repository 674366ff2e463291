// Every registered page is built from its own sound declaration under that declaration's
// name, and a declaration that names a control it does not declare, or one of the wrong
// kind, fails when its page is built.

#include <gtest/gtest.h>

#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

#include "TestSupport.h"
#include "pages/common/CalculationPage.h"
#include "pages/common/ControlBuilder.h"
#include "pages/common/FormulaPage.h"
#include "pages/common/PageDeclCheck.h"
#include "shell/PageCatalogues.h"
#include "shell/PageNumbers.h"

using namespace tyz;

namespace {

TEST(PageDeclarations, EveryRegisteredPageIsBuiltFromItsOwnSoundDeclarationUnderItsName)
{
    // One set over all catalogues, so a name repeated in two different catalogues is caught too.
    QSet<QString> names;
    int pages = 0;
    for (const auto& catalogue : pageCatalogues()) {
        for (const PageEntry& entry : catalogue) {
            SCOPED_TRACE(entry.name());
            const QString name = QString::fromUtf8(entry.name());
            EXPECT_FALSE(names.contains(name)) << "listed twice";
            names.insert(name);
            // The name gives the page its number in the frame, where the shell's own pages
            // have theirs.
            int number = 0;
            // pageNumber throws for a name it cannot read, as the next test shows.
            ASSERT_NO_THROW(number = pageNumber(entry.name()));
            // A catalogue page must not take a number the shell uses for its own pages.
            EXPECT_NE(number, kStartPage);
            EXPECT_NE(number, kAdvertisingPage);

            // The page is created as a child of host and is deleted along with host at the end of
            // each iteration.
            QWidget host;
            Page* page = nullptr;
            ASSERT_NO_THROW(page = entry.create(&host));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->objectName(), name);
            // qobject_cast yields null for a page of another class. The ASSERT then stops checking
            // this entry.
            auto* calculation = qobject_cast<CalculationPage*>(page);
            ASSERT_NE(calculation, nullptr);
            ++pages;
            // The factory builds the page the entry names, not another declaration.
            EXPECT_EQ(&calculation->decl(), &entry.decl());
            EXPECT_EQ(declarationFaults(calculation->decl()), QStringList());
        }
    }
    // Counts pages that passed the cast, summed over all catalogues.
    EXPECT_EQ(pages, 50);  // every catalogue page
}

TEST(PageDeclarations, APageNumberIsTheNumberInThePagesName)
{
    EXPECT_EQ(pageNumber("abcPage4"), 4);
    EXPECT_EQ(pageNumber("abcPage58"), 58);
    // Rejected names: no digits, zero, a negative number, a trailing letter, wrong case, wrong
    // prefix, and an empty name.
    for (const char* name : {"abcPage", "abcPage0", "abcPage-3", "abcPage4a", "abcpage4", "Page4", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(pageNumber(name), std::logic_error);
    }
}

// A small sound declaration that each case below spoils in one place.
PageDecl soundDecl()
{
    // Static, so the rows outlive this call whatever .table keeps of them.
    static constexpr SizeRow kRows[] = {{"A", 1.0L, 1.0L}};
    // The fault cases index into this declaration. controls[7] is Result, clear[1] targets
    // Quantity, and listChanges[0] has a single step. Reordering these entries changes what those
    // cases spoil.
    return PageDecl{
        .name = "testPage",
        .statusText = "Текущий расчет: проба",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = "Mode", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::ComboBox, .name = "List"},
            {.kind = ControlKind::Label, .name = "InputCaption", .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Quantity", .text = "1"},
            {.kind = ControlKind::Label, .name = "InputUnit", .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "Frame"},
            {.kind = ControlKind::Label, .name = "ResultCaption", .text = "Масса:", .parent = "Frame"},
            {.kind = ControlKind::Edit, .name = "Result", .parent = "Frame"},
            {.kind = ControlKind::Label, .name = "ResultUnit", .text = "килограммы", .parent = "Frame"},
            {.kind = ControlKind::CheckBox, .name = "Keep"},
            {.kind = ControlKind::Button, .name = "Calculate"},
            {.kind = ControlKind::Button, .name = "Clear"},
        },
        .modeSelector = "Mode",
        .sizeList = "List",
        .quantityInput = "Quantity",
        .resultField = "Result",
        .clearButton = "Clear",
        .calculateButton = "Calculate",
        .captionLabels = {"InputCaption", "InputUnit", "ResultCaption", "ResultUnit"},
        .captions = {kMassByLength, kLengthByMass},
        .clear = {{ClearAction::WriteText, "List", "Не выбрано"},
                  {ClearAction::WriteText, "Quantity", "1"},
                  {ClearAction::WriteText, "Result", ""},
                  {ClearAction::EnableControl, "Calculate"},
                  {ClearAction::UncheckBox, "Keep"}},
        .listChanges = {{"List", {{ClearAction::WriteText, "Result", ""}}}},
        .table = kRows,
    };
}

TEST(PageDeclarations, TheSoundDeclarationHasNoFaultAndBuilds)
{
    // Static for the same reason as in the fault cases: the declaration outlives the page built
    // from it.
    static const PageDecl decl = soundDecl();
    EXPECT_EQ(declarationFaults(decl), QStringList());
    QWidget host;
    // The page goes to host, which deletes it at the end of the test.
    EXPECT_NO_THROW(new CalculationPage(decl, &host));
}

struct FaultCase {
    const char* what;
    // Changes one field of an otherwise sound declaration.
    std::function<void(PageDecl&)> spoil;
    // Also searched for inside the exception's message when the page is built.
    const char* fault;  // the one line expected, after "testPage: "
};

TEST(PageDeclarations, AFaultyDeclarationIsFoundAndItsPageIsNotBuilt)
{
    const FaultCase cases[] = {
        {"misspelt role", [](PageDecl& d) { d.sizeList = "Lsit"; }, "the sizeList Lsit is not a declared control"},
        {"role of the wrong kind", [](PageDecl& d) { d.resultField = "ResultCaption"; },
         "the resultField ResultCaption: label, expected edit"},
        {"mode selector not a radio group", [](PageDecl& d) { d.modeSelector = "Frame"; },
         "the modeSelector Frame: group box, expected radio group"},
        {"button role on an edit", [](PageDecl& d) { d.calculateButton = "Quantity"; },
         "the calculateButton Quantity: edit, expected button"},
        {"misspelt second list", [](PageDecl& d) { d.secondList = "List2"; },
         "the secondList List2 is not a declared control"},
        {"misspelt caption label", [](PageDecl& d) { d.captionLabels[ResultUnit] = "ResultUnti"; },
         "the result unit ResultUnti is not a declared control"},
        {"caption label not a label", [](PageDecl& d) { d.captionLabels[InputCaption] = "Quantity"; },
         "the input caption Quantity: edit, expected label"},
        {"caption text missing", [](PageDecl& d) { d.captions[1][InputUnit] = nullptr; },
         "the input unit label InputUnit has no text for one of the modes"},
        {"misspelt clear step", [](PageDecl& d) { d.clear[1].control = "Qunatity"; },
         "the clear step's control Qunatity is not a declared control"},
        {"select-first on an edit", [](PageDecl& d) { d.clear.push_back({ClearAction::SelectFirstItem, "Quantity"}); },
         "the clear step's control Quantity: edit, expected list"},
        {"press on a label", [](PageDecl& d) { d.clear.push_back({ClearAction::PressButton, "InputUnit"}); },
         "the clear step's control InputUnit: label, expected button"},
        {"untick a button", [](PageDecl& d) { d.clear.push_back({ClearAction::UncheckBox, "Clear"}); },
         "the clear step's control Clear: button, expected check box"},
        {"write into a group box", [](PageDecl& d) { d.clear.push_back({ClearAction::WriteText, "Frame", ""}); },
         "the clear step's control Frame: group box, expected edit or list or label"},
        {"hide an unknown control", [](PageDecl& d) { d.clear.push_back({ClearAction::HideControl, "Label245"}); },
         "the clear step's control Label245 is not a declared control"},
        {"misspelt changing list", [](PageDecl& d) { d.listChanges[0].list = "Lst"; },
         "the changing list Lst is not a declared control"},
        {"changing list not a list", [](PageDecl& d) { d.listChanges[0].list = "Quantity"; },
         "the changing list Quantity: edit, expected list"},
        {"misspelt list-change step", [](PageDecl& d) { d.listChanges[0].steps[0].control = "Rseult"; },
         "the list change step's control Rseult is not a declared control"},
        {"unknown parent", [](PageDecl& d) { d.controls[7].parent = "Frame2"; },
         "the parent Frame2 of Result is not declared before it"},
        {"parent after its child",
         [](PageDecl& d) { d.controls.insert(d.controls.begin(), {.kind = ControlKind::Label, .name = "Early", .parent = "Frame"}); },
         "the parent Frame of Early is not declared before it"},
        {"parent not a group box", [](PageDecl& d) { d.controls[7].parent = "Mode"; },
         "the parent Mode of Result: radio group, expected group box"},
        {"misspelt group value label", [](PageDecl& d) { d.groupValueLabel = "Label231"; },
         "the groupValueLabel Label231 is not a declared control"},
        {"a name twice", [](PageDecl& d) { d.controls.push_back({.kind = ControlKind::Edit, .name = "Quantity"}); },
         "Quantity is declared twice"},
        {"groups without a second list",
         [](PageDecl& d) {
             // The same static storage as in soundDecl, so the rows and groups outlive this
             // lambda.
             static constexpr SizeRow kRows[] = {{"A", 1.0L, 1.0L}};
             static constexpr SizeGroup kGroups[] = {{"G", kRows}};
             // Sets groups while secondList is left unset, which is the fault expected.
             d.groups = kGroups;
         },
         "a two-level table needs both lists"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case keeps its declaration alive beyond the page, as static declarations are.
        auto decl = std::make_unique<PageDecl>(soundDecl());
        c.spoil(*decl);
        // Exactly one fault, prefixed with the declaration's name and a colon.
        EXPECT_EQ(declarationFaults(*decl), QStringList({QStringLiteral("testPage: ") + QString::fromUtf8(c.fault)}));
        QWidget host;
        try {
            // If the constructor does not throw, host still deletes the page and the failure is
            // recorded.
            new CalculationPage(*decl, &host);
            ADD_FAILURE() << "the page was built";
        } catch (const std::logic_error& e) {
            // The thrown message contains the same fault text that declarationFaults reports.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Returns the quantity as it is. It only gives the output entries a formula to point at.
Extended anyFormula(const FormulaInputs& in) { return in.quantity(); }

TEST(PageDeclarations, AFormulaPageNamesItsGradeListAndOutputFields)
{
    // The page is built in a host that deletes it as the lambda returns. Only whether construction
    // throws matters here.
    const auto build = [](FormulaPageDecl* decl) {
        QWidget host;
        new FormulaPage(*decl, &host);
    };
    // outputs holds two lists of one entry each, both writing to Result.
    auto sound = std::make_unique<FormulaPageDecl>(FormulaPageDecl{
        .page = soundDecl(),
        .density = 8.5L,
        .outputs = {{{{.field = "Result", .formula = anyFormula}}, {{.field = "Result", .formula = anyFormula}}}},
    });
    EXPECT_NO_THROW(build(sound.get()));

    // Each variant copies the sound declaration and spoils a single field.
    auto misspelt = std::make_unique<FormulaPageDecl>(*sound);
    misspelt->outputs[1][0].field = "Reslt";
    EXPECT_THROW(build(misspelt.get()), std::logic_error);

    auto wrongKind = std::make_unique<FormulaPageDecl>(*sound);
    // Quantity is an edit, so the message names the role, the edit and the list kind it expected.
    wrongKind->gradeList = "Quantity";
    try {
        build(wrongKind.get());
        ADD_FAILURE() << "the page was built";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("the gradeList Quantity: edit, expected list"), std::string::npos) << e.what();
    }
}

TEST(PageDeclarations, ControlsWithAnUnknownParentAreNotBuilt)
{
    QWidget page;
    // Result names a parent that is misspelt, so buildControls throws instead of building it.
    const std::vector<ControlDecl> controls = {
        {.kind = ControlKind::GroupBox, .name = "Frame"},
        {.kind = ControlKind::Edit, .name = "Result", .parent = "Frmae"},
    };
    EXPECT_THROW(buildControls(&page, controls), std::logic_error);
}

}  // namespace
