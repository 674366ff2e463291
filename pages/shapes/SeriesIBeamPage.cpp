// I-beams of the industry standard in five series. The page is the ordinary single-list
// page with a series selector: the chosen series supplies the size list, the coefficients
// and the status text.

#include <QString>

#include "pages/common/CalculationPage.h"
#include "pages/shapes/ShapesPages.h"
#include "platform/ControlOps.h"
#include "platform/StatusBar.h"

namespace tyz {

namespace {
// List order is the order shown, not sorted by number: the sizes marked А come after 60Б2. Each
// row gives kilograms per metre and metres per kilogram, as 21.3 and 0.04695 for 20Б1.
constexpr SizeRow kNormalSeries[] = {
    {"20Б1", 21.3L, 0.04695L},
    {"25Б1", 25.7L, 0.03891L},
    {"25Б2", 29.6L, 0.03378L},
    {"30Б1", 32.0L, 0.03125L},
    {"30Б2", 46.78L, 0.02138L},
    {"35Б1", 41.4L, 0.02415L},
    {"35Б2", 49.6L, 0.02016L},
    {"40Б1", 56.6L, 0.01767L},
    {"40Б2", 66.0L, 0.01515L},
    {"45Б1", 66.2L, 0.01511L},
    {"45Б2", 76.0L, 0.01316L},
    {"50Б1", 72.5L, 0.01379L},
    {"50Б2", 79.5L, 0.01258L},
    {"55Б1", 89.0L, 0.01124L},
    {"55Б2", 97.9L, 0.01021L},
    {"60Б1", 94.6L, 0.01057L},
    {"60Б2", 105.531L, 0.00948L},
    {"31Б1А", 38.9L, 0.02571L},
    {"31Б2А", 44.8L, 0.02232L},
    {"31Б3А", 52.5L, 0.01905L},
    {"36Б1А", 45.1L, 0.02217L},
    {"36Б2А", 50.7L, 0.01972L},
    {"36Б3А", 56.8L, 0.01761L},
    {"41Б1А", 53.7L, 0.01862L},
    {"41Б2А", 59.8L, 0.01672L},
    {"46Б1А", 74.5L, 0.01342L},
    {"46Б2А", 82.2L, 0.01217L},
    {"61Б1А", 102.5L, 0.00976L},
    {"61Б2А", 114.3L, 0.00875L},
};
// Wide-flange series, selector index 1; the sizes marked С come after the 50Ш sizes.
constexpr SizeRow kWideFlangeSeries[] = {
    {"20Ш1", 30.6L, 0.03268L},
    {"25Ш1", 44.1L, 0.02268L},
    {"30Ш1", 56.8L, 0.01761L},
    {"30Ш2", 68.6L, 0.01458L},
    {"35Ш1", 65.3L, 0.01531L},
    {"35Ш2", 79.7L, 0.01255L},
    {"40Ш1", 88.6L, 0.01129L},
    {"40Ш2", 106.7L, 0.00937L},
    {"45Ш1", 123.5L, 0.0081L},
    {"50Ш1", 114.2L, 0.00876L},
    {"50Ш2", 138.4L, 0.00723L},
    {"50Ш3", 156.1L, 0.00641L},
    {"50Ш4", 173.38L, 0.00577L},
    {"30Ш2С", 65.4L, 0.01529L},
    {"50Ш2С", 128.0L, 0.00781L},
};
// Medium-flange series, selector index 2, with four sizes.
constexpr SizeRow kMediumFlangeSeries[] = {
    {"20Д1А", 26.7L, 0.03745L},
    {"20Д2А", 31.5L, 0.03175L},
    {"25Д2А", 32.9L, 0.0304L},
    {"25Д3А", 38.8L, 0.02577L},
};
// Narrow-flange series, selector index 3.
constexpr SizeRow kNarrowFlangeSeries[] = {
    {"31У3А", 28.5L, 0.03509L},
    {"31У4А", 32.9L, 0.0304L},
    {"36У1А", 32.9L, 0.0304L},
    {"36У2А", 39.2L, 0.02551L},
    {"41У1А", 50.29L, 0.01988L},
    {"41У2А", 46.5L, 0.02151L},
    {"46У3А", 68.8L, 0.01453L},
    {"61У1А", 82.7L, 0.01209L},
    {"61У2А", 93.1L, 0.01074L},
};
// Column series, selector index 4; the sizes with letter suffixes come after the plain run from
// 20К1 to 40К5.
constexpr SizeRow kColumnSeries[] = {
    {"20К1", 41.4L, 0.02415L},
    {"20К2", 49.9L, 0.02004L},
    {"25К1", 62.6L, 0.01597L},
    {"25К2", 72.4L, 0.01381L},
    {"25К3", 80.2L, 0.01247L},
    {"30К1", 87.0L, 0.01149L},
    {"30К2", 94.0L, 0.01064L},
    {"30К3", 105.8L, 0.00945L},
    {"30К4", 105.8L, 0.00945L},
    {"35К1", 109.1L, 0.00917L},
    {"35К2", 136.5L, 0.00733L},
    {"40К1", 146.6L, 0.00682L},
    {"40К2", 171.7L, 0.00582L},
    {"40К3", 200.1L, 0.005L},
    {"40К4", 231.9L, 0.00431L},
    {"40К5", 290.8L, 0.00344L},
    {"42КС", 23.8L, 0.04202L},
    {"15К1С", 31.5L, 0.03175L},
    {"15К1А", 22.6L, 0.04425L},
    {"15К2А", 30.1L, 0.03322L},
    {"15К3А", 37.4L, 0.02674L},
    {"20К2А", 46.0L, 0.02174L},
    {"20К3А", 52.2L, 0.01916L},
    {"20К4А", 59.3L, 0.01686L},
    {"20К5А", 71.5L, 0.01399L},
    {"20К4С", 56.2L, 0.01779L},
    {"25К1АС", 63.5L, 0.01575L},
    {"25К4С", 64.4L, 0.01553L},
    {"30К3С", 84.5L, 0.01183L},
    {"31К1АС", 79.2L, 0.01263L},
    {"31К3АС", 111.4L, 0.00898L},
    {"35К3С", 106.0L, 0.00943L},
    {"35К4С", 131.0L, 0.00763L},
    {"40К9С", 168.0L, 0.00595L},
};

// Pairs the two things that change with the series: the rows for the size list and the
// calculation, and the text for status panel 0.
struct Series {
    // Built from one of the arrays above. currentTable hands it to the calculation, and
    // SwitchSeries hands it to the size list.
    SizeTable rows;
    // Held as UTF-8 and turned into a QString with fromUtf8 each time it is written.
    const char* statusText;
};

// Name of the series radio group. The control declaration and the class both use it, so they
// address the same control.
constexpr const char* kSeriesSelector = "RadioGroup3";

// By the index of the series selector.
const Series kSeries[] = {
    {kNormalSeries, "Текущий расчет: СТО АСЧМ 20-93 - нормальные"},
    {kWideFlangeSeries, "Текущий расчет: СТО АСЧМ 20-93 - широкополочные"},
    {kMediumFlangeSeries, "Текущий расчет: СТО АСЧМ 20-93 - среднеполочные"},
    {kNarrowFlangeSeries, "Текущий расчет: СТО АСЧМ 20-93 - узкополочные"},
    {kColumnSeries, "Текущий расчет: СТО АСЧМ 20-93 - колонные"},
};

}  // namespace

// The declaration covers the mode, the captions and the clearing. Its table is the normal series
// because that is index 0 of kSeries. The series selector is wired by SeriesIBeamPage, not by the
// declaration.
const PageDecl& seriesIBeamPage()
{
    // Built once on the first call; the constructor below passes this same object to
    // CalculationPage.
    static const PageDecl decl{
        .name = "abcPage3",
        .statusText = "Текущий расчет: СТО АСЧМ 20-93",
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = kSeriesSelector, .left = 8, .top = 8, .width = 129, .height = 105,
             .text = "СТО АСЧМ 20-93",
             .items = {"Нормальные", "Широкополочные", "Среднеполочные", "Узкополочные", "Колонные"}},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup4", .left = 152, .top = 8, .width = 185, .height = 105,
             .text = "Рассчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label12", .left = 16, .top = 128, .text = "Номер балки:"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox3", .left = 16, .top = 152, .width = 113, .height = 21, .text = "Нет выбора"},
            {.kind = ControlKind::Label, .name = "Label13", .left = 160, .top = 128, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit5", .left = 160, .top = 152, .width = 97, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label14", .left = 264, .top = 160, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox3", .left = 16, .top = 200, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label15", .left = 24, .top = 32, .text = "Масса:", .parent = "GroupBox3"},
            {.kind = ControlKind::Edit, .name = "Edit6", .left = 24, .top = 56, .width = 121, .height = 21, .parent = "GroupBox3"},
            {.kind = ControlKind::Label, .name = "Label16", .left = 160, .top = 64, .text = "килограммы", .parent = "GroupBox3"},
            {.kind = ControlKind::Button, .name = "Button6", .left = 248, .top = 328, .width = 75, .height = 25, .text = "&Очистить"},
            {.kind = ControlKind::Button, .name = "Button7", .left = 160, .top = 328, .width = 75, .height = 25, .text = "&Расчет"},
        },
        .modeSelector = "RadioGroup4",
        .sizeList = "ComboBox3",
        .quantityInput = "Edit5",
        .resultField = "Edit6",
        .clearButton = "Button6",
        .calculateButton = "Button7",
        .captionLabels = {"Label13", "Label14", "Label15", "Label16"},
        .captions = {kMassByLength, kLengthByMass},
        .clear = {{ClearAction::WriteText, "ComboBox3", "Нет выбора"},
                  {ClearAction::WriteText, "Edit6", ""},
                  {ClearAction::WriteText, "Edit5", "1"}},
        .table = kNormalSeries,  // the series chosen at start fills the list
    };
    return decl;
}

