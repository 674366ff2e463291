// The number conversions, character for character, with both decimal separators, and the
// checked arithmetic. Linked to the number library alone: no window, no widgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "NumberTestSupport.h"
#include "numbers/NumberText.h"
#include "numbers/Exceptions.h"

using namespace tyz;
using testing_support::messageOf;
using testing_support::SeparatorScope;

namespace {

// Cases are written with "." and run once as they stand and once with every "." as ",".
struct ParseCase {
    // Input text as it is written for the point separator; withSeparator swaps the marks for the
    // comma run.
    const char* text;
    const char* printed;  // FormatNumber of the result; nullptr: the text is invalid
};

// "1E" reads as 1 and "." as 0, so an empty fraction, mantissa or exponent digit string is
// accepted. A sign must touch the digits ("- 5" fails) and inner spaces or tabs fail. "1,5" stays
// invalid in both runs, because the swap turns it into "1.5" when "," is the separator. "1E-4999"
// underflows to 0, while "1E4999" and "1E50000" are refused.
const ParseCase kParseCases[] = {
    {"1.5", "1.5"},   {"1,5", nullptr}, {" 2 ", "2"},    {"+3", "3"},     {".", "0"},
    {"-.", "0"},      {"5.", "5"},      {".5", "0.5"},   {"1e3", "1000"}, {"1E", "1"},
    {"E5", nullptr},  {"- 5", nullptr}, {"1 000", nullptr}, {"", nullptr}, {"   ", nullptr},
    {"1E4999", nullptr}, {"1E-4999", "0"}, {"abc", nullptr}, {"2 m", nullptr}, {"\t2", nullptr},
    {"1.5.", nullptr}, {"-2.5", "-2.5"}, {"1E400", "1E400"}, {"1e+2", "100"}, {"1e-2", "0.01"},
    {"0E4999", "0"},  {"+", nullptr},   {"1E50000", nullptr}, {"00012.50", "12.5"},
    {"Выбор", nullptr},
};

// With "." the text is returned unchanged; with "," each "." becomes "," and each "," becomes ".".
// For example, "1.5" gives "1,5" and "1,5" gives "1.5", so a case means the same thing under
// either separator.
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
    // The scope is constructed from the parameter before any parse or format call and lives until
    // the test ends.
    SeparatorScope scope(separator);
    for (const ParseCase& c : kParseCases) {
        const QString text = withSeparator(c.text, separator);
        if (c.printed) {
            // The expected text goes through the same swap, since the printed result uses the
            // active separator; the case text is streamed so a failure names the row.
            EXPECT_EQ(FormatNumber(ParseNumber(text)), withSeparator(c.printed, separator)) << c.text;
        } else {
            // Any return counts as a failure. Only EConvertError is caught, so any other exception
            // escapes and fails the test.
            try {
                ParseNumber(text);
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const EConvertError& e) {
                // The message quotes the text exactly as passed, after the swap, so the comma run
                // expects the comma spelling.
                EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
            }
        }
    }
}

// Each TEST_P of ParseNumberTest runs twice: once with "." and once with ",".
INSTANTIATE_TEST_SUITE_P(Separators, ParseNumberTest, ::testing::Values(QChar(u'.'), QChar(u',')));

// Scaling by the power of ten is one correctly rounded operation, also where the power
// itself lies beyond the extended range or needs more than 64 bits.
struct ScalingCase {
    const char* text;
    int precision;
    const char* printed;  // nullptr: the text is invalid
};

