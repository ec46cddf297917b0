#include "probe/sourceprobe.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

std::optional<SourceProbe> probeSource(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    // Callers report an unreadable source themselves; libavformat's own complaints would only repeat it.
    av_log_set_level(AV_LOG_QUIET);
#ifdef Q_OS_WIN
    const QByteArray name = path.toUtf8();
#else
    const QByteArray name = QFile::encodeName(path);
#endif
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, name.constData(), nullptr, nullptr) < 0)
        return std::nullopt;

    std::optional<SourceProbe> probe;
    if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams > 0) {
        probe.emplace();
        // AV_TIME_BASE counts microseconds.
        if (format->duration != AV_NOPTS_VALUE)
            probe->durationMs = format->duration / (AV_TIME_BASE / 1000);
    }
    avformat_close_input(&format);
    return probe;
}
