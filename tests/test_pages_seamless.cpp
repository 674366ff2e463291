// The seamless steel pipe page end to end through real input: its diameters and wall lists,
// the notes, both modes, the placeholders, and the tolerance dialog it opens modally.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <vector>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "pages/common/Boxes.h"
#include "pages/seamless/ToleranceDialog.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "platform/StatusBar.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

// Drives the seamless steel pipe page ("abcPage35") of the main window through simulated input. It
// checks the layout, the wall list and note that each diameter brings, the mass and length results
// in both modes, the placeholder and error paths, and the tolerance dialog that Button77 opens.
// Each page test reaches the page through the SeamlessPage fixture's PageDriver. The
// ToleranceDialog fixture adds a timer-driven helper that runs checks inside the dialog's modal
// loop and forces the dialog shut after ten seconds. A last test reads the table behind the page
// directly. kControls names the six controls that runTwoLevelCases drives: mode group, diameter
// box, wall box, quantity edit, calculate button and result edit.
constexpr TwoLevelControls kControls = {"RadioGroup34", "ComboBox44", "ComboBox45", "Edit68", "Button69", "Edit69"};
// The four caption labels whose texts swap between the length and the mass wording when the mode
// changes; expectCaptions compares them in this order.
constexpr CaptionLabels kCaptionLabels = {"Label198", "Label199", "Label200", "Label201"};

// The note shown for 25 of the 70 diameters, split over Label233 and Label234 exactly as the page
// shows it.
const char* const kCooperation1 = "Применяют в договорно-правовых отношениях";
const char* const kCooperation2 = "по экономическому и научно-техническому сотрудничеству";
// The note shown for every other diameter and for no diameter; the trailing space of the first
// line is part of the expected label text, as the layout test also expects.
const char* const kBracket1 = "Размеры труб, взятые в скобки, при проекти- ";
const char* const kBracket2 = "ровании нового оборудования не применять.";

// The diameter list as the user sees it, after its placeholder.
const char* const kDiameters =
    "20*; 21.3*; 22*; 25; 26.9*; 28; 30*; 31.8*; 32; 33.7*; 35*; 38; 40*; 42; 42.4*; 44.5*; 45; 48.3*; 50; 51*; "
    "54; 57; 60*; 60.3*; 63.5; 68; 70; 73; 76; 82.5*; 83; 89; 95; 102; 104*; 108; 114; 121; 127; 133; 140; 146; "
    "152; 159; 165*; 168; 178*; 180; 194; 203; 219; 245; 273; 299; 324*; 325; 351; 356*; 377; 402; 406*; 426; "
    "450; 457*; (465); 480; 500; 508*; 530; (550)";

// Fixture that wraps the seamless page of the main window in a PageDriver, through which every
// test here presses, picks and types, and counts the recorded message boxes by text and icon.
class SeamlessPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Built after PageTest::SetUp so that form already holds the main window; a test that
        // replaces form must also rebuild page, because the driver was made for the old window.
        page = std::make_unique<PageDriver>(form.get(), "abcPage35");
    }

    // Counts recorded boxes whose text and icon both match; the comparison's bool adds 0 or 1, so
    // a repeated warning counts each time.
    int boxesWith(const char* text, tyz::BoxIcon icon) const
    {
        int n = 0;
        for (const tyz::BoxRequest& box : boxes.boxes)
            n += box.text == u8(text) && box.icon == icon;
        return n;
    }
    // The warning given when a calculation is asked for with no diameter; tests compare this count
    // with boxes.count() to prove that no other box appeared.
    int noDataBoxes() const { return boxesWith(tyz::kNoDataText, tyz::BoxIcon::Warning); }

    // Checks both note lines; where goes into the failure message to say which diameter failed.
    void expectNote(const char* line1, const char* line2, const std::string& where = {}) const
    {
        EXPECT_EQ(page->text("Label233"), u8(line1)) << where;
        EXPECT_EQ(page->text("Label234"), u8(line2)) << where;
    }

    std::unique_ptr<PageDriver> page;
};

// ------------------------------------------------------------------ layout and start state

