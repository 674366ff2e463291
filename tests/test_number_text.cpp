// The number conversions, character for character, with both decimal separators, and the
// checked arithmetic. Linked to the number library alone: no window, no widgets.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "NumberTestSupport.h"
#include "pages/common/NumberText.h"
#include "platform/Exceptions.h"

using namespace tyz;
using testing_support::messageOf;
using testing_support::SeparatorScope;

namespace {

// Cases are written with "." and run once as they stand and once with every "." as ",".
struct ParseCase {
    const char* text;
    const char* printed;  // FormatNumber of the result; nullptr: the text is invalid
};

const ParseCase kParseCases[] = {
    {"1.5", "1.5"},   {"1,5", nullptr}, {" 2 ", "2"},    {"+3", "3"},     {".", "0"},
    {"-.", "0"},      {"5.", "5"},      {".5", "0.5"},   {"1e3", "1000"}, {"1E", "1"},
    {"E5", nullptr},  {"- 5", nullptr}, {"1 000", nullptr}, {"", nullptr}, {"   ", nullptr},
    {"1E4999", nullptr}, {"1E-4999", "0"}, {"abc", nullptr}, {"2 m", nullptr}, {"\t2", nullptr},
    {"1.5.", nullptr}, {"-2.5", "-2.5"}, {"1E400", "1E400"}, {"1e+2", "100"}, {"1e-2", "0.01"},
    {"0E4999", "0"},  {"+", nullptr},   {"1E50000", nullptr}, {"00012.50", "12.5"},
    {"Выбор", nullptr},
};

QString withSeparator(const char* text, QChar separator)
{
    QString s = QString::fromUtf8(text);
    if (separator == u',') {
        // Swap the two marks so that the case means the same with the other separator.
        for (QChar& c : s)
            c = c == u'.' ? QChar(u',') : (c == u',' ? QChar(u'.') : c);
    }
    return s;
}

class ParseNumberTest : public ::testing::TestWithParam<QChar> {};

TEST_P(ParseNumberTest, FollowsTheRulesWithEitherSeparator)
{
    const QChar separator = GetParam();
    SeparatorScope scope(separator);
    for (const ParseCase& c : kParseCases) {
        const QString text = withSeparator(c.text, separator);
        if (c.printed) {
            EXPECT_EQ(FormatNumber(ParseNumber(text)), withSeparator(c.printed, separator)) << c.text;
        } else {
            try {
                ParseNumber(text);
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseNumberTest, ::testing::Values(QChar(u'.'), QChar(u',')));

TEST(ParseNumber, AccumulatesInExtendedPrecision)
{
    SeparatorScope scope(u'.');
    EXPECT_EQ(ParseNumber(QStringLiteral("0.1")), 0.1L);
    EXPECT_EQ(ParseNumber(QStringLiteral("9.46")), 9.46L);
}

struct FormatCase {
    long double value;
    int precision;
    const char* text;
};

const FormatCase kFormatCases[] = {
    {0.1L, 15, "0.1"},
    {1.0L / 3.0L, 15, "0.333333333333333"},
    {2.0L / 3.0L, 15, "0.666666666666667"},
    {0.0001L, 15, "0.0001"},
    {0.00001L, 15, "1E-5"},
    {0.000012L, 15, "1.2E-5"},
    {18.92L, 15, "18.92"},
    {-2.5L, 15, "-2.5"},
    {999999999999999.0L, 15, "999999999999999"},
    {1000000000000000.0L, 15, "1E15"},
    {123456789012345678.0L, 15, "1.23456789012346E17"},
    {1234.5L, 3, "1.23E3"},
    {12345.0L, 5, "12345"},
    {573000.0L, 5, "5.73E5"},
    {0.0L, 15, "0"},
    {-0.0L, 15, "0"},
    {9.9999999999999999L, 15, "10"},
    {0.99999999999999999L, 15, "1"},
    {9999999999999999.0L, 15, "1E16"},
    {100.0L, 15, "100"},
    {1.5L, 1, "1.5"},       // below 2 counts as 2
    {1.0L / 3.0L, 30, "0.333333333333333333"},  // above 18 counts as 18
    {__builtin_infl(), 15, "INF"},
    {-__builtin_infl(), 15, "-INF"},
    {__builtin_nanl(""), 15, "NAN"},
    {1e-4940L, 15, "0"},    // below the normal range
    {0.00025L, 15, "0.00025"},
    {1234567.0L, 5, "1.2346E6"},
};

class FormatNumberTest : public ::testing::TestWithParam<QChar> {};

TEST_P(FormatNumberTest, FollowsTheRulesWithEitherSeparator)
{
    const QChar separator = GetParam();
    SeparatorScope scope(separator);
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(FormatNumberToPrecision(c.value, c.precision), withSeparator(c.text, separator)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatNumberTest, ::testing::Values(QChar(u'.'), QChar(u',')));

TEST(FormatNumber, RoundTripsTableProductsAsThePagesPrintThem)
{
    SeparatorScope scope(u'.');
    EXPECT_EQ(FormatNumber(ParseNumber(QStringLiteral("2")) * 9.46L), QStringLiteral("18.92"));
    EXPECT_EQ(FormatNumber(ParseNumber(QStringLiteral("1.5")) * 108.0L), QStringLiteral("162"));
    EXPECT_EQ(FormatNumber(ParseNumber(QStringLiteral("2.5")) * 36.5L), QStringLiteral("91.25"));
    EXPECT_EQ(FormatNumber(ParseNumber(QStringLiteral("100")) * 0.10571L), QStringLiteral("10.571"));
    EXPECT_EQ(FormatNumber(ParseNumber(QStringLiteral("1000")) * 0.0237L), QStringLiteral("23.7"));
}

TEST(Arithmetic, RaisesTheFloatingPointExceptions)
{
    EXPECT_THROW(ext::divide(1.0L, 0.0L), EZeroDivide);
    EXPECT_THROW(ext::divide(0.0L, 0.0L), EInvalidOp);
    EXPECT_THROW(ext::multiply(1e4000L, 1e4000L), EOverflow);
    EXPECT_THROW(ext::toDouble(1e400L), EOverflow);
    EXPECT_EQ(ext::divide(1.0L, 4.0L), 0.25L);
    EXPECT_EQ(ext::toDouble(0.5L), 0.5);
    // Overflow is judged after rounding to the double: less than half a unit above the
    // largest double rounds down to it; the halfway value rounds up to infinity and raises.
    const Extended largest = DBL_MAX;
    const Extended halfUnit = std::ldexp(1.0L, 970);
    EXPECT_EQ(ext::toDouble(largest + halfUnit / 2), DBL_MAX);
    EXPECT_EQ(ext::toDouble(-(largest + halfUnit / 2)), -DBL_MAX);
    EXPECT_THROW(ext::toDouble(largest + halfUnit), EOverflow);
    EXPECT_THROW(ext::toDouble(-(largest + halfUnit)), EOverflow);
    EXPECT_EQ(messageOf([] { ext::divide(1.0L, 0.0L); }), QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(messageOf([] { ext::divide(0.0L, 0.0L); }), QStringLiteral("Invalid floating point operation"));
    EXPECT_EQ(messageOf([] { ext::multiply(1e4000L, 1e4000L); }), QStringLiteral("Floating point overflow"));
}

}  // namespace
