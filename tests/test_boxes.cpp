// The texts of the error box: its title and the full stop it adds to a message.

#include <gtest/gtest.h>

#include "pages/common/Boxes.h"

using namespace tyz;

namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a blank ", "Ends with a blank "},
        {"Ends with a digit 5", "Ends with a digit 5."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a slash/", "Ends with a slash/."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

TEST(ApplicationTitle, CutsAtTheFirstStopAndLowersTheRest)
{
    EXPECT_EQ(applicationTitleFor(QStringLiteral("C:/x/CALC.EXE")), QStringLiteral("Calc"));
    EXPECT_EQ(applicationTitleFor(QStringLiteral("/usr/bin/tyazhemer")), QStringLiteral("tyazhemer"));
    EXPECT_EQ(applicationTitleFor(QStringLiteral("/opt/My.Prog.bin")), QStringLiteral("My"));
    EXPECT_EQ(applicationTitleFor(QStringLiteral("/opt/TyazheMer")), QStringLiteral("Tyazhemer"));
}

}  // namespace
