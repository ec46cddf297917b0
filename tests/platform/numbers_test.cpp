/*
 * Checks the number helpers against tables of input text and expected results: integer parsing
 * with optional sign and hex prefixes, decimal parsing with a chosen separator, half-even rounding
 * to 64 bits, general formatting, and the decimal separator override. Each table test loops over
 * its cases under SCOPED_TRACE, so a failure names the input that broke. The last test changes the
 * separator setting and clears it again before it ends.
 */
#include "platform/numbers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

// An empty expected value means parseInteger must reject the text.
struct IntegerCase
{
    const char* text;
    std::optional<std::int32_t> expected;
};

TEST(ParseIntegerTest, FollowsTheIntegerRule)
{
    // "$", "x", "X", "0x" and "0X" all mark hex. The range check applies after the sign, so
    // "-$80000000" gives INT32_MIN while "$80000000" is rejected. Leading spaces are skipped, but
    // a tab, a trailing space or a space after the sign fails.
    const IntegerCase cases[] = {
        {"0", 0},
        {"00012", 12},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {"  -13", -13},
        {"$1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"+0xff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12 ", std::nullopt},
        {" + ", std::nullopt},
        {"+ 1", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"0x-1", std::nullopt},
        {"\t1", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInteger(QString::fromLatin1(c.text)), c.expected);
    }
}

// Only the given separator counts as the decimal mark; the other one makes the text invalid.
struct DecimalCase
{
    const char* text;
    char separator;
    std::optional<double> expected;
};

TEST(ParseDecimalTest, ReadsTypedSeconds)
{
    // "2,5" reads as 2.5 with ',' but fails with '.'. An exponent needs digits after 'e' and its
    // sign ("1e" and "1e+" fail). Unlike parseInteger, trailing spaces are accepted ("7.5   ").
    const DecimalCase cases[] = {
        {"12", '.', 12.0},          {"2.5", '.', 2.5},          {"2,5", ',', 2.5},         {"2,5", '.', std::nullopt},
        {"2.5", ',', std::nullopt}, {"  -1.25", '.', -1.25},    {"+3", '.', 3.0},          {".5", '.', 0.5},
        {"5.", '.', 5.0},           {"1e3", '.', 1000.0},       {"1.5E-2", '.', 0.015},    {"2,5e+1", ',', 25.0},
        {"1e", '.', std::nullopt},  {"1e+", '.', std::nullopt}, {"7.5   ", '.', 7.5},      {"-", '.', std::nullopt},
        {"+", '.', std::nullopt},   {"", '.', std::nullopt},    {"e5", '.', std::nullopt}, {"1.2.3", '.', std::nullopt},
        {"1 2", '.', std::nullopt}, {"abc", '.', std::nullopt},
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" with '" << c.separator << '\'');
        const std::optional<double> value = parseDecimal(QString::fromLatin1(c.text), QLatin1Char(c.separator));
        // Presence is asserted first, so the dereferences below only run when both optionals hold
        // a value.
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (value) {
            // EXPECT_DOUBLE_EQ allows 4 ULPs, because values such as 1.5E-2 have no exact binary
            // form.
            EXPECT_DOUBLE_EQ(*value, *c.expected);
        }
    }
}

TEST(RoundHalfEvenTest, TiesGoToTheEvenNeighbour)
{
    // Ties go to the even neighbour: 2.5 gives 2 and 1.5 gives 2. Values beyond the 64-bit range
    // saturate, and NaN gives 0.
    const struct
    {
        double value;
        std::int64_t expected;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {62.5, 62},
        {82.5, 82},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        // Beyond the 64-bit range: the nearest end, never an undefined conversion.
        {1e20, std::numeric_limits<std::int64_t>::max()},
        {-1e300, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfEven(c.value), c.expected);
    }
}

// Fifteen significant digits: 10/3 gives "3.33333333333333" (1 + 14 digits), and 1/3 gives
// "0.333333333333333" because the leading zero is not significant. Whole values such as 12.0 print
// with no separator.
TEST(FormatGeneralTest, WritesFifteenSignificantDigitsAtMost)
{
    const struct
    {
        double value;
        char separator;
        const char* expected;
    } cases[] = {
        {10.0 / 3.0, '.', "3.33333333333333"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {7.75, '.', "7.75"},
        {12.0, '.', "12"},
        {0.0, '.', "0"},
        {-2.5, '.', "-2.5"},
        {7.75, ',', "7,75"},
        {10.0 / 3.0, ',', "3,33333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatGeneral(c.value, QLatin1Char(c.separator)), QString::fromLatin1(c.expected));
    }
}

TEST(LocaleDecimalSeparatorTest, OverrideWinsUntilCleared)
{
    // The unforced value is read first, so the test can check that clearing with nullopt brings it
    // back and leaves no override for later tests.
    const QChar system = localeDecimalSeparator();
    overrideLocaleDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(localeDecimalSeparator(), QLatin1Char(','));
    overrideLocaleDecimalSeparator(std::nullopt);
    EXPECT_EQ(localeDecimalSeparator(), system);
}

} // namespace