TEST_F(SeamlessPage, Layout)
{
    expectLayout(page->page(), {
        {"RadioGroup34", "QGroupBox", 16, 16, 321, 89, "Расчитать"},
        {"Button77", "QPushButton", 248, 48, 75, 25, "Отклонения"},
        {"Label194", "QLabel", 24, 112, -1, -1, "Наружний диаметр"},
        {"ComboBox44", "QComboBox", 24, 128, 97, 21, "Не выбрано"},
        {"Label195", "QLabel", 128, 136, -1, -1, "мм."},
        {"Label196", "QLabel", 208, 112, -1, -1, "Толщина стенки"},
        {"ComboBox45", "QComboBox", 208, 128, 89, 21, "Не выбрано"},
        {"Label197", "QLabel", 304, 136, -1, -1, "мм."},
        {"Label232", "QLabel", 24, 168, -1, -1, "Примечание:"},
        {"Label233", "QLabel", 96, 168, -1, -1, "Размеры труб, взятые в скобки, при проекти- "},
        {"Label234", "QLabel", 24, 184, -1, -1, "ровании нового оборудования не применять."},
        {"Label198", "QLabel", 88, 224, -1, -1, "Длина:"},
        {"Edit68", "QLineEdit", 136, 216, 65, 21, "1"},
        {"Label199", "QLabel", 216, 224, -1, -1, "метры"},
        {"GroupBox35", "QGroupBox", 16, 248, 321, 73, "Итоги расчета:"},
        {"Label200", "QLabel", 16, 24, -1, -1, "Масса:", "GroupBox35"},
        {"Edit69", "QLineEdit", 16, 40, 121, 21, "", "GroupBox35"},
        {"Label201", "QLabel", 152, 48, -1, -1, "килограммы", "GroupBox35"},
        {"Button69", "QPushButton", 176, 336, 75, 25, "&Расчитать"},
        {"Button70", "QPushButton", 264, 336, 75, 25, "&Очистить"},
    });
    // Checks the two mode captions in the state a new page has.
    expectFreshRadioGroup(page->page(), "RadioGroup34", {"Массу по длине", "Длину по массе"});
    // Comparing the returned list with the expected one shows where the focus chain departs from
    // this order.
    const QStringList order = {"RadioGroup34_item0", "ComboBox44", "ComboBox45", "Edit68", "Edit69",
                               "Button69", "Button70", "Button77"};
    EXPECT_EQ(tabOrder(page->page(), order), order);

    // The note's head is red; the button lies over the mode group and stays on top of it.
    EXPECT_EQ(page->control("Label232")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(page->control("Label233")->palette().color(QPalette::WindowText),
              page->control("Label194")->palette().color(QPalette::WindowText));
    // Button77 lies inside RadioGroup34's rectangle (248,48 within 16,16 321x89), so childAt at
    // its centre returns the button only while it is stacked above the group.
    QWidget* button = page->control("Button77");
    EXPECT_EQ(page->page()->childAt(button->geometry().center()), button);

    QStringList diameters = {"Не выбрано"};
    // Splitting the visible list on "; " gives the 70 diameters; with the placeholder that makes
    // 71, the same 70 groups the table test expects.
    diameters += u8(kDiameters).split(QStringLiteral("; "));
    ASSERT_EQ(diameters.size(), 71);
    EXPECT_EQ(page->items("ComboBox44"), diameters);
    // Nothing is selected at start (index -1), although the box shows its placeholder text.
    EXPECT_EQ(page->selected("ComboBox44"), -1);
    // Before any diameter is picked, the wall box holds only the layout's placeholder.
    EXPECT_EQ(page->items("ComboBox45"), QStringList({"Не выбрано"}));
    EXPECT_EQ(page->selected("ComboBox45"), -1);
    expectCaptions(*page, kCaptionLabels, {"Длина:", "метры", "Масса:", "килограммы"});
}

TEST_F(SeamlessPage, StatusTextOnMouseMove)
{
    // Moving the mouse over the page writes the current calculation's name into the status bar.
    page->moveMouseOverPage();
    EXPECT_EQ(page->status(), QStringLiteral("Текущий расчет: Труба стальная бесшовная"));
}

// Both notes fit on the page; the images are left for anyone to look at.
TEST_F(SeamlessPage, NotesFitThePage)
{
    // The images go to a screenshots folder under the working directory; mkpath succeeds whether
    // or not the folder already exists.
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    // (465) is item 65, outside the cooperation list, so it shows the bracket note; 20* is item 1
    // and shows the cooperation note. Each pass therefore measures a different pair of texts.
    for (const char* diameter : {"(465)", "20*"}) {
        page->pickText("ComboBox44", diameter);
        for (const char* name : {"Label232", "Label233", "Label234"}) {
            QWidget* label = page->control(name);
            EXPECT_TRUE(page->page()->rect().contains(label->geometry())) << diameter << " " << name;
            // A label whose preferred width exceeds its actual width would cut off part of the
            // note.
            EXPECT_LE(label->sizeHint().width(), label->width()) << diameter << " " << name;
        }
        EXPECT_FALSE(page->control("Label232")->geometry().intersects(page->control("Label233")->geometry()));
    }
    page->page()->grab().save(dir + QStringLiteral("/seamless-page.png"));
    // grab renders the dialog even though this test never opens it.
    form->toleranceDialog()->grab().save(dir + QStringLiteral("/tolerance-dialog.png"));
}

// ------------------------------------------------------------------ wall lists and notes

TEST_F(SeamlessPage, WallListsOfSomeDiameters)
{
    // count includes the placeholder item; head and tail are compared with the first and last
    // items, and an empty list checks nothing on that side because mid then returns an empty list
    // too.
    struct Case {
        const char* diameter;
        int count;  // with the placeholder
        QStringList head;  // the first items
        QStringList tail;  // the last items
    };
    // 28 lists the same walls as 25 but without the star and bracket marks, so each diameter
    // carries its own marked list rather than sharing one.
    const std::vector<Case> cases = {
        {"20*", 8, {"Нет выбора", "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0"}, {}},
        {"22*", 8, {"Нет выбора", "2.5", "2.6*", "2.8", "3.0", "3.2*"}, {"4.0"}},
        {"25", 16, {"Нет выбора", "2.5", "2.6*", "2.8", "3.0", "3.2*"}, {"6.0", "(6.5)", "7.0", "(7.5)", "8.0"}},
        {"26.9*", 16, {"Нет выбора", "2.5", "2.6*"}, {"6.0", "(6.5)", "7.0", "(7.5)", "8.0"}},
        {"28", 16, {"Нет выбора", "2.5", "2.6", "2.8", "3.0", "3.2"}, {"6.0", "6.5", "7.0", "7.5", "8.0"}},
        {"51*", 17, {"Нет выбора", "3.0", "3.2"}, {"10.0"}},
        {"82.5*", 24, {"Нет выбора", "3.5"}, {"19.0"}},
        {"165*", 32, {"Нет выбора", "5.0"}, {"36.0"}},
        {"245", 35, {"Нет выбора", "6.5", "7.0"}, {"48.0", "50.0"}},
        {"324*", 39, {"Нет выбора", "7.5", "8.0", "8.5"}, {"70.0", "75.0"}},
        {"356*", 37, {"Нет выбора", "8.0", "9.0", "9.5"}, {"75.0"}},
        {"450", 36, {"Нет выбора", "9.0", "9.5"}, {"75.0"}},
        {"508*", 35, {}, {}},
        {"530", 29, {}, {}},
        {"(550)", 29, {}, {}},
    };
    for (const Case& c : cases) {
        page->pickText("ComboBox44", c.diameter);
        const QStringList walls = page->items("ComboBox45");
        // ASSERT ends the test here, so the mid() checks never run on a list of the wrong size.
        ASSERT_EQ(walls.size(), c.count) << c.diameter;
        EXPECT_EQ(walls.mid(0, c.head.size()), c.head) << c.diameter;
        EXPECT_EQ(walls.mid(walls.size() - c.tail.size()), c.tail) << c.diameter;
        // A freshly filled wall list selects nothing, so a wall must be picked before calculating.
        EXPECT_EQ(page->selected("ComboBox45"), -1) << c.diameter;
    }

    // Gaps in the runs.
    page->pickText("ComboBox44", "356*");
    QStringList walls = page->items("ComboBox45");
    // indexOf + 1 reads the item after the named wall; for 356* that item is 9.0, so the run skips
    // 8.5.
    EXPECT_EQ(walls[walls.indexOf(QStringLiteral("8.0")) + 1], QStringLiteral("9.0"));
    page->pickText("ComboBox44", "508*");
    walls = page->items("ComboBox45");
    EXPECT_EQ(walls[walls.indexOf(QStringLiteral("18.0")) + 1], QStringLiteral("20.0"));
    for (const char* diameter : {"530", "(550)"}) {
        page->pickText("ComboBox44", diameter);
        walls = page->items("ComboBox45");
        EXPECT_EQ(walls[walls.indexOf(QStringLiteral("15.0")) + 1], QStringLiteral("25.0")) << diameter;
    }
    // The walls without catalogue values are offered like the others.
    page->pickText("ComboBox44", "450");
    // 457*, (465), 480 and 500 offer exactly the 450 list, including walls whose values come only
    // from the rule, as tested further down.
    const QStringList of450 = page->items("ComboBox45");
    for (const char* diameter : {"457*", "(465)", "480", "500"}) {
        page->pickText("ComboBox44", diameter);
        EXPECT_EQ(page->items("ComboBox45"), of450) << diameter;
    }
}

TEST_F(SeamlessPage, EveryDiameterSetsItsNoteAndTheListsHoldAllWalls)
{
    // Item indexes of ComboBox44 (0 is the placeholder) that show the cooperation note: the 24
    // starred diameters, for example 1 is 20* and 68 is 508*, plus 46, which is 168.
    const std::vector<int> cooperation = {1,  2,  3,  5,  7,  8,  10, 11, 13, 15, 16, 18, 20,
                                          23, 24, 30, 35, 45, 46, 47, 55, 58, 61, 64, 68};
    int walls = 0;
    for (int d = 1; d <= 70; ++d) {
        page->pick("ComboBox44", d);
        // Subtracting one drops the placeholder, so walls sums only the real wall sizes over all
        // 70 diameters.
        walls += int(page->items("ComboBox45").size()) - 1;
        EXPECT_EQ(page->items("ComboBox45").value(0), QStringLiteral("Нет выбора")) << d;
        const bool coop = std::find(cooperation.begin(), cooperation.end(), d) != cooperation.end();
        if (coop)
            expectNote(kCooperation1, kCooperation2, std::to_string(d));
        else
            expectNote(kBracket1, kBracket2, std::to_string(d));
    }
    // The total number of real wall items across every diameter; adding or dropping any row of the
    // lists changes it.
    EXPECT_EQ(walls, 1812);
}

TEST_F(SeamlessPage, DiameterPlaceholderAndTypedTextShowTheBracketNote)
{
    // 168 is item 46, the one unstarred diameter that shows the cooperation note.
    page->pickText("ComboBox44", "168");
    expectNote(kCooperation1, kCooperation2);
    page->pickText("ComboBox45", "8.5");
    page->press("Button69");
    // The mass per metre of 168 x 8.5 times the default length of 1.
    EXPECT_EQ(page->text("Edit69"), QStringLiteral("33.44"));

    // Typed text: no diameter; the wall list keeps its items with item 0 chosen.
    const QStringList walls = page->items("ComboBox45");
    // Text that matches no item counts as no diameter: the note returns to the bracket text and
    // the result is emptied.
    page->type("ComboBox44", QStringLiteral("99"));
    expectNote(kBracket1, kBracket2);
    EXPECT_EQ(page->text("Edit69"), QString());
    EXPECT_EQ(page->items("ComboBox45"), walls);
    EXPECT_EQ(page->selected("ComboBox45"), 0);
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Нет выбора"));

    page->pickText("ComboBox44", "20*");
    expectNote(kCooperation1, kCooperation2);
    // Choosing the placeholder itself, unlike typing, cuts the wall list down to its placeholder
    // and selects nothing, although the box still reads the placeholder.
    page->pick("ComboBox44", 0);
    expectNote(kBracket1, kBracket2);
    EXPECT_EQ(page->items("ComboBox45"), QStringList({"Нет выбора"}));
    EXPECT_EQ(page->selected("ComboBox45"), -1);
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Нет выбора"));
}

TEST_F(SeamlessPage, DiameterChangeEmptiesTheResultAndWallPickChangesNothing)
{
    // After this first pick the wall list starts with "Нет выбора", but the box still shows the
    // layout's text until a wall is chosen.
    page->pickText("ComboBox44", "57");
    // Before the first fill the wall box shows the layout's text.
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Не выбрано"));
    // 57 x 3.5 weighs 4.62 kg per metre, so a length of 2 gives 9.24.
    page->pickText("ComboBox45", "3.5");
    page->type("Edit68", QStringLiteral("2"));
    page->press("Button69");
    EXPECT_EQ(page->text("Edit69"), QStringLiteral("9.24"));

    // Picking another wall neither recalculates nor clears; the old result stays until the button
    // is pressed.
    page->pickText("ComboBox45", "4.0");
    EXPECT_EQ(page->text("Edit69"), QStringLiteral("9.24"));
    EXPECT_EQ(page->text("Edit68"), QStringLiteral("2"));

    // A new diameter empties the result and resets the wall choice to none, but keeps the typed
    // length.
    page->pickText("ComboBox44", "89");
    EXPECT_EQ(page->text("Edit69"), QString());
    EXPECT_EQ(page->text("Edit68"), QStringLiteral("2"));
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(page->selected("ComboBox45"), -1);
    // With a diameter but no wall picked, pressing calculate does nothing: no result and no
    // message box.
    page->press("Button69");
    EXPECT_EQ(page->text("Edit69"), QString());
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ calculation

TEST_F(SeamlessPage, MassFromLength)
{
    // Each case gives mode, diameter, wall, typed quantity and expected result. In mode 0 the
    // result is the row's mass per metre times the length, for example 4.62 x 12 = 55.44 and 4.62
    // x 1.5 = 6.93. Zero and negative lengths are multiplied like any other, and surrounding
    // spaces are ignored.
    runTwoLevelCases(*page, kControls, {
        {0, "57", "3.5", "1", "4.62"},
        {0, "57", "3.5", "12", "55.44"},
        {0, "57", "3.5", "1.5", "6.93"},
        {0, "57", "3.5", "0", "0"},
        {0, "57", "3.5", "-2", "-9.24"},
        {0, "57", "3.5", " 2 ", "9.24"},
        {0, "324*", "8.5", "1", "66.13"},  // the catalogue's value; the rule gives 66.14
        {0, "20*", "2.6*", "1", "1.12"},
        {0, "33.7*", "5.5", "1", "3.82"},  // just below a rounding tie
        {0, "(550)", "75.0", "1", "878.57"},
        {0, "25", "5.5", "1", "2.65"},
        {0, "508*", "9.5", "1", "116.78"},
        {0, "(465)", "15.0", "1", "166.46"},
    });
}

TEST_F(SeamlessPage, LengthFromMass)
{
    // In mode 1 the result is the row's stored metres per kilogram times the mass. 20* x 2.5 holds
    // 0.92593, so 1000 kg gives 925.93 and -2 gives -1.85186. The digits shown follow the stored
    // value: 63.5 x 3.0 shows six decimals, 70 x 3.0 seven, and 1512 shows none.
    runTwoLevelCases(*page, kControls, {
        {1, "20*", "2.5", "1", "0.92593"},
        {1, "20*", "2.5", "1000", "925.93"},
        {1, "22*", "3.5", "1", "0.625"},
        {1, "450", "9.0", "1", "0.01022"},
        {1, "38", "2.5", "1", "0.45662"},
        {1, "530", "75.0", "1", "0.00119"},
        {1, "63.5", "3.0", "1", "0.223214"},
        {1, "63.5", "3.5", "1", "0.19305"},
        {1, "63.5", "8.5", "1", "0.08673"},
        {1, "70", "3.0", "1", "0.2016129"},
        {1, "76", "3.2", "1", "0.17421"},
        {1, "82.5*", "4.0", "1", "0.12919"},
        {1, "480", "35.0", "1", "0.002604"},
        {1, "20*", "2.8", "1", "0.84034"},
        {1, "508*", "50.0", "1000", "1.77"},
        {1, "324*", "8.5", "100000", "1512"},  // 1 / 66.13, the catalogue's mass per metre
        {1, "20*", "2.5", "0", "0"},
        {1, "20*", "2.5", "-2", "-1.85186"},
    });
}

TEST_F(SeamlessPage, ResultsFollowTheDecimalSeparator)
{
    // SeparatorScope sets the decimal separator to a comma for this test. Typed quantities must
    // then use the comma and results are shown with it, while the item texts of the combo boxes
    // keep their dots.
    SeparatorScope comma(u',');
    runTwoLevelCases(*page, kControls, {
        {0, "57", "3.5", "1,5", "6,93"},
        {0, "33.7*", "5.5", "1", "3,82"},
        {1, "20*", "2.5", "1", "0,92593"},
        {1, "63.5", "3.0", "1", "0,223214"},
    });
    // No box means that every comma quantity was accepted.
    EXPECT_EQ(boxes.count(), 0);
}

// Every worked example whose text holds a decimal separator, typed and shown with the comma.
TEST_F(SeamlessPage, WorkedExamplesWithTheComma)
{
    SeparatorScope comma(u',');
    // Quantities and results are written here with dots and converted below, so this list reads
    // the same as the dot-separator tests.
    const TwoLevelCase examples[] = {
        {0, "57", "3.5", "1", "4.62"},        {0, "57", "3.5", "12", "55.44"},
        {0, "57", "3.5", "1.5", "6.93"},      {0, "57", "3.5", "-2", "-9.24"},
        {0, "324*", "8.5", "1", "66.13"},     {0, "20*", "2.6*", "1", "1.12"},
        {0, "33.7*", "5.5", "1", "3.82"},     {0, "(550)", "75.0", "1", "878.57"},
        {0, "457*", "19.0", "1", "205.23"},   {0, "(465)", "16.0", "1", "177.17"},
        {0, "480", "24.0", "1", "269.9"},     {0, "500", "24.0", "1", "281.73"},
        {1, "20*", "2.5", "1", "0.92593"},    {1, "20*", "2.5", "1000", "925.93"},
        {1, "22*", "3.5", "1", "0.625"},      {1, "450", "9.0", "1", "0.01022"},
        {1, "38", "2.5", "1", "0.45662"},     {1, "530", "75.0", "1", "0.00119"},
        {1, "63.5", "3.0", "1", "0.223214"},  {1, "63.5", "3.5", "1", "0.19305"},
        {1, "63.5", "8.5", "1", "0.08673"},   {1, "70", "3.0", "1", "0.2016129"},
        {1, "20*", "2.8", "1", "0.84034"},    {1, "508*", "50.0", "1000", "1.77"},
    };
    for (const TwoLevelCase& c : examples) {
        // Only quantity and result are converted; diameter and wall are picked by item text, which
        // keeps the dot.
        const std::string quantity = QString::fromUtf8(c.quantity).replace(u'.', u',').toStdString();
        const std::string result = QString::fromUtf8(c.result).replace(u'.', u',').toStdString();
        // One case per call, so each converted string lives until the call that reads it returns.
        runTwoLevelCases(*page, kControls, {{c.mode, c.first, c.second, quantity.c_str(), result.c_str()}});
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The 19 sizes the lists offer without catalogue values compute with the rule's values:
// kilograms per metre to two decimals, metres per kilogram its reciprocal to five.
TEST_F(SeamlessPage, SizesWithoutCatalogueValuesFollowTheRule)
{
    struct Case {
        const char* diameter;
        const char* wall;
        const char* massPerMetre;
    };
    const Case cases[] = {
        {"457*", "19.0", "205.23"},
        {"(465)", "16.0", "177.17"}, {"(465)", "17.0", "187.82"}, {"(465)", "18.0", "198.43"}, {"(465)", "19.0", "208.98"},
        {"480", "16.0", "183.09"}, {"480", "17.0", "194.11"}, {"480", "18.0", "205.09"}, {"480", "19.0", "216.01"},
        {"480", "20.0", "226.89"}, {"480", "22.0", "248.49"}, {"480", "24.0", "269.9"},
        {"500", "16.0", "190.98"}, {"500", "17.0", "202.5"}, {"500", "18.0", "213.96"}, {"500", "19.0", "225.38"},
        {"500", "20.0", "236.75"}, {"500", "22.0", "259.34"}, {"500", "24.0", "281.73"},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.diameter) + " x " + c.wall;
        // The mode is set first because switching modes clears the choices and the length, as
        // ModeSwitchClearsAndSwapsCaptions shows.
        page->mode("RadioGroup34", 0);
        page->pickText("ComboBox44", c.diameter);
        page->pickText("ComboBox45", c.wall);
        page->type("Edit68", QStringLiteral("1"));
        page->press("Button69");
        EXPECT_EQ(page->text("Edit69"), u8(c.massPerMetre)) << where;

        // A mass of 100000 kg shows the five decimals of the metres per kilogram as a whole number.
        page->mode("RadioGroup34", 1);
        page->pickText("ComboBox44", c.diameter);
        page->pickText("ComboBox45", c.wall);
        page->type("Edit68", QStringLiteral("100000"));
        page->press("Button69");
        // Example: 100000 / 205.23 = 487.26, which rounds to 487, the same as the shown 0.00487 x
        // 100000. The check holds only while the five-decimal reciprocal rounds like the exact
        // one.
        const long expected = std::lround(100000.0 / std::stod(c.massPerMetre));
        EXPECT_EQ(page->text("Edit69"), QString::number(expected)) << where;
    }
    EXPECT_EQ(boxes.count(), 0);
    // Spot checks typed from the reciprocals.
    runTwoLevelCases(*page, kControls, {
        {1, "457*", "19.0", "1", "0.00487"},
        {1, "(465)", "16.0", "1", "0.00564"},
        {1, "480", "24.0", "1", "0.00371"},
        {1, "500", "24.0", "1", "0.00355"},
    });
}

// ------------------------------------------------------------------ placeholders and errors

TEST_F(SeamlessPage, NoDiameterAnswersWithTheWarningInBothModes)
{
    // Both modes run on one page; before keeps the count from the earlier pass, so each pass
    // checks only its own boxes.
    for (int mode : {0, 1}) {
        const int before = noDataBoxes();
        page->mode("RadioGroup34", mode);
        // A full choice comes first, so that picking the placeholder afterwards is a real change
        // that resets the wall box.
        page->pickText("ComboBox44", "89");
        page->pickText("ComboBox45", "6.0");
        page->pick("ComboBox44", 0);
        page->type("Edit68", QStringLiteral("abc"));  // not read on this way
        page->press("Button69");
        // On this path the result edit receives the placeholder text instead of a number, and the
        // wall box is set to its item 0.
        EXPECT_EQ(page->text("Edit69"), QStringLiteral("Нет выбора")) << mode;
        EXPECT_EQ(page->selected("ComboBox45"), 0) << mode;
        EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Нет выбора")) << mode;
        EXPECT_EQ(noDataBoxes(), before + 1) << mode;
        // Pressing again warns again; the warning is not limited to one showing.
        page->press("Button69");
        EXPECT_EQ(noDataBoxes(), before + 2) << mode;
        EXPECT_EQ(boxes.count(), noDataBoxes()) << mode;
    }
    ASSERT_FALSE(boxes.boxes.isEmpty());
    // The box's owner is the main window, not the page.
    EXPECT_EQ(boxes.boxes[0].owner, form.get());
}

TEST_F(SeamlessPage, PlaceholderAndSelectionStates)
{
    // prepare brings a new window into one state in the given mode; result is what Edit69 must
    // show after the press, and warnings is how many no-data boxes the press adds.
    struct Case {
        const char* name;
        std::function<void(int mode)> prepare;
        const char* result;  // nullptr: the result keeps its text
        int warnings;
        bool freshWindowOnly = false;  // choosing mode 1 already clears, as below
    };
    // Warnings come only where the diameter box sits on item 0, after a clear or a mode switch. A
    // fresh page (selection -1), a missing wall and typed text leave the result alone. Picking the
    // wall placeholder writes the placeholder into the result without a box.
    const std::vector<Case> cases = {
        {"fresh page", [](int) {}, nullptr, 0, true},
        {"after clear", [&](int) { page->pickText("ComboBox44", "89"); page->pickText("ComboBox45", "6.0"); page->press("Button70"); },
         "Нет выбора", 1},
        {"after mode switch", [&](int mode) {
             page->mode("RadioGroup34", 1 - mode);
             page->pickText("ComboBox44", "89");
             page->pickText("ComboBox45", "6.0");
             page->mode("RadioGroup34", mode);
         }, "Нет выбора", 1},
        {"wall placeholder", [&](int) { page->pickText("ComboBox44", "89"); page->pick("ComboBox45", 0); }, "Нет выбора", 0},
        {"no wall picked yet", [&](int) { page->pickText("ComboBox44", "89"); }, nullptr, 0},
        {"typed diameter", [&](int) { page->pickText("ComboBox44", "89"); page->pickText("ComboBox45", "6.0");
                                      page->type("ComboBox44", QStringLiteral("89")); }, nullptr, 0},
        {"typed wall", [&](int) { page->pickText("ComboBox44", "89"); page->type("ComboBox45", QStringLiteral("6.0")); }, nullptr, 0},
    };
    for (int mode : {0, 1}) {
        for (const Case& c : cases) {
            if (c.freshWindowOnly && mode != 0)
                continue;
            // Each case starts from a new main window, so no selection, text or dialog state from
            // an earlier case carries over; the driver is rebuilt to follow the new window.
            form = makeMainWindow();
            page = std::make_unique<PageDriver>(form.get(), "abcPage35");
            page->mode("RadioGroup34", mode);
            c.prepare(mode);
            // A marker text that shows whether the press wrote the result at all.
            page->type("Edit69", QStringLiteral("earlier"));
            page->type("Edit68", QStringLiteral("abc"));  // never read on these ways
            // Boxes raised while building and preparing are dropped, so only the press is counted.
            boxes.boxes.clear();
            page->press("Button69");
            EXPECT_EQ(page->text("Edit69"), c.result ? u8(c.result) : QStringLiteral("earlier")) << c.name << " mode " << mode;
            EXPECT_EQ(boxes.count(), c.warnings) << c.name << " mode " << mode;
            EXPECT_EQ(noDataBoxes(), boxes.count()) << c.name << " mode " << mode;
        }
    }
}

TEST_F(SeamlessPage, BadQuantityKeepsTheResult)
{
    struct ModeCase {
        int mode;
        const char* result;
    };
    // 0.21645 is 1/4.62 to five decimals, the mode-1 value of 57 x 3.5.
    for (const ModeCase& m : {ModeCase{0, "4.62"}, ModeCase{1, "0.21645"}}) {
        page->mode("RadioGroup34", m.mode);
        page->pickText("ComboBox44", "57");
        page->pickText("ComboBox45", "3.5");
        page->type("Edit68", QStringLiteral("1"));
        page->press("Button69");
        ASSERT_EQ(page->text("Edit69"), u8(m.result));
        // Each text fails to parse under the dot separator: letters, empty text, a comma and a
        // unit suffix.
        for (const char* text : {"abc", "", "1,5", "2 m"}) {
            const int before = boxes.count();
            page->type("Edit68", u8(text));
            page->press("Button69");
            ASSERT_EQ(boxes.count(), before + 1) << text;
            // The error box quotes the typed text, while the earlier result stays in place.
            EXPECT_EQ(boxes.lastText(), QStringLiteral("'%1' is not a valid floating point value.").arg(u8(text))) << text;
            EXPECT_EQ(boxes.boxes.back().icon, tyz::BoxIcon::Error) << text;
            EXPECT_EQ(page->text("Edit69"), u8(m.result)) << m.mode << " " << text;
        }
    }
}

// ------------------------------------------------------------------ clear and mode switch

TEST_F(SeamlessPage, ClearKeepsTheWallsAndTheNote)
{
    page->pickText("ComboBox44", "89");
    const QStringList walls = page->items("ComboBox45");
    // 89 offers 26 walls plus the placeholder.
    ASSERT_EQ(walls.size(), 27);
    page->pickText("ComboBox45", "6.0");
    page->type("Edit68", QStringLiteral("3"));
    page->press("Button69");
    // Clear resets both boxes to item 0, puts the length back to 1 and empties the result, but
    // keeps the last diameter's wall list.
    page->press("Button70");
    EXPECT_EQ(page->text("ComboBox44"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(page->selected("ComboBox44"), 0);
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Нет выбора"));
    EXPECT_EQ(page->selected("ComboBox45"), 0);
    EXPECT_EQ(page->items("ComboBox45"), walls);
    // 89 is item 32, outside the cooperation list, so this note alone would not show a reset; the
    // 168 check below shows that clear leaves the note as it was.
    expectNote(kBracket1, kBracket2);
    EXPECT_EQ(page->text("Edit68"), QStringLiteral("1"));
    EXPECT_EQ(page->text("Edit69"), QString());

    // A cooperation note stays through a clear too.
    page->pickText("ComboBox44", "168");
    page->press("Button70");
    expectNote(kCooperation1, kCooperation2);

    // Clear on a fresh page: the wall box shows its layout item.
    form = makeMainWindow();
    page = std::make_unique<PageDriver>(form.get(), "abcPage35");
    page->press("Button70");
    // No list has been filled yet, so item 0 is still the layout's placeholder.
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Не выбрано"));
    EXPECT_EQ(page->selected("ComboBox45"), 0);
}

TEST_F(SeamlessPage, ModeSwitchClearsAndSwapsCaptions)
{
    page->pickText("ComboBox44", "57");
    page->pickText("ComboBox45", "3.5");
    page->type("Edit68", QStringLiteral("7"));
    page->press("Button69");
    // The switch drops every choice and the result and puts the length back to 1, so nothing
    // computed in one mode is shown in the other. The captions swap so that Label198 names the
    // typed quantity and Label200 the result.
    page->mode("RadioGroup34", 1);
    expectCaptions(*page, kCaptionLabels, {"Масса:", "килограммы", "Длина:", "метры"});
    EXPECT_EQ(page->text("Edit68"), QStringLiteral("1"));
    EXPECT_EQ(page->text("Edit69"), QString());
    EXPECT_EQ(page->selected("ComboBox44"), 0);
    EXPECT_EQ(page->selected("ComboBox45"), 0);
    EXPECT_EQ(page->text("ComboBox45"), QStringLiteral("Нет выбора"));
    page->mode("RadioGroup34", 0);
    expectCaptions(*page, kCaptionLabels, {"Длина:", "метры", "Масса:", "килограммы"});
    EXPECT_EQ(boxes.count(), 0);
}

// ------------------------------------------------------------------ the tolerance dialog

// Runs body while the dialog that Button77 opened is shown, then closes it with close();
// a guard closes it anyway so that a failing test cannot hang.
class ToleranceDialog : public SeamlessPage {
protected:
    // Fetched from the main window on every call; the tests below rely on each opening showing the
    // same dialog with its earlier choice.
    TForm1* dialog() const { return form->toleranceDialog(); }

    template <class T = QWidget>
    T* dialogControl(const char* name) const
    {
        // findChild searches all descendants, so controls inside GroupBox1 are found as well.
        return dialog()->findChild<T*>(u8(name));
    }

    // Presses "Отклонения" (by the mouse unless open says how); body runs inside the
    // dialog's modal loop, once the dialog shows, and must close it. Returns whether it ran.
    bool openAndRun(const std::function<void()>& body, const std::function<void()>& open = {})
    {
        bool ran = false;
        QTimer shown;  // key input may run queued events before the press opens the dialog
        // The 0 ms timer fires on every pass of the event loop, including the dialog's own modal
        // loop, until the dialog is visible. ran keeps body from running a second time if another
        // timeout is already queued.
        QObject::connect(&shown, &QTimer::timeout, dialog(), [&] {
            if (ran || !dialog()->isVisible())
                return;
            ran = true;
            shown.stop();
            body();
        });
        // Both timers are started before the press, because the press returns only once the
        // dialog's modal loop has ended.
        shown.start(0);
        QTimer guard;
        guard.setSingleShot(true);
        // Rejecting the dialog ends its modal loop, so the press returns even when body never
        // closes it.
        QObject::connect(&guard, &QTimer::timeout, dialog(), [this] { dialog()->done(QDialog::Rejected); });
        guard.start(10000);
        if (open)
            open();
        else
            page->press("Button77");
        // guard is still active only if the dialog closed before its ten seconds ran out.
        EXPECT_TRUE(guard.isActive()) << "the dialog had to be closed by the guard";
        return ran;
    }

    // A click delivered to the main window as the window system delivers it, so that a
    // modal dialog can block it.
    void clickThroughMainWindow(const char* name)
    {
        // The point is mapped into main-window coordinates because the click is addressed to the
        // window, not to the widget.
        QWidget* target = page->control(name);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(form.get(), target->rect().center()));
    }
    void pressClose() { clickWidget(dialogControl("Button1")); }
    void useCloseBox()
    {
        QCloseEvent close;
        // The close event goes to the dialog's window handle, the way the window system reports
        // the close box, rather than through QWidget::close.
        QApplication::sendEvent(dialog()->windowHandle(), &close);
    }
    // Selects a class by index; 0 is the placeholder.
    void pickClass(int index) { pickItem(dialogControl<tyz::ComboBox>("ComboBox1"), index); }
    // Reads the text shown by the named dialog control, whether it is a combo box or an edit.
    QString field(const char* name) const { return tyz::ReadControlText(dialogControl(name)); }
};

TEST_F(ToleranceDialog, Layout)
{
    EXPECT_EQ(dialog()->size(), QSize(293, 300));
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Отклонения"));
    EXPECT_FALSE(dialog()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog()->font().family(), QStringLiteral("Tahoma"));
    expectLayout(dialog(), {
        {"Label2", "QLabel", 72, 24, -1, -1, "Наружний диаметр, мм."},
        {"ComboBox1", "QComboBox", 72, 48, 145, 21, "Не выбрано"},
        {"GroupBox1", "QGroupBox", 24, 80, 241, 161, "Предельные отклонения для труб точности"},
        {"Label3", "QLabel", 24, 32, -1, -1, "Повышенной", "GroupBox1"},
        {"Edit1", "QLineEdit", 24, 56, 121, 21, "Не выбрано", "GroupBox1"},
        {"Label4", "QLabel", 24, 96, -1, -1, "Обычной", "GroupBox1"},
        {"Edit2", "QLineEdit", 24, 120, 121, 21, "Не выбрано", "GroupBox1"},
        {"Button1", "QPushButton", 112, 256, 75, 25, "Закрыть"},
    });
    auto* classes = dialogControl<tyz::ComboBox>("ComboBox1");
    // Three diameter classes follow the placeholder, and nothing is selected when the dialog
    // opens.
    EXPECT_EQ(classes->items(), QStringList({"Не выбрано", "До 50 включ.", "Св. 50 до 219", "Свыше 219"}));
    EXPECT_EQ(classes->selectedIndex(), -1);
    const QStringList order = {"ComboBox1", "Edit1", "Edit2", "Button1"};
    EXPECT_EQ(tabOrder(dialog(), order), order);
    EXPECT_FALSE(qobject_cast<QPushButton*>(dialogControl("Button1"))->isDefault());
}

// Closed by "Закрыть" or by the close box, the dialog hands the main window and the focus back
// to the button that opened it, so that the next key press reaches that button again.
TEST_F(ToleranceDialog, ClosingGivesTheFocusBackToTheButtonThatOpenedIt)
{
    QWidget* button = page->control("Button77");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button);
    // With a null widget, QTest sends the key to the widget that has focus, here Button77, so the
    // dialog opens the way Space on the focused button opens it.
    const auto spaceOnTheFocus = [] { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space); };

    EXPECT_TRUE(openAndRun([&] { pressClose(); }, spaceOnTheFocus));
    // Activation comes back asynchronously, so the test waits up to a second before checking
    // focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, 1000));
    ASSERT_EQ(QApplication::focusWidget(), button);

    EXPECT_TRUE(openAndRun([&] { useCloseBox(); }, spaceOnTheFocus));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToleranceDialog, ShownModallyWhileTheClockRunsAndTheMainWindowIsBlocked)
{
    // Status panel 1 holds the clock text.
    auto* clock = tyz::StatusPanelByIndex(form.get(), 1);
    ASSERT_NE(clock, nullptr);
    // A marker length that the clear button would reset to 1.
    page->type("Edit68", QStringLiteral("5"));
    bool modal = false;
    bool ticked = false;
    const bool shown = openAndRun([&] {
        modal = QApplication::activeModalWidget() == dialog();
        // A click on the page's clear button goes nowhere while the dialog is shown.
        clickThroughMainWindow("Button70");
        // Emptying the panel and then waiting up to 2.5 s shows that the clock keeps writing while
        // the modal loop runs.
        tyz::WriteStatusPanelText(clock, QString());
        ticked = QTest::qWaitFor([clock] { return !clock->text().isEmpty(); }, 2500);
        pressClose();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(clock->text().startsWith(QStringLiteral("Текущее время: ")));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(page->text("Edit68"), QStringLiteral("5"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The same click reaches the page once the dialog is closed.
    form->activateWindow();
    clickThroughMainWindow("Button70");
    // Clear puts the length back to 1, which proves that the second click arrived.
    EXPECT_EQ(page->text("Edit68"), QStringLiteral("1"));
}

// Every opening puts the whole window in the middle of the screen, even after the user
// moved it away the last time.
TEST_F(ToleranceDialog, OpensInTheMiddleOfTheScreenEveryTime)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto expectCentred = [&](const char* when) {
        const QRect outer = dialog()->frameGeometry();
        // Left margin minus right margin, allowed 1 px; QRect::right() is left + width - 1 on both
        // rectangles, so the two margins are measured alike.
        EXPECT_LE(std::abs(outer.left() - screen.left() - (screen.right() - outer.right())), 1) << when;
        EXPECT_LE(std::abs(outer.top() - screen.top() - (screen.bottom() - outer.bottom())), 1) << when;
    };
    EXPECT_TRUE(openAndRun([&] {
        expectCentred("first opening");
        // Moving the dialog near the corner before closing gives the second check a real move to
        // undo.
        dialog()->move(screen.topLeft() + QPoint(5, 5));
        pressClose();
    }));
    EXPECT_TRUE(openAndRun([&] {
        expectCentred("after a move");
        useCloseBox();
    }));
}

TEST_F(ToleranceDialog, ClassChoiceShowsItsDeviations)
{
    struct Case {
        int position;
        const char* increased;
        const char* ordinary;
    };
    // The two larger classes use percent deviations; the smallest uses millimetres and shows the
    // same text in both fields.
    const Case cases[] = {
        {1, "+0,5мм либо -0,5 мм", "+0,5мм либо -0,5 мм"},
        {2, "+0,8% либо -0,8%", "+1,0% либо -1,0%"},
        {3, "+1,0% либо -1,0%", "+1,25% либо -1,25%"},
        {0, "+1,0% либо -1,0%", "+1,25% либо -1,25%"},  // the placeholder leaves the last class's texts
        {2, "+0,8% либо -0,8%", "+1,0% либо -1,0%"},
    };
    // The result is not checked; the EXPECTs inside body and the guard report any failure.
    openAndRun([&] {
        EXPECT_EQ(field("ComboBox1"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(field("Edit1"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(field("Edit2"), QStringLiteral("Не выбрано"));
        for (const Case& c : cases) {
            pickClass(c.position);
            EXPECT_EQ(field("Edit1"), u8(c.increased)) << c.position;
            EXPECT_EQ(field("Edit2"), u8(c.ordinary)) << c.position;
        }
        // Typed text selects no class and changes neither field.
        typeText(dialogControl("ComboBox1"), QStringLiteral("Св"));
        EXPECT_EQ(dialogControl<tyz::ComboBox>("ComboBox1")->selectedIndex(), -1);
        EXPECT_EQ(field("Edit1"), QStringLiteral("+0,8% либо -0,8%"));
        EXPECT_EQ(field("Edit2"), QStringLiteral("+1,0% либо -1,0%"));
        // Escape does not close the dialog: it has no cancel button.
        QTest::keyClick(dialog(), Qt::Key_Escape);
        EXPECT_TRUE(dialog()->isVisible());
        pressClose();
    });
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ToleranceDialog, KeepsItsChoiceBetweenOpeningsAndLeavesThePageAlone)
{
    page->pickText("ComboBox44", "57");
    page->pickText("ComboBox45", "3.5");
    page->mode("RadioGroup34", 0);
    page->type("Edit68", QStringLiteral("2"));
    page->press("Button69");
    // Captures every visible piece of page state, including mode, selections and the whole wall
    // list, so any change made while the dialog was open shows up as a different list.
    const auto snapshot = [this] {
        QStringList state;
        for (const char* name : {"ComboBox44", "ComboBox45", "Edit68", "Edit69", "Label198", "Label200", "Label233"})
            state << page->text(name);
        state << QString::number(page->selected("ComboBox44")) << QString::number(page->selected("ComboBox45"))
              << QString::number(checkedRadioItem(page->page(), "RadioGroup34")) << page->items("ComboBox45").join(u'|');
        return state;
    };
    const QStringList before = snapshot();

    // Choose a class and close with the close box; the next opening shows it again, and
    // "Закрыть" does the same.
    EXPECT_TRUE(openAndRun([&] {
        // The diameter chosen on the page preselects nothing.
        EXPECT_EQ(field("ComboBox1"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(dialogControl<tyz::ComboBox>("ComboBox1")->selectedIndex(), -1);
        EXPECT_EQ(field("Edit1"), QStringLiteral("Не выбрано"));
        EXPECT_EQ(field("Edit2"), QStringLiteral("Не выбрано"));
        pickClass(3);
        useCloseBox();
    }));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(openAndRun([&] {
        EXPECT_EQ(field("ComboBox1"), QStringLiteral("Свыше 219"));
        EXPECT_EQ(field("Edit1"), QStringLiteral("+1,0% либо -1,0%"));
        EXPECT_EQ(field("Edit2"), QStringLiteral("+1,25% либо -1,25%"));
        pickClass(1);
        pressClose();
    }));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(openAndRun([&] {
        EXPECT_EQ(field("ComboBox1"), QStringLiteral("До 50 включ."));
        EXPECT_EQ(field("Edit1"), QStringLiteral("+0,5мм либо -0,5 мм"));
        EXPECT_EQ(field("Edit2"), QStringLiteral("+0,5мм либо -0,5 мм"));
        useCloseBox();
    }));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(boxes.count(), 0);
    // The page still calculates as before.
    page->press("Button69");
    // The length of 2 set before the openings still gives 57 x 3.5 at 4.62 per metre times 2 =
    // 9.24.
    EXPECT_EQ(page->text("Edit69"), QStringLiteral("9.24"));
}

}  // namespace

// ------------------------------------------------------------------ the table itself

#include "pages/seamless/SeamlessPipeTable.h"

namespace {

TEST(SeamlessPipeTable, RowsHoldTheCatalogueAndRuleValues)
{
    const tyz::TwoLevelTable table = tyz::seamlessPipeTable();
    // size() counts diameter groups, matching the 70 items that follow the diameter placeholder.
    ASSERT_EQ(table.size(), 70u);
    // Finds a row by diameter text and then by wall text, comparing decoded strings. It returns a
    // pointer into table, valid while table lives, or nullptr when either text is missing.
    const auto row = [&](const char* diameter, const char* wall) -> const tyz::SizeRow* {
        for (const tyz::SizeGroup& group : table)
            if (u8(group.text) == u8(diameter))
                for (const tyz::SizeRow& r : group.rows)
                    if (u8(r.text) == u8(wall))
                        return &r;
        return nullptr;
    };
    struct Case {
        const char* diameter;
        const char* wall;
        long double perMetre;
        // Compared with EXPECT_EQ, so the stored long double must equal these literals exactly.
        long double perKilogram;
    };
    // Worked reciprocals: 1/1.08 = 0.925925... is stored as 0.92593, and 1/878.57 = 0.0011382 is
    // stored as 0.00114.
    const Case cases[] = {
        {"20*", "2.5", 1.08L, 0.92593L},     // both by the rule
        {"22*", "3.5", 1.6L, 0.625L},
        {"324*", "8.5", 66.13L, 0.01512L},   // catalogue mass, reciprocal by the rule
        {"63.5", "3.0", 4.48L, 0.223214L},   // catalogue length
        {"70", "3.0", 4.96L, 0.2016129L},
        {"480", "35.0", 384.1L, 0.002604L},
        {"(550)", "75.0", 878.57L, 0.00114L},
        {"530", "75.0", 841.57L, 0.00119L},
        {"178*", "45.0", 147.59L, 0.00678L},
        {"457*", "19.0", 205.23L, 0.00487L},  // no catalogue values at all
    };
    for (const Case& c : cases) {
        const tyz::SizeRow* r = row(c.diameter, c.wall);
        // ASSERT stops the test before a missing row would be dereferenced.
        ASSERT_NE(r, nullptr) << c.diameter << " x " << c.wall;
        EXPECT_EQ(r->perUnit, c.perMetre) << c.diameter << " x " << c.wall;
        EXPECT_EQ(r->perKilogram, c.perKilogram) << c.diameter << " x " << c.wall;
    }
}

}  // namespace
