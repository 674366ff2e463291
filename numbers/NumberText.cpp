/*
 * Converts between extended-precision numbers and text using one process-wide decimal separator.
 * It also wraps division, multiplication and narrowing to double so that NaN, infinite and
 * zero-divisor results raise the program's exceptions. ParseNumber gathers every mantissa digit
 * into one whole value plus a decimal exponent, then scales once through the C library so the
 * result is rounded only once. FormatNumberToPrecision takes 18 significant digits from
 * std::to_chars, rounds them half up at the requested precision and lays them out in fixed or E
 * notation. Both conversions read the separator from separatorSlot, which is filled from QLocale
 * on first use and can be overwritten or refreshed later.
 */
#include "numbers/NumberText.h"

#include "numbers/Exceptions.h"

#include <QLocale>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace tyz {

namespace {
QChar& separatorSlot()
{
    // The lambda runs only on the first call, so the locale is read once; later changes arrive
    // only through the two setters below.
    static QChar separator = [] {
        const QString point = QLocale().decimalPoint();
        return point.isEmpty() ? QChar(u'.') : point.at(0);
    }();
    return separator;
}

[[noreturn]] void invalidNumber(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// value × 10^exponent for a whole value: the exact product (or quotient) rounded once to
// the nearest extended value, infinite beyond the range. The C library's conversion is
// correctly rounded, so it is handed the value's exact decimal digits; the "C" locale keeps
// the user's locale (which Qt installs process-wide) out of its reading.
Extended scaleByPowerOfTen(Extended value, int exponent)
{
    // The "C" locale handle is made once and kept for the process; if newlocale fails, the plain
    // strtold below reads with the current locale instead.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // A whole extended value has at most 4933 digits.
    char text[4933 + 32];
    // "%.0Lf" prints the whole value with no fraction: 123456 gives "123456" and digits 6. If the
    // text would not fit, snprintf returns a count above 4933, and that is treated as an infinite
    // result.
    const int digits = std::snprintf(text, sizeof text, "%.0Lf", value);
    if (digits <= 0 || digits > 4933)
        return std::numeric_limits<Extended>::infinity();
    // Appends the exponent straight after the digits: 123456 with exponent -3 becomes "123456e-3",
    // which is read as 123.456.
    std::snprintf(text + digits, sizeof text - std::size_t(digits), "e%d", exponent);
    return cLocale ? strtold_l(text, nullptr, cLocale) : std::strtold(text, nullptr);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

QChar LocaleDecimalSeparator() { return separatorSlot(); }

void setLocaleDecimalSeparator(QChar separator) { separatorSlot() = separator; }

void refreshLocaleDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    separatorSlot() = point.isEmpty() ? QChar(u'.') : point.at(0);
}

// Accepts leading and trailing spaces, one sign, digits with at most one separator, and an
// optional E exponent. With "." as the separator, "123.456" gives value 123456 and exponent -3. A
// lone separator counts as a number, so "." parses to 0, while "-" alone or any stray character
// throws EConvertError.
Extended ParseNumber(const QString& text)
{
    const QChar separator = LocaleDecimalSeparator();
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n && text[pos] == u' ')
        ++pos;

    bool negative = false;
    if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    Extended value = 0.0L;
    int exponent = 0;
    bool tookSomething = false;
    while (pos < n && isDigit(text[pos])) {
        value = value * 10.0L + Extended(text[pos].unicode() - u'0');
        ++pos;
        tookSomething = true;
    }
    // Each fraction digit lowers the exponent by one, so "0.05" becomes value 5 with exponent -2.
    if (pos < n && text[pos] == separator) {
        ++pos;
        tookSomething = true;
        while (pos < n && isDigit(text[pos])) {
            value = value * 10.0L + Extended(text[pos].unicode() - u'0');
            --exponent;
            ++pos;
        }
    }
    if (!tookSomething)
        invalidNumber(text);

    if (pos < n && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < n && (text[pos] == u'+' || text[pos] == u'-')) {
            negativeExponent = text[pos] == u'-';
            ++pos;
        }
        int written = 0;
        // Reading stops once the exponent reaches 500, which keeps the int from overflowing. Any
        // digits left over then fail the end check, so "1e99999" is rejected.
        while (pos < n && isDigit(text[pos]) && written < 500) {
            written = written * 10 + (text[pos].unicode() - u'0');
            ++pos;
        }
        exponent += negativeExponent ? -written : written;
    }

    while (pos < n && text[pos] == u' ')
        ++pos;
    if (pos != n)
        invalidNumber(text);