// "0.00000000001e4940" has an exponent outside the range yet gives 1E4929. "1e-4950" lies below
// even the smallest nonzero value and reads as 0. The two 1.1897…e4932 rows sit on either side of
// the largest extended value: the longer one is refused and the shorter one stays finite.
const ScalingCase kScalingCases[] = {
    {"24.3e-4932", 15, "2.43E-4931"},
    {"100000e-4935", 15, "1E-4930"},
    {"1e-4931", 15, "1E-4931"},
    {"9545E906", 3, "9.55E909"},
    {"972714167508.8295e731", 15, "9.7271416750883E742"},
    {"1.1897314953572317651e4932", 15, nullptr},
    {"1.18973149535723176e4932", 15, "1.18973149535723E4932"},
    {"0.00000000001e4940", 15, "1E4929"},
    {"-24.3e-4932", 15, "-2.43E-4931"},
    {"123456789012345678901234567890e-30", 15, "0.123456789012346"},
    {"1e-4950", 15, "0"},
};

TEST_P(ParseNumberTest, ScalesByThePowerOfTenInOneRoundedStep)
{
    const QChar separator = GetParam();
    SeparatorScope scope(separator);
    for (const ScalingCase& c : kScalingCases) {
        const QString text = withSeparator(c.text, separator);
        if (c.printed)
            EXPECT_EQ(FormatNumberToPrecision(ParseNumber(text), c.precision), withSeparator(c.printed, separator))
                << c.text;
        else
            EXPECT_THROW(ParseNumber(text), EConvertError) << c.text;
    }
}

// Whole numbers without a fraction, written as the user would, 128 bits at most.
using Limbs = std::vector<std::uint32_t>;

// Limbs are 32-bit words with the lowest first; zero gives an empty vector, so no limb list built
// here ends in a zero word.
Limbs fromWide(unsigned __int128 v)
{
    Limbs out;
    for (; v; v >>= 32)
        out.push_back(std::uint32_t(v));
    return out;
}

// limb × m + carry is below 2^64, so the 64-bit product never overflows; a final nonzero carry
// becomes one new top limb.
void multiplySmall(Limbs& a, std::uint32_t m)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : a) {
        const std::uint64_t p = std::uint64_t(limb) * m + carry;
        limb = std::uint32_t(p);
        carry = p >> 32;
    }
    if (carry)
        a.push_back(std::uint32_t(carry));
}

// Whole 32-bit words become leading zero limbs, and the remaining bits travel through carry. rest
// == 0 is handled apart because shifting a 32-bit value by 32 is undefined. For example,
// {0x80000000} shifted by 1 gives {0, 1}.
Limbs shiftedLeft(Limbs a, int bits)
{
    Limbs out(std::size_t(bits / 32), 0u);
    const int rest = bits % 32;
    std::uint32_t carry = 0;
    for (std::uint32_t limb : a) {
        out.push_back(rest ? (limb << rest) | carry : limb);
        carry = rest ? limb >> (32 - rest) : 0;
    }
    if (carry)
        out.push_back(carry);
    // Trimming keeps the no-zero-top-limb form that compare relies on, including when
    // multiplySmall was given a zero part.
    while (!out.empty() && out.back() == 0)
        out.pop_back();
    return out;
}

// The 128-bit factor is taken 32 bits at a time. Each partial product is shifted by 32 × part
// limbs' worth of bits and added with carry; the one spare limb from resize holds the last carry.
Limbs times(const Limbs& a, unsigned __int128 m)
{
    Limbs sum;
    for (int part = 0; m; ++part, m >>= 32) {
        Limbs term = a;
        multiplySmall(term, std::uint32_t(m));
        term = shiftedLeft(term, 32 * part);
        sum.resize(std::max(sum.size(), term.size()) + 1, 0u);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < sum.size(); ++i) {
            const std::uint64_t s = std::uint64_t(sum[i]) + (i < term.size() ? term[i] : 0u) + carry;
            sum[i] = std::uint32_t(s);
            carry = s >> 32;
        }
        while (!sum.empty() && sum.back() == 0)
            sum.pop_back();
    }
    return sum;
}

