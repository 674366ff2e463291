// Steel channels: hot-rolled with sloped or parallel flange faces, and the special channels
// for automotive and wagon building. One size list each, mass by length and length by mass.
// The four pages share one layout; they differ in their controls' names, lists and status.

#include <array>

#include "pages/shapes/ShapesPages.h"

namespace tyz {

namespace {

// Sloped-flange and parallel-flange channels of the same number weigh the same per metre;
// only the list texts differ (the parallel-flange series carries the letter "П"). One table
// therefore holds both texts beside the shared coefficients, and each list is drawn from it.
struct HotRolledChannel {
    // Item text shown in the sloped-flange list; a row's two texts differ only by the trailing
    // "П".
    const char* sloped;
    const char* parallel;
    // Kilograms per metre, shared by both lists.
    Extended perMetre;
    // Metres per kilogram, the reciprocal of perMetre rounded to five places: 1 / 4.84 = 0.206611…
    // gives 0.20661.
    Extended perKilogram;
};

// 22 numbers in list order; the nth item of either list maps to the same row, so "10" and "10П"
// both give 8.59 kg per metre.
constexpr HotRolledChannel kHotRolledChannels[] = {
    {"5", "5П", 4.84L, 0.20661L},
    {"6,5", "6,5П", 5.9L, 0.16949L},
    {"8", "8П", 7.05L, 0.14184L},
    {"10", "10П", 8.59L, 0.11641L},
    {"12", "12П", 10.4L, 0.09615L},
    {"14", "14П", 12.3L, 0.0813L},
    {"14а", "14аП", 13.3L, 0.07519L},
    {"16", "16П", 14.2L, 0.07042L},
    {"16а", "16аП", 15.3L, 0.06536L},
    {"18", "18П", 16.3L, 0.06135L},
    {"18а", "18аП", 17.4L, 0.05747L},
    {"20", "20П", 18.4L, 0.05435L},
    {"20а", "20аП", 19.8L, 0.05051L},
    {"22", "22П", 21.0L, 0.04762L},
    {"22а", "22аП", 22.6L, 0.04425L},
    {"24", "24П", 24.0L, 0.04167L},
    {"24а", "24аП", 25.8L, 0.03876L},
    {"27", "27П", 27.7L, 0.0361L},
    {"30", "30П", 31.8L, 0.03145L},
    {"33", "33П", 36.5L, 0.0274L},
    {"36", "36П", 41.9L, 0.02387L},
    {"40", "40П", 48.3L, 0.0207L},
};

// Turns the shared table into SizeRow rows for one list, chosen by the member pointer. It is
// evaluated during compilation for both constexpr tables below, so the resulting rows are
// constants.
constexpr auto hotRolledRows(const char* HotRolledChannel::*text)
{
    // Value-initialised so the bytes after each terminator are zero instead of uninitialised,
    // which a constexpr result may not hold.
    std::array<SizeRow, std::size(kHotRolledChannels)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HotRolledChannel& channel = kHotRolledChannels[i];
        // Reads sloped or parallel, whichever member text points to.
        const char* from = channel.*text;
        std::size_t n = 0;
        // Copies bytes, not letters: in UTF-8 "14аП" is six bytes, since "а" and "П" take two
        // each, plus the terminator.
        for (; from[n] != '\0'; ++n)
            rows[i].text[n] = from[n];  // a text too long for the row does not compile
        // Terminates the copy; with n equal to the text's length, this is the first byte after it.
        rows[i].text[n] = '\0';
        rows[i].perUnit = channel.perMetre;
        rows[i].perKilogram = channel.perKilogram;
    }
    return rows;
}

// Sloped list: plain numbers such as "14а".
constexpr auto kSlopedFlangeChannels = hotRolledRows(&HotRolledChannel::sloped);
// Parallel list: the same 22 rows with "П" appended, such as "14аП".
constexpr auto kParallelFlangeChannels = hotRolledRows(&HotRolledChannel::parallel);

// Automotive "С" sizes; 1 / 20.2 = 0.049505… is kept as 0.0495.
constexpr SizeRow kAutomotiveChannels[] = {
    {"18С", 20.2L, 0.0495L},
    {"18Са", 23.0L, 0.04348L},
    {"20С", 28.8L, 0.03472L},
    {"30С", 39.1L, 0.02558L},
};

// Listed as the catalogue gives them, "18В" heavier than "20В" and "26В" heavier than "30В".
constexpr SizeRow kWagonChannels[] = {
    {"8В", 9.26L, 0.10799L},
    {"14В", 16.72L, 0.05981L},
    {"18В", 34.04L, 0.02938L},
    {"20В", 22.63L, 0.04419L},
    {"20В-1", 32.83L, 0.03046L},
    {"20В-2", 36.58L, 0.02734L},
    {"26В", 50.6L, 0.01976L},
    {"30В", 43.88L, 0.02279L},
    {"30В-1", 49.88L, 0.02005L},
    {"30В-2", 55.88L, 0.0179L},
};

// Builds one channel page from its names and table; the layout, captions, clear steps and switch
// order are the same for all four pages. Role fields such as the mode selector and size list are
// not set in this literal, and withRoles is passed n alongside it. The result is returned by
// value, and each caller keeps it in its own static.
PageDecl channelPage(const SingleListNames& n, SizeTable table)
{
    // Clear resets the list text, then sets the quantity to 1, then empties the result. Controls
    // are created in the order shown, which is also their tab order.
    return withRoles(n, PageDecl{
        .name = n.page,
        .statusText = n.statusText,
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = n.modeSelector, .left = 16, .top = 16, .width = 321, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = n.listCaption, .left = 24, .top = 128, .width = 88, .height = 13,
             .text = "Номер швеллера:"},
            {.kind = ControlKind::ComboBox, .name = n.list, .left = 16, .top = 152, .width = 113, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = n.inputCaption, .left = 192, .top = 128, .width = 36, .height = 13,
             .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = n.quantityInput, .left = 184, .top = 152, .width = 57, .height = 21,
             .text = "1"},
            {.kind = ControlKind::Label, .name = n.inputUnit, .left = 248, .top = 160, .width = 32, .height = 13,
             .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = n.resultGroup, .left = 16, .top = 200, .width = 321, .height = 105,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = n.resultCaption, .left = 24, .top = 32, .width = 34, .height = 13,
             .text = "Масса:", .parent = n.resultGroup},
            {.kind = ControlKind::Edit, .name = n.resultField, .left = 24, .top = 56, .width = 121, .height = 21,
             .parent = n.resultGroup},
            {.kind = ControlKind::Label, .name = n.resultUnit, .left = 160, .top = 64, .width = 61, .height = 13,
             .text = "килограммы", .parent = n.resultGroup},
            {.kind = ControlKind::Button, .name = n.calculateButton, .left = 152, .top = 328, .width = 75, .height = 25,
             .text = "&Расчет"},
            {.kind = ControlKind::Button, .name = n.clearButton, .left = 248, .top = 328, .width = 75, .height = 25,
             .text = "&Очистить"},
        },
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::WriteText, n.list, "Не выбрано"},
                  {ClearAction::WriteText, n.quantityInput, "1"},
                  {ClearAction::WriteText, n.resultField, ""}},
        .table = table,
    });
}

}  // namespace