    // The accumulated value is a whole number; an infinite one stays infinite.
    if (value != 0.0L && exponent != 0 && std::isfinite(value))
        value = scaleByPowerOfTen(value, exponent);
    // A scaled result beyond the extended range, such as "1e4999", becomes infinite and is
    // rejected here rather than returned.
    if (std::isinf(value) || std::isnan(value))
        invalidNumber(text);
    return negative ? -value : value;
}

QString FormatNumber(Extended value) { return FormatNumberToPrecision(value, 15); }

// Precision is clamped to 2..18, so 1 becomes 2 and 20 becomes 18. NaN, infinities, zero and
// subnormals return fixed words before any digits are produced.
QString FormatNumberToPrecision(Extended value, int precision)
{
    const int p = precision < 2 ? 2 : (precision > 18 ? 18 : precision);
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0.0L || std::fpclassify(value) == FP_SUBNORMAL)
        return QStringLiteral("0");

    const bool negative = std::signbit(value);
    const Extended magnitude = negative ? -value : value;

    // 18 significant digits, rounded to nearest: d.ddddddddddddddddde±x
    char buffer[64];
    // Seventeen fraction digits in scientific form give 18 significant digits: 1234.5 becomes
    // "1.23450000000000000e+03".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    if (ec != std::errc())
        return QStringLiteral("NAN");
    // The 19th slot stays '0', so digits[p] exists even at precision 18, and then no rounding up
    // happens.
    char digits[19];
    std::memset(digits, '0', sizeof digits);
    int count = 0;
    const char* c = buffer;
    for (; c != end && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9' && count < 18)
            digits[count++] = *c;
    int decimalExponent = 0;
    // Skips the 'e' and an optional '+', because from_chars rejects a leading plus. "e+03" gives
    // 3, so e is 4: 0.12345 × 10^4.
    std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), end, decimalExponent);
    int e = decimalExponent + 1;  // value = 0.d1d2... × 10^e

    // Round half up at digit p.
    if (digits[p] >= '5') {
        int i = p - 1;
        while (i >= 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
                --i;
            } else {
                ++digits[i];
                break;
            }
        }
        // Every kept digit was 9 and carried out: 9.99 at precision 2 becomes "1" followed by
        // zeros with e raised by one, which prints as "10".
        if (i < 0) {
            digits[0] = '1';
            for (int k = 1; k < p; ++k)
                digits[k] = '0';
            ++e;
        }
    }
    int used = p;
    while (used > 1 && digits[used - 1] == '0')
        --used;

    const QChar separator = LocaleDecimalSeparator();
    QString out;
    if (negative)
        out += u'-';
    // E notation is used when there are more integer digits than the precision allows, or when the
    // value is below 0.0001. At precision 15, 1e15 (e=16) prints "1E15", while 0.00001 (e=-4)
    // prints "1E-5".
    if (e > p || e < -3) {
        out += QChar(digits[0]);
        if (used > 1) {
            out += separator;
            for (int i = 1; i < used; ++i)
                out += QChar(digits[i]);
        }
        out += u'E';
        out += QString::number(e - 1);
    } else if (e <= 0) {
        // Here 0.00125 has e=-2 and digits "125", so it prints "0", the separator, "00" and "125".
        out += u'0';
        out += separator;
        for (int i = 0; i < -e; ++i)
            out += u'0';
        for (int i = 0; i < used; ++i)
            out += QChar(digits[i]);
    } else {
        // Integer digits are padded with zeros when the kept digits run out: 1200 has digits "12"
        // and e=4, so it prints "1200".
        for (int i = 0; i < e; ++i)
            out += i < used ? QChar(digits[i]) : QChar(u'0');
        if (used > e) {
            out += separator;
            for (int i = e; i < used; ++i)
                out += QChar(digits[i]);
        }
    }
    return out;
}

namespace ext {
namespace {
// Raises only when NaN or infinity arose from operands that were not already NaN or infinite; such
// inputs pass through unchanged.
Extended checked(Extended result, Extended a, Extended b)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw EOverflow();
    return result;
}
}  // namespace

// 0/0 and NaN/0 raise EInvalidOp; any other division by zero, including infinity/0, raises
// EZeroDivide.
Extended divide(Extended a, Extended b)
{
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checked(a / b, a, b);
}

Extended multiply(Extended a, Extended b) { return checked(a * b, a, b); }

double toDouble(Extended value)
{
    // Overflow is judged after rounding, as the hardware store does: a value a little above
    // the largest double that rounds down to it is stored without an error.
    const double stored = double(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw EOverflow();
    return stored;
}
}  // namespace ext

}  // namespace tyz