// Valid only for trimmed limb lists: a longer list is then the larger number, and equal lengths
// are compared from the top limb down.
int compare(const Limbs& a, const Limbs& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// Whether 10^n lies within half a step of x on either side, in exact integer arithmetic:
// x and the two midpoints are m × 2^f for whole m.
bool isNearestToPowerOfTen(long double x, int n, const Limbs& tenToAbsN)
{
    // Zero, negative, NaN and infinite readings all fail, so a power of ten that wrongly
    // underflows to 0 is reported.
    if (!(x > 0.0L) || !std::isfinite(x))
        return false;
    const long double up = std::nextafterl(x, __builtin_infl()) - x;
    // The two gaps differ only when x is a power of two, where the gap below is half the gap
    // above.
    const long double down = x - std::nextafterl(x, 0.0L);
    // 2^f is half the smaller gap, so x and both midpoints are whole multiples of 2^f. For x = 1
    // with a 64-bit significand, up = 2^-63, down = 2^-64 and f = -65.
    const int f = std::ilogbl(std::min(up, down)) - 1;  // half the smaller step
    // The division by 2^f is exact, and x / 2^f stays below 2^66, so the 128-bit cast is lossless.
    const auto whole = [f](long double v) { return (unsigned __int128)std::scalbnl(v, -f); };
    // whole(down) is 2 or 4, so halving it is exact; low and high are the midpoints to the
    // neighbours in units of 2^f.
    const unsigned __int128 low = whole(x) - whole(down) / 2;
    const unsigned __int128 high = whole(x) + whole(up) / 2;
    // The power of two is moved to whichever side keeps both sides integers. For negative n, both
    // sides are multiplied by 10^|n| and 2^-f: 10^n ≤ b·2^f becomes 2^-f ≤ b·10^|n|.
    const auto atMost = [&](unsigned __int128 bound, bool below) {
        // below: 10^n <= bound × 2^f; otherwise 10^n >= bound × 2^f.
        Limbs left, right;
        if (n >= 0) {
            left = f >= 0 ? tenToAbsN : shiftedLeft(tenToAbsN, -f);
            right = f >= 0 ? shiftedLeft(fromWide(bound), f) : fromWide(bound);
        } else {
            left = shiftedLeft(fromWide(1), -f);
            right = times(tenToAbsN, bound);
        }
        const int c = compare(left, right);
        return below ? c <= 0 : c >= 0;
    };
    // Both bounds are inclusive, so a power of ten exactly on a midpoint still passes.
    return atMost(high, true) && atMost(low, false);
}

TEST(ParseNumber, EveryPowerOfTenIsTheNearestExtendedValue)
{
    SeparatorScope scope(u'.');
    // power holds exactly 10^k; it grows by one multiplySmall per step, shared by the +k and -k
    // checks.
    Limbs power = fromWide(1);
    int wrong = 0;
    // k runs to 4950 so that negative exponents reach the smallest nonzero values; positive
    // exponents stop at 4932 through the skip below.
    for (int k = 0; k <= 4950; ++k) {
        if (k > 0)
            multiplySmall(power, 10);
        for (int n : {k, -k}) {
            // The -k pass at k = 0 would only repeat "1e0".
            if (n > 4932 || (n == -k && k == 0))
                continue;
            const QString text = QStringLiteral("1e%1").arg(n);
            const long double x = ParseNumber(text);
            // Every miss is counted, but only the first ten are reported, to keep the output
            // short.
            if (!isNearestToPowerOfTen(x, n, power) && ++wrong <= 10)
                ADD_FAILURE() << text.toStdString() << " reads as " << double(x);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_THROW(ParseNumber(QStringLiteral("1e4933")), EConvertError);
}

TEST(ParseNumber, NearestCheckRejectsANeighbour)
{
    // The check above can fail: the neighbours of the right values are refused.
    Limbs power = fromWide(1);
    for (int k = 1; k <= 40; ++k)
        multiplySmall(power, 10);
    SeparatorScope scope(u'.');
    const long double x = ParseNumber(QStringLiteral("1e40"));
    EXPECT_TRUE(isNearestToPowerOfTen(x, 40, power));
    // One step to either side of the correct value must fail, which shows the check really narrows
    // to a single value.
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafterl(x, 0.0L), 40, power));
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafterl(x, __builtin_infl()), 40, power));
    const long double y = ParseNumber(QStringLiteral("1e-40"));
    EXPECT_TRUE(isNearestToPowerOfTen(y, -40, power));
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafterl(y, 0.0L), -40, power));
    // Stepping toward 1.0 from 1e-40 gives the next larger value.
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafterl(y, 1.0L), -40, power));
}

