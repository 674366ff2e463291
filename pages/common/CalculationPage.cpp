/*
 * Implements a catalogue page whose controls, lists, captions, clear steps and handler wiring all
 * come from a static PageDecl. The constructor checks the declaration, builds the controls, fills
 * the size list and only then binds the handlers. Calculation reads the mode and list selections,
 * finds the chosen size row, multiplies the parsed quantity by that row's per-unit or per-kilogram
 * factor and writes the formatted result. Subclasses change the tables, the computation or a
 * handler role through the virtual methods. Where a page may lack a declared control, the handlers
 * check the result of control() and skip that step.
 */
#include "pages/common/CalculationPage.h"

#include "pages/common/Boxes.h"
#include "pages/common/PageDeclCheck.h"
#include "platform/ControlOps.h"
#include "platform/StatusBar.h"

namespace tyz {

namespace {
QString u8(const char* text) { return QString::fromUtf8(text); }
}  // namespace

CalculationPage::CalculationPage(const PageDecl& decl, QWidget* parent) : Page(parent), m_decl(decl)
{
    // A misspelt name in the declaration fails here, when the page is built.
    checkDeclaration(decl);
    setObjectName(u8(decl.name));
    m_controls = buildControls(this, decl.controls);

    // A two-level page gets the placeholder plus one item per group, and the previously shown text
    // is written back so that filling leaves the display unchanged. A single-list page gets its
    // placeholder, if any, and one item per row.
    if (auto* list = control<ComboBox>(decl.sizeList)) {
        if (!decl.groups.empty()) {
            const QString shown = list->text();
            list->addListItem(u8(decl.placeholderItem));
            for (const SizeGroup& group : decl.groups)
                list->addListItem(u8(group.text));
            list->writeText(shown);
        } else if (!decl.table.empty()) {
            fillItems(list, decl.placeholderItem, decl.table);
        }
    }
    bindHandlers();
}

void CalculationPage::fillItems(ComboBox* list, const char* placeholder, SizeTable rows)
{
    list->clearItems();
    if (placeholder)
        list->addListItem(u8(placeholder));
    for (const SizeRow& row : rows)
        list->addListItem(u8(row.text));
}

void CalculationPage::bindHandlers()
{
    onMouseMove = [this] { ShowStatusText(); };
    if (auto* mode = control<RadioGroup>(m_decl.modeSelector))
        mode->onClick = [this] { SwitchMode(); };
    if (auto* clear = control<Button>(m_decl.clearButton))
        clear->onClick = [this] { ClearPage(); };
    if (auto* calculate = control<Button>(m_decl.calculateButton))
        calculate->onClick = [this] { CalculatePage(); };
    // The second list is refilled on the first list's change or on its click, as the declaration
    // chooses.
    if (m_decl.secondList) {
        if (auto* first = control<ComboBox>(m_decl.sizeList)) {
            auto fill = [this] { FillSecondList(); };
            if (m_decl.fillTrigger == FillTrigger::OnChange)
                first->onChange = fill;
            else
                first->onClick = fill;
        }
    }
    for (const ListChange& change : m_decl.listChanges) {
        auto* list = control<ComboBox>(change.list);
        if (!list)
            continue;
        // The declared steps first, then whatever the model already runs on that change.
        list->onChange = [this, &change, then = list->onChange] {
            runSteps(change.steps);
            if (then)
                then();
        };
    }
}

int CalculationPage::modeIndex() const
{
    auto* mode = control<RadioGroup>(m_decl.modeSelector);
    // A page without a mode selector counts as mode 0.
    return mode ? mode->itemIndex() : 0;
}

void CalculationPage::writeCaptions()
{
    const int mode = modeIndex();
    // Captions exist only for modes 0 and 1; any other index leaves the labels as they are.
    if (mode < 0 || mode > 1)
        return;
    for (int role = 0; role < 4; ++role)
        if (QWidget* label = control(m_decl.captionLabels[role]))
            WriteControlText(label, u8(m_decl.captions[mode][role]));
}

void CalculationPage::SwitchMode()
{
    auto* clear = control<Button>(m_decl.clearButton);
    // The declaration decides whether the clear button's click comes before or after the captions
    // are written.
    if (m_decl.switchOrder == SwitchOrder::ClearThenCaptions) {
        if (clear)
            ClickControl(clear);
        writeCaptions();
    } else {
        writeCaptions();
        if (clear)
            ClickControl(clear);
    }
}

void CalculationPage::ClearPage() { runSteps(m_decl.clear); }

// A step whose control is missing, or whose control is not of the kind its action needs, is
// skipped and the rest still run.
void CalculationPage::runSteps(const std::vector<ClearStep>& steps)
{
    for (const ClearStep& step : steps) {
        QWidget* target = control(step.control);
        if (!target)
            continue;
        switch (step.action) {
        case ClearAction::WriteText: WriteControlText(target, u8(step.text)); break;
        case ClearAction::SelectFirstItem:
            if (auto* list = qobject_cast<ComboBox*>(target))
                WriteSelectedIndex(list, 0);
            break;
        case ClearAction::EnableControl: WriteControlEnabled(target, true); break;
        case ClearAction::DisableControl: WriteControlEnabled(target, false); break;
        case ClearAction::ShowControl: WriteControlVisible(target, true); break;
        case ClearAction::HideControl: WriteControlVisible(target, false); break;
        case ClearAction::PressButton:
            if (auto* button = qobject_cast<Button*>(target))
                ClickControl(button);
            break;
        case ClearAction::UncheckBox:
            if (auto* box = qobject_cast<CheckBox*>(target))
                WriteCheckBoxChecked(box, false);
            break;
        case ClearAction::ClearItems:
            if (auto* list = qobject_cast<ComboBox*>(target))
                ClearListItems(list);
            break;
        }
    }
}

void CalculationPage::ShowStatusText()
{
    WriteStatusPanelText(StatusPanelByIndex(this, 0), u8(m_decl.statusText));
}

void CalculationPage::writeResult(const QString& text)
{
    if (QWidget* result = control(m_decl.resultField))
        WriteControlText(result, text);
}

void CalculationPage::writeNoSelection(const char* text) { writeResult(u8(text)); }

Extended CalculationPage::quantity() const
{
    // Bad quantity text makes ParseNumber throw EConvertError, which leaves the handler without
    // writing a result.
    return ParseNumber(ReadControlText(control(m_decl.quantityInput)));
}

QString CalculationPage::format(Extended value) const
{
    return FormatNumberToPrecision(value, m_decl.precision);
}

Extended CalculationPage::compute(Extended q, const SizeRow& row, int mode) const
{
    // In grams, mode 0 gives q × perUnit / 1000 and mode 1 gives q × perKilogram × 1000. For
    // example, q=12 and perUnit=250 give 3000, then 3. An overflowing product raises EOverflow.
    if (m_decl.tableUnit == TableUnit::Grams) {
        // The product first, then the factor of 1000: the order decides the last printed
        // digit of some results, so it is kept fixed.
        if (mode == 0)
            return ext::multiply(q, row.perUnit) / 1000.0L;
        return ext::multiply(ext::multiply(q, row.perKilogram), 1000.0L);
    }
    return ext::multiply(q, mode == 0 ? row.perUnit : row.perKilogram);
}

void CalculationPage::CalculatePage()
{
    // Two independent tests: exactly one block runs.
    const bool twoLevel = !currentGroups().empty();
    if (modeIndex() == 0)
        twoLevel ? runTwoLevelBlock(0) : runSingleListBlock(0);
    if (modeIndex() == 1)
        twoLevel ? runTwoLevelBlock(1) : runSingleListBlock(1);
}

// With a placeholder and five rows, index 0 writes the no-selection text and indices 1..5 use
// rows[0..4]. Any other index writes the no-selection text only when the declaration asks;
// otherwise the result field is left as it was.
void CalculationPage::runSingleListBlock(int mode)
{
    const int i = ReadSelectedIndex(control<ComboBox>(m_decl.sizeList));
    const SizeTable rows = currentTable();
    // Without a placeholder item the sizes start at position 0.
    const int first = m_decl.placeholderItem ? 1 : 0;
    if (first == 1 && i == 0) {
        writeNoSelection(m_decl.noSelectionText);
    } else if (i >= first && i < first + int(rows.size())) {
        writeResult(format(compute(quantity(), rows[i - first], mode)));
    } else if (m_decl.otherIndexWritesNoSelection) {
        writeNoSelection(m_decl.noSelectionText);
    }
}

void CalculationPage::runTwoLevelBlock(int mode)
{
    // Index 0 of the first list is its placeholder. The second list always keeps its placeholder
    // at 0, so its index t maps to rows[t-1]; a first index outside the groups does nothing.
    const int p = ReadSelectedIndex(control<ComboBox>(m_decl.sizeList));
    if (p == 0) {
        answerFirstPlaceholder();
        return;
    }
    const TwoLevelTable groups = currentGroups();
    if (p < 1 || p > int(groups.size()))
        return;
    const SizeTable rows = groups[p - 1].rows;
    const int t = ReadSelectedIndex(control<ComboBox>(m_decl.secondList));
    if (t == 0) {
        writeNoSelection(m_decl.secondNoSelectionText);
    } else if (t >= 1 && t <= int(rows.size())) {
        writeResult(format(compute(quantity(), rows[t - 1], mode)));
    } else if (m_decl.secondOtherWritesNoSelection) {
        writeNoSelection(m_decl.secondNoSelectionText);
    }
}

void CalculationPage::answerFirstPlaceholder()
{
    // KeepResult only runs the steps. The other replies also write the no-selection text, and
    // NoSelectionAndBox then shows the no-data warning box.
    const PlaceholderAnswer& answer = m_decl.firstPlaceholderAnswer;
    runSteps(answer.steps);
    if (answer.reply == PlaceholderReply::KeepResult)
        return;
    writeNoSelection(m_decl.noSelectionText);
    if (answer.reply == PlaceholderReply::NoSelectionAndBox)
        NoDataMessage();
}

void CalculationPage::FillSecondList()
{
    auto* second = control<ComboBox>(m_decl.secondList);
    auto* first = control<ComboBox>(m_decl.sizeList);
    if (!second || !first)
        return;
    switch (m_decl.fillPrelude) {
    case FillPrelude::None: break;
    case FillPrelude::SelectFirstItem: WriteSelectedIndex(second, 0); break;
    case FillPrelude::WritePlaceholder: WriteControlText(second, u8(m_decl.secondPlaceholder)); break;
    case FillPrelude::PressClear:
        if (auto* clear = control<Button>(m_decl.clearButton))
            ClickControl(clear);
        break;
    }
    if (m_decl.fillEmptiesResult)
        writeResult(QString());

    const int p = ReadSelectedIndex(first);
    const TwoLevelTable groups = currentGroups();
    // The group value label is written only for a real group that has a value, or for the
    // placeholder when the declaration gives a text; otherwise it keeps its old text.
    if (QWidget* value = control(m_decl.groupValueLabel)) {
        if (p >= 1 && p <= int(groups.size()) && groups[p - 1].value)
            WriteControlText(value, u8(groups[p - 1].value));
        else if (p == 0 && m_decl.groupValueNone)
            WriteControlText(value, u8(m_decl.groupValueNone));
    }
    // A real group refills the second list. The placeholder empties it down to its own placeholder
    // only when declared; otherwise the old items remain.
    if (p >= 1 && p <= int(groups.size())) {
        fillItems(second, m_decl.secondPlaceholder, groups[p - 1].rows);
    } else if (p == 0 && m_decl.fillOnFirstPlaceholder) {
        ClearListItems(second);
        AddListItem(second, u8(m_decl.secondPlaceholder));
    }
}

}  // namespace tyz
