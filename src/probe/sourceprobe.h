#pragma once

#include "split/pieceexpectation.h"
#include "split/sourcetimeline.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// What libavformat reads from a source file.
struct SourceProbe
{
    // In whole milliseconds, truncated as the preview's; nothing when the file states none.
    std::optional<std::int64_t> durationMs;
    // The source's frames, when they were asked for.
    std::shared_ptr<const SourceTimeline> timeline;

    // The length the job's checks use: from the first frame to the end of the last, where the frames were read
    // (a file whose header states no length still has them), else the header's.
    std::optional<std::int64_t> jobDurationMs() const;
};

enum class ProbeDepth
{
    Streams, // the file's header: quick
    Frames,  // also every packet's time: reads the whole file, without decoding
};

// Reads the media file at `path` with libavformat: nothing when it is no regular file (a named pipe or a device
// would block the reading), or libavformat cannot open it or finds no stream in it.
std::optional<SourceProbe> probeSource(const QString& path, ProbeDepth depth = ProbeDepth::Streams);

// Opens a piece the encoder has written and compares it with what it should hold.
std::optional<PieceFault> checkWrittenPiece(const PieceExpectation& expectation);