namespace {
// Extends the common page by one step: the series selector swaps the table used by the size list
// and the calculation, and the status text names the series.
class SeriesIBeamPage : public CalculationPage {
public:
    explicit SeriesIBeamPage(QWidget* parent) : CalculationPage(seriesIBeamPage(), parent)
    {
        // Assignment replaces any handler already set on the group.
        requiredControl<RadioGroup>(kSeriesSelector)->onClick = [this] { SwitchSeries(); };
    }

    // Writes the general text first and then the series text, both to panel 0, so the series text
    // is the one written last.
    void ShowStatusText() override
    {
        StatusPanel* panel = StatusPanelByIndex(this, 0);
        WriteStatusPanelText(panel, QString::fromUtf8(decl().statusText));
        WriteStatusPanelText(panel, QString::fromUtf8(currentSeries().statusText));
    }

    // Another series: its status text, its sizes in the list, and a cleared page. The mode
    // and its captions stay.
    void SwitchSeries()
    {
        // Read once so that the status text and the rows come from the same series.
        const Series& series = currentSeries();
        WriteStatusPanelText(StatusPanelByIndex(this, 0), QString::fromUtf8(series.statusText));
        // The list is rebuilt as the placeholder item followed by the rows of the new series.
        fillItems(requiredControl<ComboBox>(decl().sizeList), decl().placeholderItem, series.rows);
        // Clicking the clear button after the refill runs the declared clear actions: the list
        // shows its start text, the result empties and the length goes back to 1. The mode
        // selector is not among these actions, so the mode stays.
        ClickControl(requiredControl<Button>(decl().clearButton));
    }

protected:
    // Overrides the declared table, so a calculation uses the rows of the series now chosen; with
    // selector index 3 it reads kNarrowFlangeSeries.
    SizeTable currentTable() const override { return currentSeries().rows; }

private:
    const Series& currentSeries() const
    {
        // Queried on every call, not cached.
        const int index = requiredControl<RadioGroup>(kSeriesSelector)->itemIndex();
        // Any index below 0 or above 4 falls back to index 0, the normal series.
        return kSeries[index >= 0 && index < int(std::size(kSeries)) ? index : 0];
    }
};
}  // namespace

// Registered as the factory of the series page in the catalogue; each call returns a new page for
// the given parent widget.
Page* createSeriesIBeamPage(QWidget* parent) { return new SeriesIBeamPage(parent); }

}  // namespace tyz
