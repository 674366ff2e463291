// Cast-iron pipes of three kinds. The kind decides the bores on offer and the status text;
// each bore has one wall, and socket pipes show the bore's outer diameter.

#include <array>

#include "pages/pipes/PipePage.h"
#include "pages/pipes/PipePages.h"
#include "pages/pipes/PipeTables.h"
#include "platform/ControlOps.h"
#include "platform/StatusBar.h"

namespace tyz {

namespace {

constexpr std::array<const char*, CastIronPipeKinds> kKindStatusTexts = {
    "Текущий расчет: Труба чугунная, С раструбным соединением",
    "Текущий расчет: Труба чугунная, Канализационная",
    "Текущий расчет: Труба чугунная, Фланцевая стыкосварная",
};

constexpr const char* kKindSelector = "RadioGroup37";
// The socket pipes' outer diameter: its caption, its value (the page's group value label) and its unit.
constexpr const char* kOuterDiameterCaption = "Label229";
constexpr const char* kOuterDiameterUnit = "Label230";
constexpr const char* kNoOuterDiameter = "0.0";

}  // namespace

const PageDecl& castIronPipePage()
{
    static const PageDecl decl{
        .name = "abcPage38",
        .statusText = kKindStatusTexts[SocketPipe],
        .controls = {
            {.kind = ControlKind::RadioGroup, .name = kKindSelector, .left = 16, .top = 16, .width = 177, .height = 105,
             .text = "Труба чугунная", .items = {"С раструбным соединением", "Канализационная", "Фланцевая стыкосварная"}},
            {.kind = ControlKind::RadioGroup, .name = "RadioGroup38", .left = 208, .top = 16, .width = 129, .height = 105,
             .text = "Расчитать", .items = {"Массу по длине", "Длину по массе"}},
            {.kind = ControlKind::Label, .name = "Label222", .left = 152, .top = 192, .text = "Длина:"},
            {.kind = ControlKind::Edit, .name = "Edit74", .left = 136, .top = 208, .width = 65, .height = 21, .text = "1"},
            {.kind = ControlKind::Label, .name = "Label223", .left = 208, .top = 216, .text = "метры"},
            {.kind = ControlKind::GroupBox, .name = "GroupBox38", .left = 16, .top = 240, .width = 321, .height = 81,
             .text = "Итоги расчета:"},
            {.kind = ControlKind::Label, .name = "Label224", .left = 16, .top = 32, .text = "Масса:", .parent = "GroupBox38"},
            {.kind = ControlKind::Edit, .name = "Edit75", .left = 72, .top = 32, .width = 121, .height = 21,
             .parent = "GroupBox38"},
            {.kind = ControlKind::Label, .name = "Label225", .left = 208, .top = 32, .text = "килограммы",
             .parent = "GroupBox38"},
            {.kind = ControlKind::Button, .name = "Button75", .left = 160, .top = 336, .width = 75, .height = 25,
             .text = "&Расчитать"},
            {.kind = ControlKind::Button, .name = "Button76", .left = 248, .top = 336, .width = 75, .height = 25,
             .text = "&Очистить"},
            {.kind = ControlKind::Label, .name = "Label218", .left = 24, .top = 128, .text = "Условный проход"},
            // The layout's list is the socket pipes' bores, written without decimals.
            {.kind = ControlKind::ComboBox, .name = "ComboBox50", .left = 24, .top = 144, .width = 89, .height = 21,
             .text = "Не выбрано", .items = {"Не выбрано", "65", "100", "150", "200", "250", "300", "400"}},
            {.kind = ControlKind::Label, .name = "Label219", .left = 128, .top = 152, .text = "мм."},
            {.kind = ControlKind::Label, .name = "Label220", .left = 208, .top = 128, .text = "Толщина стенки"},
            {.kind = ControlKind::ComboBox, .name = "ComboBox51", .left = 208, .top = 144, .width = 89, .height = 21,
             .text = "Не выбрано"},
            {.kind = ControlKind::Label, .name = "Label221", .left = 304, .top = 152, .text = "мм."},
            {.kind = ControlKind::Label, .name = kOuterDiameterCaption, .left = 24, .top = 168, .text = "Наружний диаметр",
             .color = "red"},
            {.kind = ControlKind::Label, .name = "Label231", .left = 56, .top = 184, .text = kNoOuterDiameter},
            {.kind = ControlKind::Label, .name = kOuterDiameterUnit, .left = 88, .top = 184, .text = "мм.", .color = "red"},
        },
        .modeSelector = "RadioGroup38",
        .sizeList = "ComboBox50",
        .secondList = "ComboBox51",
        .quantityInput = "Edit74",
        .resultField = "Edit75",
        .clearButton = "Button76",
        .calculateButton = "Button75",
        .captionLabels = {"Label222", "Label223", "Label224", "Label225"},
        .captions = {kMassByLength, kLengthByMass},
        .switchOrder = SwitchOrder::ClearThenCaptions,
        .clear = {{ClearAction::SelectFirstItem, "ComboBox50"},
                  {ClearAction::SelectFirstItem, "ComboBox51"},
                  {ClearAction::WriteText, "Edit74", "1"},
                  {ClearAction::WriteText, "Edit75", ""},
                  {ClearAction::WriteText, "Label231", kNoOuterDiameter}},
        // A new bore: the wall box shows the start text over the refilled list; a new wall
        // empties the result, the quantity stays.
        .listChanges = {{"ComboBox50", {{ClearAction::WriteText, "ComboBox51", "Не выбрано"}}},
                        {"ComboBox51", {{ClearAction::WriteText, "Edit75", ""}}}},
        // No groups here: they follow the kind (currentGroups); the layout fills the first
        // bore list.
        .fillPrelude = FillPrelude::None,
        // The bore placeholder answers like the wall placeholder, instead of leaving an
        // earlier result that no longer matches the lists.
        .firstPlaceholderAnswer = {.reply = PlaceholderReply::NoSelection},
        .groupValueLabel = "Label231",
    };
    return decl;
}

namespace {

class CastIronPipePage : public PipePage {
public:
    explicit CastIronPipePage(QWidget* parent) : PipePage(castIronPipePage(), parent)
    {
        kindSelector()->onClick = [this] { switchKind(); };
    }

