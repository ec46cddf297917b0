/*
 * Reads the encoder's reported time from chunks of its output and turns it into two progress bars.
 * progressTimeInChunk finds the time text and tries it first as plain seconds, then as
 * hours:minutes:seconds. EncoderProgress keeps the furthest time reported and works out both bar
 * positions again on every chunk, even one with no time.
 */
#include "split/encoderprogress.h"

#include "platform/numbers.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>

namespace {

constexpr double kTimeLimit = 1e9;

// FFmpeg's form: [-]hours:minutes:seconds[.fraction]
std::optional<double> parseClockTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(-?)(\\d+):(\\d+):(\\d+(?:\\.\\d*)?)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // "-00:01:02.50" gives -(0×3600 + 1×60 + 2.5) = -62.5.
    const double seconds =
        match.captured(2).toDouble() * 3600 + match.captured(3).toDouble() * 60 + match.captured(4).toDouble();
    return match.captured(1).isEmpty() ? seconds : -seconds;
}

} // namespace

std::optional<double> progressTimeInChunk(QByteArrayView chunk)
{
    const qsizetype zero = chunk.indexOf('\0');
    if (zero >= 0)
        chunk = chunk.first(zero);

    const qsizetype time = chunk.indexOf("time");
    if (time < 0)
        return std::nullopt;
    // For "time=00:00:10.00 bitrate", the value begins five characters after the "t".
    const qsizetype valueStart = time + 5; // the four letters and the "=" after them
    if (valueStart > chunk.size())
        return std::nullopt;
    // The value must end at a blank; one that runs to the end of the chunk gives nothing.
    const qsizetype blank = chunk.indexOf(' ', valueStart);
    if (blank < 0)
        return std::nullopt;

    const QString candidate = QString::fromLatin1(chunk.sliced(valueStart, blank - valueStart));
    if (candidate.isEmpty())
        return std::nullopt;
    // A value the decimal parse rejects is tried as a clock time.
    if (const std::optional<double> seconds = parseDecimal(candidate, QLatin1Char('.')))
        return seconds;
    return parseClockTime(candidate);
}

EncoderProgress::EncoderProgress(int pieceNumber, int pieceCount, double pieceLength, double timeBefore)
    : m_pieceNumber(pieceNumber), m_pieceCount(pieceCount), m_pieceLength(pieceLength), m_timeBefore(timeBefore)
{}

void EncoderProgress::takeChunk(QByteArrayView chunk)
{
    takeTime(progressTimeInChunk(chunk));
}

void EncoderProgress::takeTime(std::optional<double> time)
{
    // An earlier time keeps the later one, so the bars never move back on a late or repeated
    // report.
    if (time && *time > m_lastTime && *time < kTimeLimit)
        m_lastTime = *time;

    // A zero length or count leaves that bar unchanged. Piece 2 of 4, 20 s long, at 10 s: the
    // current bar is 50, and the total is roundHalfEven((50 + 100) / 4 = 37.5) = 38.
    if (m_pieceLength != 0)
        m_current = static_cast<int>(
            std::min<std::int64_t>(100, roundHalfEven((m_timeBefore + m_lastTime) / m_pieceLength * 100)));
    if (m_pieceCount != 0)
        m_total = static_cast<int>(
            std::clamp<std::int64_t>(roundHalfEven((m_current + (m_pieceNumber - 1) * 100.0) / m_pieceCount), 0, 100));
}
