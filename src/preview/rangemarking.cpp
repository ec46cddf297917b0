/*
 * Computes where the range markers sit under the position bar, turns typed times into bar
 * positions, and chooses the text of the length line.
 */
#include "preview/rangemarking.h"

#include "platform/numbers.h"
#include "split/timecode.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// The length line's two forms, in the user's language.
QString rangeLengthLine(const QString& length)
{
    return QCoreApplication::translate("RangeMarking", "The length of the marked rang is %1").arg(length);
}

QString rangeReversedText()
{
    return QCoreApplication::translate("RangeMarking", "The End Time should be later than the Start Time.");
}

int clampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int startMarkerLeft(double selStart, int barMaximum, int barWidth, int barLeft)
{
    if (barMaximum == 0)
        return barLeft;
    // Example: selStart 30 on a bar of maximum 120, width 400 and left 10 gives 30 / 120 x 400 +
    // 10 = 110.
    return clampToInt(roundHalfEven(selStart / barMaximum * barWidth + barLeft));
}

int endMarkerLeft(double selEnd, int barMaximum, int barWidth, int barLeft, int markerWidth)
{
    if (barMaximum == 0)
        return barLeft;
    return clampToInt(roundHalfEven(selEnd / barMaximum * barWidth + barLeft - markerWidth));
}

int endMarkerTop(const QRect& start, const QRect& end)
{
    // Touching counts as overlap. A start marker at x 100 of width 50 and an end marker at x 150
    // are not apart, so the end marker drops by kMarkerStagger.
    const bool apart = start.x() + start.width() < end.x() || end.x() + end.width() < start.x();
    return apart ? start.y() : start.y() + kMarkerStagger;
}

double clampToDuration(double seconds, std::int32_t durationMs)
{
    const double duration = durationMs / 1000.0;
    return duration < seconds ? duration : seconds;
}

int barPositionOf(double seconds)
{
    // A time typed far before zero has no lower bound, but the bar counts in int.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamping before rounding keeps the conversion to int in range; ties go to even, so 2.5 gives
    // 2 and 3.5 gives 4.
    return clampToInt(roundHalfEven(std::clamp(seconds, lowest, highest)));
}

QString rangeLengthText(int selStart, int selEnd, double lengthSeconds)
{
    // Equal bar positions give the warning, as reversed ones do.
    if (selStart < selEnd)
        return rangeLengthLine(SecondsToTimeCode(lengthSeconds));
    return rangeReversedText();
}

QString preciseRangeLengthText(double start, double end)
{
    if (start < end)
        return rangeLengthLine(secondsToPreciseTimeCode(end - start));
    return rangeReversedText();
}
