// Hot-rolled steel tape by width and thickness. A width change refills the thickness list.
// A click on the example designation puts its width and thickness into the lists and locks
// the calculation until the page is cleared; the quantity field empties itself whenever the
// user moves into it.

#include "pages/common/CalculationPage.h"
#include "pages/rolled/RolledPages.h"
#include "platform/ControlOps.h"

#include <vector>

namespace tyz {

namespace {
// Each row's two values are the catalogue's own; thicknesses are written with a point
// whatever the decimal separator.
constexpr SizeRow kTape20[] = {
    {"1.2", 0.188L, 5.3191L},
    {"1.4", 0.22L, 4.5454L},
    {"1.5", 0.236L, 4.236L},
    {"1.6", 0.251L, 3.984L},
    {"1.8", 0.283L, 3.5335L},
    {"2.0", 0.314L, 3.1847L},
    {"2.2", 0.345L, 2.8985L},
    {"2.5", 0.393L, 2.5445L},
    {"3.0", 0.471L, 2.1231L},
    {"3.5", 0.55L, 1.8181L},
};
// Width 22 offers the same ten thicknesses as width 20, from 1.2 to 3.5. Each row's third value is
// about one over its second, e.g. 1 / 0.207 ≈ 4.8309.
constexpr SizeRow kTape22[] = {
    {"1.2", 0.207L, 4.8309L},
    {"1.4", 0.242L, 4.1322L},
    {"1.5", 0.259L, 3.861L},
    {"1.6", 0.276L, 3.6231L},
    {"1.8", 0.311L, 3.2154L},
    {"2.0", 0.345L, 2.8985L},
    {"2.2", 0.38L, 2.6315L},
    {"2.5", 0.432L, 2.3148L},
    {"3.0", 0.518L, 1.9305L},
    {"3.5", 0.604L, 1.6556L},
};
// The 1.2 row here equals width 20's 1.5 row, 0.236 kg and 4.236 m, and 25 × 1.2 and 20 × 1.5 are
// both 30.
constexpr SizeRow kTape25[] = {
    {"1.2", 0.236L, 4.236L},
    {"1.4", 0.275L, 3.6363L},
    {"1.5", 0.294L, 3.401L},
    {"1.6", 0.314L, 3.1847L},
    {"1.8", 0.353L, 2.8328L},
    {"2.0", 0.393L, 2.5445L},
    {"2.2", 0.432L, 2.3137L},
    {"2.5", 0.491L, 2.0408L},
    {"3.0", 0.589L, 1.6977L},
    {"3.5", 0.687L, 1.4556L},
};
constexpr SizeRow kTape28[] = {
    {"1.2", 0.264L, 3.7878L},
    {"1.4", 0.308L, 3.2467L},
    {"1.5", 0.327L, 3.0581L},
    {"1.6", 0.352L, 2.8409L},
    {"1.8", 0.396L, 2.5252L},
    {"2.0", 0.44L, 2.2727L},
    {"2.2", 0.484L, 2.0661L},
    {"2.5", 0.55L, 1.8181L},
    {"3.0", 0.659L, 1.5174L},
    {"3.5", 0.769L, 1.3L},
};
// From width 30 to 50 the thickness list starts at 1.4, so it holds nine items instead of ten.
constexpr SizeRow kTape30[] = {
    {"1.4", 0.33L, 3.03L},
    {"1.5", 0.353L, 2.8328L},
    {"1.6", 0.377L, 2.6525L},
    {"1.8", 0.424L, 2.3584L},
    {"2.0", 0.471L, 2.1231L},
    {"2.2", 0.518L, 1.9305L},
    {"2.5", 0.589L, 1.6977L},
    {"3.0", 0.707L, 1.4144L},
    {"3.5", 0.824L, 1.2135L},
};
constexpr SizeRow kTape32[] = {
    {"1.4", 0.352L, 2.84L},
    {"1.5", 0.377L, 2.652L},
    {"1.6", 0.402L, 2.4875L},
    {"1.8", 0.452L, 2.2123L},
    {"2.0", 0.502L, 1.992L},
    {"2.2", 0.553L, 1.8083L},
    {"2.5", 0.628L, 1.5923L},
    {"3.0", 0.754L, 1.3262L},
    {"3.5", 0.879L, 1.1376L},
};
constexpr SizeRow kTape36[] = {
    {"1.4", 0.396L, 2.5252L},
    {"1.5", 0.424L, 2.3584L},
    {"1.6", 0.452L, 2.2123L},
    {"1.8", 0.509L, 1.9646L},
    {"2.0", 0.565L, 1.7699L},
    {"2.2", 0.622L, 1.6077L},
    {"2.5", 0.707L, 1.4144L},
    {"3.0", 0.848L, 1.1792L},
    {"3.5", 0.989L, 1.011L},
};
constexpr SizeRow kTape40[] = {
    {"1.4", 0.44L, 2.2727L},
    {"1.5", 0.471L, 2.1231L},
    {"1.6", 0.502L, 1.992L},
    {"1.8", 0.565L, 1.7699L},
    {"2.0", 0.628L, 1.5923L},
    {"2.2", 0.691L, 1.447L},
    {"2.5", 0.785L, 1.2738L},
    {"3.0", 0.942L, 1.061L},
    {"3.5", 1.099L, 0.909L},
};
constexpr SizeRow kTape45[] = {
    {"1.4", 0.495L, 2.02L},
    {"1.5", 0.53L, 1.886L},
    {"1.6", 0.565L, 1.7699L},
    {"1.8", 0.636L, 1.5723L},
    {"2.0", 0.707L, 1.4144L},
    {"2.2", 0.777L, 1.287L},
    {"2.5", 0.883L, 1.1325L},
    {"3.0", 1.06L, 0.9433L},
    {"3.5", 1.236L, 0.809L},
};
// The example designation's width. A click writes "50" and "3.5" into the lists, and this group's
// 3.5 row gives 1.374 kg per metre, which equals 50 × 3.5 × 0.00785.
constexpr SizeRow kTape50[] = {
    {"1.4", 0.55L, 1.8181L},
    {"1.5", 0.589L, 1.6977L},
    {"1.6", 0.628L, 1.5923L},
    {"1.8", 0.707L, 1.4144L},
    {"2.0", 0.785L, 1.2738L},
    {"2.2", 0.864L, 1.1574L},
    {"2.5", 0.981L, 1.019L},
    {"3.0", 1.178L, 0.8488L},
    {"3.5", 1.374L, 0.7278L},
};
// Widths 60 to 85 take five thicknesses, 2.0 to 3.5.
constexpr SizeRow kTape60[] = {
    {"2.0", 0.942L, 1.061L},
    {"2.2", 1.036L, 0.9652L},
    {"2.5", 1.178L, 0.8488L},
    {"3.0", 1.413L, 0.7077L},
    {"3.5", 1.649L, 0.6064L},
};
constexpr SizeRow kTape63[] = {
    {"2.0", 0.989L, 1.011L},
    {"2.2", 1.088L, 0.9191L},
    {"2.5", 1.236L, 0.809L},
    {"3.0", 1.484L, 0.6738L},
    {"3.5", 1.731L, 0.5777L},
};
constexpr SizeRow kTape65[] = {
    {"2.0", 1.021L, 0.9794L},
    {"2.2", 1.123L, 0.89L},
    {"2.5", 1.276L, 0.7836L},
    {"3.0", 1.531L, 0.6531L},
    {"3.5", 1.786L, 0.5599L},
};
constexpr SizeRow kTape70[] = {
    {"2.0", 1.072L, 0.9328L},
    {"2.2", 1.209L, 0.8271L},
    {"2.5", 1.374L, 0.7278L},
    {"3.0", 1.649L, 0.606L},
    {"3.5", 1.923L, 0.52L},
};
constexpr SizeRow kTape75[] = {
    {"2.0", 1.178L, 0.8488L},
    {"2.2", 1.295L, 0.7722L},
    {"2.5", 1.472L, 0.6793L},
    {"3.0", 1.766L, 0.5662L},
    {"3.5", 2.061L, 0.485L},
};
constexpr SizeRow kTape80[] = {
    {"2.0", 1.256L, 0.796L},
    {"2.2", 1.382L, 0.7235L},
    {"2.5", 1.57L, 0.6369L},
    {"3.0", 1.884L, 0.53L},
    {"3.5", 2.198L, 0.4549L},
};
constexpr SizeRow kTape85[] = {
    {"2.0", 1.334L, 0.7496L},
    {"2.2", 1.486L, 0.673L},
    {"2.5", 1.668L, 0.599L},
    {"3.0", 2.002L, 0.499L},
    {"3.5", 2.336L, 0.428L},
};
// Widths 90 to 190 take only 2.5, 3.0 and 3.5.
constexpr SizeRow kTape90[] = {
    {"2.5", 1.766L, 0.566L},
    {"3.0", 2.12L, 0.471L},
    {"3.5", 2.473L, 0.4043L},
};
// 100 × 2.5 gives 1.963 kg per metre, and 1 / 1.963 ≈ 0.509 metres per kilogram.
constexpr SizeRow kTape100[] = {
    {"2.5", 1.963L, 0.509L},
    {"3.0", 2.355L, 0.4246L},
    {"3.5", 2.748L, 0.3639L},
};
constexpr SizeRow kTape110[] = {
    {"2.5", 2.159L, 0.4631L},
    {"3.0", 2.591L, 0.3859L},
    {"3.5", 3.022L, 0.331L},
};
constexpr SizeRow kTape120[] = {
    {"2.5", 2.355L, 0.4246L},
    {"3.0", 2.826L, 0.3538L},
    {"3.5", 3.297L, 0.3033L},
};
constexpr SizeRow kTape130[] = {
    {"2.5", 2.551L, 0.392L},
    {"3.0", 3.062L, 0.3265L},
    {"3.5", 3.572L, 0.2799L},
};
constexpr SizeRow kTape150[] = {
    {"2.5", 2.944L, 0.3396L},
    {"3.0", 3.533L, 0.283L},
    {"3.5", 4.121L, 0.2426L},
};
constexpr SizeRow kTape160[] = {
    {"2.5", 3.136L, 0.3188L},
    {"3.0", 3.768L, 0.2653L},
    {"3.5", 4.396L, 0.2274L},
};
constexpr SizeRow kTape170[] = {
    {"2.5", 3.332L, 0.3L},
    {"3.0", 4.004L, 0.2497L},
    {"3.5", 4.671L, 0.214L},
};
constexpr SizeRow kTape175[] = {
    {"2.5", 3.434L, 0.2912L},
    {"3.0", 4.121L, 0.2426L},
    {"3.5", 4.808L, 0.2079L},
};
constexpr SizeRow kTape190[] = {
    {"2.5", 3.724L, 0.2685L},
    {"3.0", 4.475L, 0.2234L},
    {"3.5", 5.22L, 0.1915L},
};
// Width 200 alone spans 2.5 to 5.0, six thicknesses in steps of 0.5.
constexpr SizeRow kTape200[] = {
    {"2.5", 3.92L, 0.2551L},
    {"3.0", 4.71L, 0.2123L},
    {"3.5", 5.495L, 0.1819L},
    {"4.0", 6.28L, 0.1592L},
    {"4.5", 7.065L, 0.1415L},
    {"5.0", 7.85L, 0.1273L},
};
// Widths 215 and 220 drop 2.5 and run from 3.0 to 5.0.
constexpr SizeRow kTape215[] = {
    {"3.0", 5.063L, 0.1975L},
    {"3.5", 5.907L, 0.1692L},
    {"4.0", 6.751L, 0.1481L},
    {"4.5", 7.595L, 0.1316L},
    {"5.0", 8.439L, 0.1184L},
};
constexpr SizeRow kTape220[] = {
    {"3.0", 5.181L, 0.193L},
    {"3.5", 6.045L, 0.1654L},
    {"4.0", 6.908L, 0.1447L},
    {"4.5", 7.772L, 0.12886L},
    {"5.0", 8.635L, 0.1158L},
};
// Thirty width groups in ascending order. Each name is an item of the width list, and picking it
// refills the thickness list from that group's rows. Unlike the pipe groups, these carry no third
// text.
constexpr SizeGroup kTapeWidths[] = {
    {"20", kTape20},
    {"22", kTape22},
    {"25", kTape25},
    {"28", kTape28},
    {"30", kTape30},
    {"32", kTape32},
    {"36", kTape36},
    {"40", kTape40},
    {"45", kTape45},
    {"50", kTape50},
    {"60", kTape60},
    {"63", kTape63},
    {"65", kTape65},
    {"70", kTape70},
    {"75", kTape75},
    {"80", kTape80},
    {"85", kTape85},
    {"90", kTape90},
    {"100", kTape100},
    {"110", kTape110},
    {"120", kTape120},
    {"130", kTape130},
    {"150", kTape150},
    {"160", kTape160},
    {"170", kTape170},
    {"175", kTape175},
    {"190", kTape190},
    {"200", kTape200},
    {"215", kTape215},
    {"220", kTape220},
};

// The start text of both lists. The clear writes it back to both, and each width change writes it
// to the thickness list.
constexpr const char* kNotChosen = "Не выбрано";
// The example designation that a click explains, and the notice that the calculation waits
// for the clear.
constexpr const char* kExample = "Label244";
// Starts hidden. showExampleDesignation shows it, and the clear's last step hides it again.
constexpr const char* kNoCalculation = "Label245";

// The second and fourth entries are nullptr to match the empty unit slots of captionLabels, since
// each caption text already names its unit.
constexpr CaptionTexts kTapeMassByLength = {"Длина, в метрах", nullptr, "Масса, в килограммах", nullptr};
// The mass-by-length texts with input and result swapped: in this mode Label242 asks for kilograms
// and Label241 heads a result in metres.
constexpr CaptionTexts kTapeLengthByMass = {"Масса, в килограммах", nullptr, "Длина, в метрах", nullptr};
}  // namespace

// Declaration of the tape page, built once and shared. HotRolledTapePage reads its control names
// back through decl(), so a control renamed here is renamed for both.
const PageDecl& hotRolledTapePage()
{
    // A function-local static, initialised once on the first call. Label244 is red, carries a hint
    // and shows a hand cursor, the cues that it can be clicked; the click itself is wired in
    // HotRolledTapePage.
    static const PageDecl decl{
        .name = "abcPage39",
        .statusText = "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74",
        // Tab order: mode, lists, result, buttons, and the quantity last.
        .controls = {
            {.kind = ControlKind::Label, .name = "Label235", .left = 24, .top = 8,
             .text = "Настоящий стандарт распространяется на стальную ленту ", .color = "red", .underline = true},
            {.kind = ControlKind::Label, .name = "Label236", .left = 40, .top = 24,
             .text = "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм", .color = "red", .underline = true},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup39", .left = 16, .top = 48, .width = 321, .height = 81,
             .text = "Условия расчета", .items = {"Расчет массы по длине", "Расчет длины по массе"}},
            {.kind = ControlKind::Label, .name = "Label237", .left = 16, .top = 136, .text = "Ширина, мм."},
            {.kind = ControlKind::ComboBox, .name = "ComboBox52", .left = 16, .top = 152, .width = 129, .height = 21,
             .text = kNotChosen},
            {.kind = ControlKind::Label, .name = "Label238", .left = 192, .top = 136, .text = "при толщине, мм"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox53", .left = 192, .top = 152, .width = 145, .height = 21,
             .text = kNotChosen},
            {.kind = ControlKind::Label, .name = "Label243", .left = 48, .top = 176, .text = "Пример обозначения:"},
            {.kind = ControlKind::Label, .name = kExample, .left = 160, .top = 176, .text = "Лента 3,5 х 50 БСт2пс",
             .hint = "Расшифровать обозначения", .showHint = true, .color = "red", .handCursor = true},
            {.kind = ControlKind::Label, .name = "Label242", .left = 104, .top = 192, .text = "Длина, в метрах"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox39", .left = 16, .top = 240, .width = 321, .height = 73,
             .text = "Итоги расчета"},
            {.kind = ControlKind::Label, .name = "Label241", .left = 88, .top = 16, .text = "Масса, в килограммах",
             .parent = "GroupBox39"},
            {.kind = ControlKind::Edit, .name = "Edit76", .left = 88, .top = 32, .width = 121, .height = 21,
             .parent = "GroupBox39"},
            {.kind = ControlKind::Label, .name = kNoCalculation, .left = 48, .top = 320,
             .text = "Расчет невозможен. Отмена режима-\"Очистить\"", .visible = false, .color = "blue",
             .underline = true},
            {.kind = ControlKind::Button, .name = "Button5", .left = 256, .top = 336, .width = 75, .height = 25,
             .text = "Очистить"},
            {.kind = ControlKind::Button, .name = "Button78", .left = 176, .top = 336, .width = 75, .height = 25,
             .text = "Расчитать"},
            {.kind = ControlKind::Edit, .name = "Edit77", .left = 104, .top = 208, .width = 121, .height = 21, .text = "1"},
        },
        .modeSelector = "RadioGroup39",
        .sizeList = "ComboBox52",
        .secondList = "ComboBox53",
        .quantityInput = "Edit77",
        .resultField = "Edit76",
        .clearButton = "Button5",
        .calculateButton = "Button78",
        // Each caption carries its unit.
        .captionLabels = {"Label242", nullptr, "Label241", nullptr},
        .captions = {kTapeMassByLength, kTapeLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        // The clear also ends the example designation: it is the only way back to
        // calculating. The thickness list keeps the items of the last width picked.
        .clear = {{ClearAction::EnableControl, "Button78"},
                  {ClearAction::WriteText, "ComboBox52", kNotChosen},
                  {ClearAction::WriteText, "ComboBox53", kNotChosen},
                  {ClearAction::WriteText, "Edit77", "1"},
                  {ClearAction::WriteText, "Edit76", ""},
                  {ClearAction::HideControl, kNoCalculation}},
        // A width change shows the thickness list's start text before it refills the list;
        // the width placeholder, or a typed width, leaves the last width's thicknesses.
        .listChanges = {{"ComboBox52", {{ClearAction::WriteText, "ComboBox53", kNotChosen}}}},
        .groups = kTapeWidths,
        .fillPrelude = FillPrelude::None,
        // No width: the thickness list goes back to its first item, and the user is told.
        .firstPlaceholderAnswer = {.steps = {{ClearAction::SelectFirstItem, "ComboBox53"}},
                                   .reply = PlaceholderReply::NoSelectionAndBox},
    };
    // Each call returns the same object.
    return decl;
}

namespace {

// Adds two behaviours to the shared calculation page: the example click and the emptying of the
// quantity field. It keeps no fields of its own. The lock lives in the controls, as the disabled
// calculate button and the shown notice, so the declared clear steps are enough to undo it.
class HotRolledTapePage : public CalculationPage {
public:
    // Both lookups go by names from the declaration, so Label244 and the quantity field named
    // there must stay in its control list.
    explicit HotRolledTapePage(QWidget* parent) : CalculationPage(hotRolledTapePage(), parent)
    {
        // The handler captures this, so the click runs showExampleDesignation on this page.
        requiredControl<Label>(kExample)->onClick = [this] { showExampleDesignation(); };
        // The user types the quantity into an empty field.
        Edit* quantity = requiredControl<Edit>(decl().quantityInput);
        // The lambda keeps the edit's pointer, not the page. Each time onEnter fires, the field is
        // emptied, including the "1" written at start and by the clear.
        quantity->onEnter = [quantity] { WriteControlText(quantity, QString()); };
    }

private:
    // Shows how a designation reads: width 50, thickness 3.5. Nothing is selected, and
    // nothing can be calculated until the clear.
    void showExampleDesignation()
    {
        // Steps run in order. Both lists get text, not a selected item, so the thickness list
        // shows "3.5" with a point while the label reads "3,5". Disabling Button78 and showing the
        // notice form the lock; the clear's first step re-enables the button and its last step
        // hides the notice.
        runSteps({{ClearAction::WriteText, decl().sizeList, "50"},
                  {ClearAction::WriteText, decl().secondList, "3.5"},
                  {ClearAction::DisableControl, decl().calculateButton},
                  {ClearAction::ShowControl, kNoCalculation}});
    }
};

}  // namespace

// The only way outside this file to make the page, since the class sits in an unnamed namespace;
// the caller gets it as a Page*.
Page* createHotRolledTapePage(QWidget* parent) { return new HotRolledTapePage(parent); }

}  // namespace tyz