TEST(ParseNumber, DigitsAccumulateWithARoundingAtEachStep)
{
    SeparatorScope scope(u'.');
    // The text carries 23 significant digits, more than the extended format holds; the 15-digit
    // expected text pins the value the digit accumulation produces.
    EXPECT_EQ(FormatNumber(ParseNumber(QStringLiteral("77.090055322058849949801"))), QStringLiteral("77.0900553220588"));
}

TEST(ParseNumber, AccumulatesInExtendedPrecision)
{
    SeparatorScope scope(u'.');
    // Exact equality with the compiler's long double literals: the parse must give the same
    // extended value, not merely one close to it.
    EXPECT_EQ(ParseNumber(QStringLiteral("0.1")), 0.1L);
    EXPECT_EQ(ParseNumber(QStringLiteral("9.46")), 9.46L);
}

struct FormatCase {
    long double value;
    int precision;
    const char* text;
};

// Plain notation holds from 0.0001 up to 15 integer digits; beyond that an exponent form is used
// with no "+" and no leading zeros (1E-5, 1E15). A value that rounds up to a new digit moves up a
// decade: 9.9999999999999999 prints "10". Negative zero prints "0".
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
    // 9.46L is not exact in binary, yet the product prints as the short decimal a table would
    // show.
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
    // 1e4000 squared is far beyond the extended range.
    EXPECT_THROW(ext::multiply(1e4000L, 1e4000L), EOverflow);
    // 1e400 fits in the extended format but not in a double, so only the conversion overflows.
    EXPECT_THROW(ext::toDouble(1e400L), EOverflow);
    EXPECT_EQ(ext::divide(1.0L, 4.0L), 0.25L);
    EXPECT_EQ(ext::toDouble(0.5L), 0.5);
    // Overflow is judged after rounding to the double: less than half a unit above the
    // largest double rounds down to it; the halfway value rounds up to infinity and raises.
    const Extended largest = DBL_MAX;
    // DBL_MAX is (2 − 2^-52) × 2^1023, so its last unit is 2^971 and half a unit is 2^970.
    const Extended halfUnit = std::ldexp(1.0L, 970);
    // A quarter unit above DBL_MAX is nearer DBL_MAX than infinity, so the conversion rounds down
    // and raises nothing.
    EXPECT_EQ(ext::toDouble(largest + halfUnit / 2), DBL_MAX);
    EXPECT_EQ(ext::toDouble(-(largest + halfUnit / 2)), -DBL_MAX);
    // Exactly halfway, ties-to-even picks 2^1024, because DBL_MAX has an odd last significand bit,
    // and that overflows.
    EXPECT_THROW(ext::toDouble(largest + halfUnit), EOverflow);
    EXPECT_THROW(ext::toDouble(-(largest + halfUnit)), EOverflow);
    // Each message is pinned as text, one per exception class thrown above.
    EXPECT_EQ(messageOf([] { ext::divide(1.0L, 0.0L); }), QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(messageOf([] { ext::divide(0.0L, 0.0L); }), QStringLiteral("Invalid floating point operation"));
    EXPECT_EQ(messageOf([] { ext::multiply(1e4000L, 1e4000L); }), QStringLiteral("Floating point overflow"));
}

}  // namespace
