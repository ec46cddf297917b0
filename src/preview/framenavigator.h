#pragma once

#include "split/sourcetimeline.h"

#include <cstdint>
#include <memory>

// Where the preview's frame keys go. Times are seconds from the source's first frame; positions are the
// media's milliseconds, which count from `mediaOffsetMs` before that frame. Without the source's frames every
// time is its own frame and the frame steps go nowhere.
class FrameNavigator final
{
public:
    FrameNavigator() = default;
    FrameNavigator(std::shared_ptr<const SourceTimeline> timeline, std::int64_t mediaOffsetMs);

    bool hasFrames() const { return m_timeline && !m_timeline->frameTimes.empty(); }

    // The time of the frame shown at a media position: the last frame that has begun.
    double frameShownAt(std::int64_t position) const;
    // The media position that shows the frame beginning at `seconds`: its first whole millisecond.
    std::int64_t positionOf(double seconds) const;

    // The frame before and after the one shown at `position`; the first and the last frame stay where they are.
    double previousFrame(std::int64_t position) const;
    double nextFrame(std::int64_t position) const;
    // The keyframe before and after the frame shown at `position`, held to the first and the last keyframe.
    double previousKeyframe(std::int64_t position) const;
    double nextKeyframe(std::int64_t position) const;
    double firstFrame() const;
    // The last frame; without frames, the end of the source as the media tells it.
    double lastFrame(std::int32_t durationMs) const;

private:
    // The index of the frame shown at `position`.
    std::size_t frameIndexAt(std::int64_t position) const;

    std::shared_ptr<const SourceTimeline> m_timeline;
    std::int64_t m_mediaOffsetMs = 0;
};
