#pragma once

#include "split/pieceexpectation.h"
#include "split/sourcetimeline.h"

#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>

// What libavformat reads from a source file.
struct SourceProbe
{
    // In whole milliseconds, truncated as the preview's; nothing when the file states none.
    std::optional<std::int64_t> durationMs;
    // The source's frames, when they were asked for.
    std::shared_ptr<const SourceTimeline> timeline;
    // Where the file starts on its timestamps' own clock, and where its picture starts (the first video
    // frame, as the header states it), in milliseconds.
    std::int64_t fileStartMs = 0;
    std::optional<std::int64_t> firstFrameMs;
    // Where the last stream ends on the same clock, as the streams' headers state it.
    std::optional<std::int64_t> streamsEndMs;

    // How far a media player's clock runs ahead of the user's, which starts at the first frame: a player
    // counts either from the timestamps' zero (as Qt's player does for an MP4 whose edit list delays its
    // start) or from the file's start. Told apart by the length the player reports, `playerDurationMs`.
    std::int64_t playerOffsetMs(std::int64_t playerDurationMs) const;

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
// A reading stops early, as if the file could not be read, once `cancel` turns true.
std::optional<SourceProbe> probeSource(const QString& path, ProbeDepth depth = ProbeDepth::Streams,
                                       const std::atomic<bool>* cancel = nullptr);

// Reads a source's frames on a thread of its own from the moment it is loaded, so that a large file is read
// while the user marks the range instead of while the window waits. The result is kept for the file as it was
// when the reading began.
class BackgroundProbe final
{
public:
    BackgroundProbe() = default;
    // Stops a reading that still runs.
    ~BackgroundProbe();
    BackgroundProbe(const BackgroundProbe&) = delete;
    BackgroundProbe& operator=(const BackgroundProbe&) = delete;

    // Starts reading `path`, dropping any earlier reading.
    void start(const QString& path);
    // The frames of `path`: the background reading's, waiting for its end if need be, or a reading made now
    // when none was started for this file or the file has changed since.
    std::optional<SourceProbe> result(const QString& path);

private:
    struct FileState
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileState&) const = default;
    };
    static FileState stateOf(const QString& path);
    void stop();

    FileState m_file;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::future<std::optional<SourceProbe>> m_reading;
    std::optional<SourceProbe> m_result;
};

// Opens a piece the encoder has written and compares it with what it should hold.
std::optional<PieceFault> checkWrittenPiece(const PieceExpectation& expectation);