    void ShowStatusText() override
    {
        if (const char* text = kindStatusText())
            WriteStatusPanelText(StatusPanelByIndex(this, 0), QString::fromUtf8(text));
    }

protected:
    TwoLevelTable currentGroups() const override { return castIronPipeTable(kind()); }

private:
    RadioGroup* kindSelector() const { return requiredControl<RadioGroup>(kKindSelector); }
    int kind() const { return kindSelector()->itemIndex(); }

    const char* kindStatusText() const
    {
        const int k = kind();
        return k >= 0 && k < CastIronPipeKinds ? kKindStatusTexts[k] : nullptr;
    }

    void switchKind()
    {
        writeText(decl().sizeList, "Не выбрано");
        writeText(decl().secondList, "Не выбрано");
        const int k = kind();
        if (k < 0 || k >= CastIronPipeKinds)
            return;
        ShowStatusText();
        const bool socket = k == SocketPipe;
        for (const char* label : {kOuterDiameterCaption, decl().groupValueLabel, kOuterDiameterUnit})
            WriteControlVisible(requiredControl(label), socket);
        if (socket)
            writeText(decl().groupValueLabel, kNoOuterDiameter);
        // The bore list is the kind's own now, with the placeholder of a filled list.
        ComboBox* bores = firstList();
        ClearListItems(bores);
        AddListItem(bores, QString::fromUtf8(decl().secondPlaceholder));
        for (const SizeGroup& group : castIronPipeTable(k))
            AddListItem(bores, QString::fromUtf8(group.text));
    }
};

}  // namespace

Page* createCastIronPipePage(QWidget* parent) { return new CastIronPipePage(parent); }

}  // namespace tyz
