/*
 * Parses and formats the numbers the program reads from text and shows. It has a strict integer
 * rule with decimal or hexadecimal digits, and decimals with a chosen separator. For output it
 * offers half-even rounding and trimmed formatting. parseDecimal rewrites its input into the C
 * locale's form before QLocale converts it, so the result does not depend on the system locale.
 * The separator itself comes from localeDecimalSeparator, which a process-wide value set through
 * overrideLocaleDecimalSeparator replaces until it is cleared.
 */
#include "platform/numbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Set only by overrideLocaleDecimalSeparator; while it holds a value the system locale is not
// consulted.
std::optional<QChar> g_separatorOverride;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Gives the digit's base-16 value, or -1 for anything outside 0-9, a-f and A-F, which the caller
// treats as breaking the rule.
int hexValue(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> parseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Empty text, or a sign or prefix with no digits after it, gives nothing.
    if (i >= n)
        return std::nullopt;

    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int digit = base == 16 ? hexValue(text[i]) : (isAsciiDigit(text[i]) ? text[i].unicode() - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // Checked after every digit, so the 64-bit accumulator never overflows. 0x80000000 still
        // passes because "-2147483648" needs it; "2147483648" passes here too and is refused by
        // the range check below.
        if (value > 0x80000000ull)
            return std::nullopt;
    }
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

std::optional<double> parseDecimal(QStringView text, QChar separator)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    QString normal;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        normal += text[i++];
    // Without any digit or separator, text such as "+" or "e5" fails, while ".5" passes.
    bool seenDigitOrSeparator = false;
    while (i < n && isAsciiDigit(text[i])) {
        normal += text[i++];
        seenDigitOrSeparator = true;
    }
    // The caller's separator becomes "." in the normalised text: with "," as separator, "3,5"
    // becomes "3.5" for the C locale.
    if (i < n && text[i] == separator) {
        normal += QLatin1Char('.');
        ++i;
        seenDigitOrSeparator = true;
        while (i < n && isAsciiDigit(text[i]))
            normal += text[i++];
    }
    if (!seenDigitOrSeparator)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        normal += QLatin1Char('e');
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            normal += text[i++];
        // An exponent marker needs at least one digit after it, so "1e" and "1e+" fail.
        if (i >= n || !isAsciiDigit(text[i]))
            return std::nullopt;
        while (i < n && isAsciiDigit(text[i]))
            normal += text[i++];
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    // Only spaces may follow the number; anything else fails.
    if (i != n)
        return std::nullopt;
    // A lone separator (".") reads as zero, as does a lone sign with a separator.
    QString digitsOnly = normal;
    digitsOnly.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    // For example "-." becomes "-.0" and ".e2" becomes ".0e2", while ".5" is left alone.
    if (digitsOnly.startsWith(QLatin1Char('.')) && (digitsOnly.size() == 1 || !isAsciiDigit(digitsOnly[1])))
        normal.insert(normal.indexOf(QLatin1Char('.')) + 1, QLatin1Char('0'));
    bool ok = false;
    const double value = QLocale::c().toDouble(normal, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QChar localeDecimalSeparator()
{
    if (g_separatorOverride)
        return *g_separatorOverride;
    const QString point = QLocale::system().decimalPoint();
    // An empty decimal point from the system locale falls back to "."; otherwise its first
    // character is used.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

void overrideLocaleDecimalSeparator(std::optional<QChar> separator)
{
    g_separatorOverride = separator;
}

std::int64_t roundHalfEven(double value)
{
    // Beyond 64 bits the conversion would be undefined: such values give the nearest end of the range.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    if (std::isnan(value))
        return 0;
    // 2^63 is already out of range for int64, hence ">=", while -2^63 is exactly its minimum and
    // converts normally, hence "<".
    if (value >= kTwoToThe63)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -kTwoToThe63)
        return std::numeric_limits<std::int64_t>::min();
    // nearbyint uses the current rounding mode, round-to-nearest-even by default: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

QString formatGeneral(double value, QChar separator)
{
    // With 'g' and 15 significant digits, trailing zeros are dropped already, and very large or
    // small values come out in exponent form such as "1e+20".
    QString text = QString::number(value, 'g', 15);
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString formatFixed(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (decimals <= 0)
        return text;
    // Zeros are stripped only when there are decimals, so 100 with no decimals keeps "100". With
    // decimals, 2.50 becomes "2.5", and 3.00 becomes "3." before the point goes too.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}
