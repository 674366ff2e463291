#include "pages/seamless/ToleranceDialog.h"

#include "pages/common/PageDecl.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

using namespace tyz;

namespace {

// The deviation texts of a diameter class, for increased and for ordinary accuracy.
struct ClassDeviations {
    int position;  // in the class list
    const char* increased;
    const char* ordinary;
};

constexpr ClassDeviations kDeviations[] = {
    {1, "+0,5мм либо -0,5 мм", "+0,5мм либо -0,5 мм"},
    {2, "+0,8% либо -0,8%", "+1,0% либо -1,0%"},
    {3, "+1,0% либо -1,0%", "+1,25% либо -1,25%"},
};

constexpr const char* kClassList = "ComboBox1";
constexpr const char* kIncreasedField = "Edit1";
constexpr const char* kOrdinaryField = "Edit2";
constexpr const char* kCloseButton = "Button1";

const std::vector<ControlDecl>& dialogControls()
{
    static const std::vector<ControlDecl> controls = {
        {.kind = ControlKind::Label, .name = "Label2", .left = 72, .top = 24, .text = "Наружний диаметр, мм."},
        {.kind = ControlKind::ComboBox, .name = kClassList, .left = 72, .top = 48, .width = 145, .height = 21, .text = "Не выбрано",
         .items = {"Не выбрано", "До 50 включ.", "Св. 50 до 219", "Свыше 219"}},
        {.kind = ControlKind::GroupBox, .name = "GroupBox1", .left = 24, .top = 80, .width = 241, .height = 161,
         .text = "Предельные отклонения для труб точности"},
        {.kind = ControlKind::Label, .name = "Label3", .left = 24, .top = 32, .text = "Повышенной", .parent = "GroupBox1"},
        {.kind = ControlKind::Edit, .name = kIncreasedField, .left = 24, .top = 56, .width = 121, .height = 21, .text = "Не выбрано",
         .parent = "GroupBox1"},
        {.kind = ControlKind::Label, .name = "Label4", .left = 24, .top = 96, .text = "Обычной", .parent = "GroupBox1"},
        {.kind = ControlKind::Edit, .name = kOrdinaryField, .left = 24, .top = 120, .width = 121, .height = 21, .text = "Не выбрано",
         .parent = "GroupBox1"},
        {.kind = ControlKind::Button, .name = kCloseButton, .left = 112, .top = 256, .width = 75, .height = 25, .text = "Закрыть"},
    };
    return controls;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Отклонения"));
    setFont(pixelFont("Tahoma", 11));
    setFixedSize(kClientWidth, kClientHeight);
    centreOnScreen();

    m_controls = buildControls(this, dialogControls());
    requiredControl<ComboBox>(kClassList)->onChange = [this] { ComboBox1Change(); };
    requiredControl<Button>(kCloseButton)->onClick = [this] { Button1Click(); };
}

void TForm1::centreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole window, frame included, goes to the middle of the screen.
    const QSize outer = frameGeometry().size();
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void TForm1::showEvent(QShowEvent* event)
{
    // Every opening shows the dialog in the middle of the screen, wherever it was moved to
    // the last time.
    if (!event->spontaneous())
        centreOnScreen();
    QDialog::showEvent(event);
}

void TForm1::ComboBox1Change()
{
    // One test per class, each on a freshly read position; the placeholder and typed text
    // leave both fields as they were.
    for (const ClassDeviations& row : kDeviations) {
        if (ReadSelectedIndex(requiredControl<ComboBox>(kClassList)) == row.position) {
            WriteControlText(requiredControl(kIncreasedField), QString::fromUtf8(row.increased));
            WriteControlText(requiredControl(kOrdinaryField), QString::fromUtf8(row.ordinary));
        }
    }
}

void TForm1::Button1Click() { CloseForm(this); }

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no cancel button: Escape does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
