#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// What libavformat reads from a source file.
struct SourceProbe
{
    // In whole milliseconds, truncated as the preview's; nothing when the file states none.
    std::optional<std::int64_t> durationMs;
};

// Reads the media file at `path` with libavformat: nothing when it is no regular file (a named pipe or a device
// would block the reading), or libavformat cannot open it or finds no stream in it.
std::optional<SourceProbe> probeSource(const QString& path);
