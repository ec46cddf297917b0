#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The source's frames on the clock the user sees: 0 is the source's first video frame. The encoder counts
// from the file's start instead (the earliest stream's first timestamp), `encoderOffset` seconds earlier.
struct SourceTimeline
{
    // Seconds from the encoder's zero to the first video frame; 0 for a file that starts with its video.
    double encoderOffset = 0;
    // Every video frame's presentation time, ascending, each once; the first is 0. Empty without video.
    std::vector<double> frameTimes;
    // The frames a decoder can start from, on the same clock.
    std::vector<double> keyframeTimes;
    // The keyframes copied frames may also end at: no frame after one in the file shows before it (an open
    // GOP's leading frames do, and need it to decode).
    std::vector<double> closedKeyframeTimes;
    // Where the source ends: the end of its last frame, or of its longest stream when it has no video.
    double end = 0;
    bool hasVideo = false;
    bool hasAudio = false;
    // Where the sound begins and ends on the same clock: it may stop before the picture does.
    double soundStart = 0;
    double soundEnd = 0;
    // The container finds a keyframe from its index when asked to seek; MPEG program and transport streams
    // only guess a position from the timestamps around it.
    bool seeksByIndex = true;
    // A seek in the container leaves the decoder on the right frames. Not so in an AVI whose video holds
    // B-frames (packed with the frame before them in MPEG-4): the encoder must decode it from the start.
    bool seekable = true;
    // The video's codec as libavcodec names it ("h264", "hevc"), its profile number (nothing when unknown)
    // and its pixel format ("yuv420p10le"): what frames made again must match.
    std::string videoCodec;
    std::optional<int> videoProfile;
    std::string pixelFormat;

    // The end in whole milliseconds, truncated.
    std::int64_t durationMs() const;
    // The frames are not evenly spaced (more than a tenth of a frame apart from the usual spacing).
    bool variableFrameRate() const;
    // The shortest time between two frames; nothing with fewer than two frames.
    std::optional<double> shortestFrameGap() const;
    // The longest time between two frames, counting the last frame's own length up to the end.
    std::optional<double> longestFrameGap() const;
    // The index of the first frame at or after `seconds` (frameTimes.size() when none is).
    std::size_t firstFrameFrom(double seconds) const;
    // The last keyframe at or before `seconds`, and the one before that; 0 when there is none.
    double keyframeAtOrBefore(double seconds) const;
    double keyframeBefore(double seconds) const;
};
