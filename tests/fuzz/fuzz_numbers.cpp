// The number rules and the time codes over any text: what one reads, the other writes back.
#include "fuzzsupport.h"
#include "platform/numbers.h"
#include "split/timecode.h"

#include <cmath>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));

    if (const std::optional<std::int32_t> value = parseInteger(text))
        FUZZ_CHECK(parseInteger(QString::number(*value)) == value);

    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const std::optional<double> value = parseDecimal(text, separator);
        if (!value)
            continue;
        FUZZ_CHECK(std::isfinite(*value));
        roundHalfEven(*value);
        FUZZ_CHECK(parseDecimal(formatGeneral(*value, separator), separator).has_value());
    }

    // The time-code fields follow the user's separator; the first byte picks one.
    overrideLocaleDecimalSeparator(size > 0 && data[0] % 2 == 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const double seconds = TimeCodeToSeconds(text);
    const QString shown = SecondsToTimeCode(seconds);
    if (seconds >= 0 && seconds <= std::numeric_limits<std::int32_t>::max())
        FUZZ_CHECK(TimeCodeToSeconds(shown) == std::trunc(seconds));
    overrideLocaleDecimalSeparator(std::nullopt);
    return 0;
}
