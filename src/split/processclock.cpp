/*
 * Counts the job's seconds, one per tick, and estimates those left from the percentage done.
 */
#include "split/processclock.h"

#include "platform/numbers.h"
#include "split/timecode.h"

void ProcessClock::tick(int totalPosition)
{
    ++m_elapsedSeconds;
    const double elapsed = m_elapsedSeconds;
    // 30 s elapsed at position 25 gives 30/0.25 − 30 = 90 s left; position 0 gives 0.
    m_remainingSeconds = totalPosition == 0 ? 0 : roundHalfEven(elapsed / (totalPosition / 100.0) - elapsed);
}

QString ProcessClock::elapsedText() const
{
    return SecondsToTimeCode(m_elapsedSeconds);
}

QString ProcessClock::remainingText() const
{
    return SecondsToTimeCode(static_cast<double>(m_remainingSeconds));
}
