#pragma once
// Conversions between numbers and text as the program's users read them, in 80-bit
// extended precision, with the one decimal separator of the user's locale.

#include <QChar>
#include <QString>

namespace tyz {

using Extended = long double;
static_assert(sizeof(long double) >= 10, "80-bit extended precision is required");

// The decimal separator both conversions use; taken from the user's locale at start and
// again when the system settings change.
QChar LocaleDecimalSeparator();
void setLocaleDecimalSeparator(QChar separator);
// Reads the separator from QLocale() again ("." when it gives none).
void refreshLocaleDecimalSeparator();

// Text to number; raises EConvertError "'%s' is not a valid floating point value".
Extended ParseNumber(const QString& text);

// Number to text in the general format: 15 significant digits.
QString FormatNumber(Extended value);

// Number to text in the general format with the given significant digits (2 to 18).
QString FormatNumberToPrecision(Extended value, int precision);

// Arithmetic that raises the program's floating-point exceptions where the hardware would
// trap: division by zero, invalid operation, overflow. Underflow and inexact results pass.
namespace ext {
Extended divide(Extended a, Extended b);
Extended multiply(Extended a, Extended b);
// Stores the value into a 64-bit double, raising EOverflow beyond its range.
double toDouble(Extended value);
}  // namespace ext

}  // namespace tyz
