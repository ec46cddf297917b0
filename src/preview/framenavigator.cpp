/*
 * Maps media positions in milliseconds to frame times on a shared source timeline and back, and
 * steps between frames and keyframes. Each step first finds the frame shown at the position
 * through frameIndexAt, then moves within the sorted frame or keyframe times and holds at their
 * ends. Positions lose the media offset before they become seconds, and positionOf adds it back,
 * so the frame shown at positionOf(t) is the frame at t.
 */
#include "preview/framenavigator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Times closer than this are the same instant, whatever the rounding of a frame's time.
constexpr double kSameInstant = 1e-6;

} // namespace

FrameNavigator::FrameNavigator(std::shared_ptr<const SourceTimeline> timeline, std::int64_t mediaOffsetMs)
    : m_timeline(std::move(timeline)), m_mediaOffsetMs(mediaOffsetMs)
{}

std::size_t FrameNavigator::frameIndexAt(std::int64_t position) const
{
    const std::vector<double>& frames = m_timeline->frameTimes;
    // The added microsecond keeps a position that rounds to just short of a frame's time on that
    // frame. With frames 0, 0.04 and 0.08 and offset 0, position 40 gives 0.040001, upper_bound
    // lands on 0.08, and the index is 1.
    const double seconds = static_cast<double>(position - m_mediaOffsetMs) / 1000.0 + kSameInstant;
    const auto after = std::upper_bound(frames.begin(), frames.end(), seconds);
    return after == frames.begin() ? 0 : static_cast<std::size_t>(after - frames.begin() - 1);
}

double FrameNavigator::frameShownAt(std::int64_t position) const
{
    if (!hasFrames())
        return static_cast<double>(position - m_mediaOffsetMs) / 1000.0;
    return m_timeline->frameTimes[frameIndexAt(position)];
}

std::int64_t FrameNavigator::positionOf(double seconds) const
{
    // Rounding up, less the microsecond, picks the first millisecond at or after the frame: 0.04
    // gives 40 and 0.0417 gives 42, and frameIndexAt then finds that same frame.
    return static_cast<std::int64_t>(std::ceil(seconds * 1000.0 - kSameInstant)) + m_mediaOffsetMs;
}

double FrameNavigator::previousFrame(std::int64_t position) const
{
    if (!hasFrames())
        return frameShownAt(position);
    const std::size_t index = frameIndexAt(position);
    return m_timeline->frameTimes[index == 0 ? 0 : index - 1];
}

double FrameNavigator::nextFrame(std::int64_t position) const
{
    if (!hasFrames())
        return frameShownAt(position);
    const std::vector<double>& frames = m_timeline->frameTimes;
    return frames[std::min(frameIndexAt(position) + 1, frames.size() - 1)];
}

double FrameNavigator::previousKeyframe(std::int64_t position) const
{
    const double shown = frameShownAt(position);
    if (!hasFrames() || m_timeline->keyframeTimes.empty())
        return shown;
    return m_timeline->keyframeBefore(shown);
}

double FrameNavigator::nextKeyframe(std::int64_t position) const
{
    const double shown = frameShownAt(position);
    if (!hasFrames() || m_timeline->keyframeTimes.empty())
        return shown;
    const std::vector<double>& keyframes = m_timeline->keyframeTimes;
    const auto after = std::upper_bound(keyframes.begin(), keyframes.end(), shown + kSameInstant);
    return after == keyframes.end() ? keyframes.back() : *after;
}

double FrameNavigator::firstFrame() const
{
    return hasFrames() ? m_timeline->frameTimes.front() : 0.0;
}

double FrameNavigator::lastFrame(std::int32_t durationMs) const
{
    return hasFrames() ? m_timeline->frameTimes.back() : durationMs / 1000.0;
}