// Built once, on the first call, from the sloped-flange names and rows.
const PageDecl& slopedFlangeChannelPage()
{
    // Fourteen names in SingleListNames order, none shared with the other three channel pages.
    static const PageDecl decl = channelPage(
        {"abcPage13", "Текущий расчет: Швеллер с уклоном внутренних граней полок", "RadioGroup14", "Label67",
         "ComboBox14", "Label68", "Edit25", "Label69", "GroupBox13", "Label70", "Edit26", "Label71", "Button27",
         "Button28"},
        kSlopedFlangeChannels);
    return decl;
}

// Same layout as the sloped page; only the list texts differ, showing the "П" forms.
const PageDecl& parallelFlangeChannelPage()
{
    static const PageDecl decl = channelPage(
        {"abcPage15", "Текущий расчет: Швеллер с паралельными гранями полок", "RadioGroup15", "Label72",
         "ComboBox15", "Label73", "Edit27", "Label74", "GroupBox14", "Label75", "Edit28", "Label76", "Button29",
         "Button30"},
        kParallelFlangeChannels);
    return decl;
}

// The automotive page, with four sizes in its list.
const PageDecl& automotiveChannelPage()
{
    static const PageDecl decl = channelPage(
        {"abcPage16", "Текущий расчет: Швеллер специальные для автомобилестроения", "RadioGroup16", "Label77",
         "ComboBox16", "Label78", "Edit29", "Label79", "GroupBox15", "Label80", "Edit30", "Label81", "Button31",
         "Button32"},
        kAutomotiveChannels);
    return decl;
}

// The wagon page; its list keeps the catalogue order described above, which is not an order by
// mass.
const PageDecl& wagonChannelPage()
{
    static const PageDecl decl = channelPage(
        {"abcPage17", "Текущий расчет: Швеллер специальные для вогоностроения", "RadioGroup17", "Label82",
         "ComboBox17", "Label83", "Edit31", "Label84", "GroupBox16", "Label85", "Edit32", "Label86", "Button33",
         "Button34"},
        kWagonChannels);
    return decl;
}

}  // namespace tyz
