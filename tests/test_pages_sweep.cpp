// Every size of every page that computes from a table (every calculation page but the
// formula pages), in both modes, through the real controls: a complete choice always answers,
// with no error box, and on the pages with no behaviour of their own the answer for a
// quantity of one is the stored value. The formula pages compute from a dimension instead:
// every listed size of every wire page is computed in tests/test_pages_wires.cpp
// (EveryListedSizeComputesWithComma), the bar and sheet pages' worked examples in
// tests/test_pages_bars.cpp.

#include <gtest/gtest.h>

#include <typeinfo>

#include "PageTestSupport.h"
#include "pages/common/CalculationPage.h"
#include "pages/common/FormulaPage.h"
#include "numbers/NumberText.h"
#include "shell/AnimationFrame.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;
using namespace tyz;

namespace {

class Sweep : public PageTest {};

QString expectedText(Extended coefficient, TableUnit unit, int mode)
{
    if (std::isnan(coefficient))
        return QString();
    if (unit == TableUnit::Grams)
        return FormatNumber(mode == 0 ? 1.0L * coefficient / 1000.0L : 1.0L * coefficient * 1000.0L);
    return FormatNumber(1.0L * coefficient);
}

TEST_F(Sweep, EverySizeOfEveryTablePageAnswersInBothModes)
{
    int pagesSwept = 0;
    int calculations = 0;
    for (QWidget* widget : form->pageFrame()->pages()) {
        // Shown as the user shows it, which builds a catalogue page's controls.
        PageDriver p(form.get(), widget->objectName().toUtf8().constData());
        auto* page = qobject_cast<CalculationPage*>(p.page());
        // Pages that compute from a dimension have no stored values (see the note above).
        if (!page || qobject_cast<FormulaPage*>(page))
            continue;
        const PageDecl& decl = page->decl();
        if (!decl.calculateButton || !decl.sizeList)
            continue;
        ++pagesSwept;
        const bool plain = typeid(*page) == typeid(CalculationPage);
        const int modes = decl.modeSelector ? 2 : 1;
        for (int mode = 0; mode < modes; ++mode) {
            if (decl.modeSelector)
                p.mode(decl.modeSelector, mode);
            const int firstCount = int(p.items(decl.sizeList).size());
            // A list without a placeholder item holds its sizes from position 0.
            const int offset = decl.secondList || decl.placeholderItem ? 1 : 0;
            for (int first = offset; first < firstCount; ++first) {
                p.pick(decl.sizeList, first);
                const int secondCount = decl.secondList ? int(p.items(decl.secondList).size()) : 2;
                for (int second = 1; second < secondCount; ++second) {
                    if (decl.secondList)
                        p.pick(decl.secondList, second);
                    p.type(decl.quantityInput, QStringLiteral("1"));
                    p.type(decl.resultField, QString());
                    const int boxesBefore = boxes.count();
                    p.press(decl.calculateButton);
                    ++calculations;
                    const QString result = p.text(decl.resultField);
                    const auto where = [&] {
                        return std::string(decl.name) + " mode " + std::to_string(mode) + " item " +
                               std::to_string(first) + "/" + std::to_string(second);
                    };
                    // No error box ever; the warning box only where the page holds no value.
                    for (int b = boxesBefore; b < boxes.count(); ++b)
                        EXPECT_EQ(boxes.boxes[b].icon, BoxIcon::Warning) << where();
                    if (boxes.count() == boxesBefore)
                        EXPECT_FALSE(result.isEmpty()) << where();
                    if (plain) {
                        const SizeRow& row = decl.secondList ? decl.groups[first - 1].rows[second - 1]
                                                             : decl.table[first - offset];
                        EXPECT_EQ(result, expectedText(mode == 0 ? row.perUnit : row.perKilogram, decl.tableUnit, mode))
                            << where();
                    }
                }
            }
        }
    }
    EXPECT_EQ(pagesSwept, 38);  // every page that computes from a table
    // Every row of every table, in both modes where the page has them.
    EXPECT_EQ(calculations, 8455) << calculations;
}

}  // namespace
