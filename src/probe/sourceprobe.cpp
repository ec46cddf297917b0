/*
 * Reads media files through libavformat: the headers for length, start and first-frame times, and
 * optionally every packet's time to build the source's frame, keyframe and sound timeline.
 * probeSource opens a file through openMedia and fills a SourceProbe, calling readTimeline when
 * frames are asked for. BackgroundProbe runs the same probe on a std::async thread and shares an
 * atomic cancel flag with libavformat's interrupt callback. checkWrittenPiece reuses openMedia and
 * readTimeline on an encoder's output to compare its streams and length with a PieceExpectation.
 * Timeline times are seconds from the first video frame, or from the file's start when there is no
 * video.
 */
#include "probe/sourceprobe.h"

#include "platform/numbers.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

namespace {

struct FormatCloser
{
    // avformat_close_input takes a pointer to the pointer, hence the local copy; it closes the
    // input and frees the context.
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;

struct PacketFreer
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

int interrupted(void* cancel)
{
    // libavformat polls this during blocking operations. A nonzero return makes them fail, which
    // ends opening, stream probing and the av_read_frame loop.
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// Opens `path` and reads its stream information; on failure `error` holds libavformat's code.
FormatHandle openMedia(const QString& path, int& error, const std::atomic<bool>* cancel = nullptr)
{
    // Callers report an unreadable file themselves; libavformat's own complaints would only repeat it.
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = avformat_alloc_context();
    if (format == nullptr) {
        error = AVERROR(ENOMEM);
        return nullptr;
    }
    // Some containers (MPEG program streams) state a time only on some packets; fill in the others.
    format->flags |= AVFMT_FLAG_GENPTS;
    if (cancel != nullptr)
        format->interrupt_callback = {interrupted, const_cast<std::atomic<bool>*>(cancel)};
    const QByteArray name = nativeFileName(path);
    error = avformat_open_input(&format, name.constData(), nullptr, nullptr);
    if (error < 0)
        return nullptr; // avformat_open_input frees the context on failure
    FormatHandle handle(format);
    error = avformat_find_stream_info(format, nullptr);
    if (error < 0)
        return nullptr;
    return handle;
}

bool isPicture(const AVStream* stream)
{
    // Attached pictures such as cover art are video streams too, so they are left out here and are
    // not taken for the picture.
    return stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
           (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0;
}

int firstVideoStream(const AVFormatContext* format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (isPicture(format->streams[i]))
            return static_cast<int>(i);
    return -1;
}

double fileStart(const AVFormatContext* format)
{
    return format->start_time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(format->start_time) / AV_TIME_BASE;
}

// Every packet's time, read without decoding: the video's frames and keyframes, and where each stream ends.
std::shared_ptr<SourceTimeline> readTimeline(AVFormatContext* format)
{
    auto timeline = std::make_shared<SourceTimeline>();
    const int video = firstVideoStream(format);
    timeline->hasVideo = video >= 0;
    const QByteArray formatName(format->iformat->name);
    // Index seeking is marked only for formats whose name does not contain mpeg and that do not
    // build their index generically from packets.
    timeline->seeksByIndex = !formatName.contains("mpeg") && (format->iformat->flags & AVFMT_GENERIC_INDEX) == 0;

    const double start = fileStart(format);
    double streamsEnd = start;
    double videoEnd = start;
    // The sound bounds start inverted, so hasAudio stays false unless some audio packet carries a
    // time.
    double soundStart = HUGE_VAL;
    double soundEnd = -HUGE_VAL;
    std::vector<double> frames;
    std::vector<double> keyframes;
    // The video's frames in the file's order, keyframes marked, to find the keyframes an open GOP leans on.
    std::vector<std::pair<double, bool>> fileOrder;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet)
        return nullptr;
    while (av_read_frame(format, packet.get()) >= 0) {
        const AVStream* stream = format->streams[packet->stream_index];
        // The presentation time is preferred and the decoding time stands in for it; a packet with
        // neither is skipped.
        const std::int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (stamp != AV_NOPTS_VALUE) {
            const double base = av_q2d(stream->time_base);
            const double time = static_cast<double>(stamp) * base;
            // A negative or missing packet length counts as zero.
            const double end = time + static_cast<double>(std::max<std::int64_t>(packet->duration, 0)) * base;
            streamsEnd = std::max(streamsEnd, end);
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                soundStart = std::min(soundStart, time);
                soundEnd = std::max(soundEnd, end);
            }
            if (packet->stream_index == video) {
                frames.push_back(time);
                const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
                if (key)
                    keyframes.push_back(time);
                fileOrder.emplace_back(time, key);
                videoEnd = std::max(videoEnd, end);
            }
        }
        av_packet_unref(packet.get());
    }

    timeline->hasAudio = soundEnd > soundStart;
    // AVI states no presentation times, and its B-frames come packed with the frame before them.
    timeline->seekable = !(formatName == "avi" && video >= 0 && format->streams[video]->codecpar->video_delay > 0);
    if (frames.empty()) {
        timeline->hasVideo = false;
        timeline->end = std::max(0.0, streamsEnd - start);
        if (timeline->hasAudio) {
            timeline->soundStart = soundStart - start;
            timeline->soundEnd = soundEnd - start;
        }
        return timeline;
    }
    std::sort(frames.begin(), frames.end());
    // Times within 1e-7 of a kept time collapse into it, so a stamp stated twice does not become a
    // frame of its own.
    frames.erase(std::unique(frames.begin(), frames.end(), [](double a, double b) { return b - a < 1e-7; }),
                 frames.end());
    std::sort(keyframes.begin(), keyframes.end());
    std::vector<double> closedKeyframes;
    double earliestAfter = HUGE_VAL;
    for (auto it = fileOrder.rbegin(); it != fileOrder.rend(); ++it) {
        if (it->second && !(earliestAfter < it->first - 1e-7))
            closedKeyframes.push_back(it->first);
        earliestAfter = std::min(earliestAfter, it->first);
    }
    std::sort(closedKeyframes.begin(), closedKeyframes.end());
    const AVCodecParameters* codec = format->streams[video]->codecpar;
    timeline->videoCodec = avcodec_get_name(codec->codec_id);
    if (codec->profile != FF_PROFILE_UNKNOWN)
        timeline->videoProfile = codec->profile;
    if (const char* pixels = av_get_pix_fmt_name(static_cast<AVPixelFormat>(codec->format)))
        timeline->pixelFormat = pixels;
    const double first = frames.front();
    // How far the first frame lies after the file's start, in seconds.
    timeline->encoderOffset = first - start;
    if (timeline->hasAudio) {
        timeline->soundStart = soundStart - first;
        timeline->soundEnd = soundEnd - first;
    }
    timeline->frameTimes.reserve(frames.size());
    for (double time : frames)
        timeline->frameTimes.push_back(time - first);
    for (double time : keyframes)
        timeline->keyframeTimes.push_back(std::max(0.0, time - first));
    for (double time : closedKeyframes)
        timeline->closedKeyframeTimes.push_back(std::max(0.0, time - first));
    // A last frame without a stated length lasts as long as the one before it.
    double end = videoEnd - first;
    // Example: frames at 0, 0.04 and 0.08 whose packets state no length leave end at 0.08, so it
    // becomes 0.08 + 0.04 = 0.12. A single frame gets no length.
    if (!(end > timeline->frameTimes.back())) {
        const std::size_t count = timeline->frameTimes.size();
        const double previous = count > 1 ? timeline->frameTimes[count - 1] - timeline->frameTimes[count - 2] : 0;
        end = timeline->frameTimes.back() + previous;
    }
    timeline->end = end;
    return timeline;
}

} // namespace

std::optional<std::int64_t> SourceProbe::jobDurationMs() const
{
    // The timeline's end is preferred when it is positive; otherwise the header's length is used,
    // which may be absent.
    if (timeline && timeline->end > 0)
        return timeline->durationMs();
    return durationMs;
}

std::int64_t SourceProbe::playerOffsetMs(std::int64_t playerDurationMs) const
{
    const std::int64_t first = firstFrameMs.value_or(fileStartMs);
    if (!streamsEndMs)
        return first - fileStartMs;
    const bool countsFromZero =
        std::abs(playerDurationMs - *streamsEndMs) < std::abs(playerDurationMs - (*streamsEndMs - fileStartMs));
    return countsFromZero ? first : first - fileStartMs;
}

std::optional<SourceProbe> probeSource(const QString& path, ProbeDepth depth, const std::atomic<bool>* cancel)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    int error = 0;
    const FormatHandle format = openMedia(path, error, cancel);
    // A file that libavformat opens but that holds no stream gives nothing, like one it cannot
    // open.
    if (!format || format->nb_streams == 0)
        return std::nullopt;

    SourceProbe probe;
    // AV_TIME_BASE counts microseconds.
    if (format->duration != AV_NOPTS_VALUE)
        probe.durationMs = format->duration / (AV_TIME_BASE / 1000);
    probe.fileStartMs = std::llround(fileStart(format.get()) * 1000);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        // Streams lacking a start or a length add nothing; the end is the latest start plus length
        // over the rest.
        if (stream->start_time == AV_NOPTS_VALUE || stream->duration == AV_NOPTS_VALUE)
            continue;
        const std::int64_t end =
            std::llround(static_cast<double>(stream->start_time + stream->duration) * av_q2d(stream->time_base) * 1000);
        probe.streamsEndMs = std::max(probe.streamsEndMs.value_or(end), end);
    }
    if (const int video = firstVideoStream(format.get()); video >= 0) {
        const AVStream* stream = format->streams[video];
        if (stream->start_time != AV_NOPTS_VALUE)
            probe.firstFrameMs =
                std::llround(static_cast<double>(stream->start_time) * av_q2d(stream->time_base) * 1000);
    }
    if (depth == ProbeDepth::Frames)
        probe.timeline = readTimeline(format.get());
    // A cancelled reading gives nothing even when it finished, since its timeline may have been
    // cut short by the interrupt.
    if (cancel != nullptr && cancel->load())
        return std::nullopt;
    return probe;
}

BackgroundProbe::~BackgroundProbe()
{
    stop();
}

BackgroundProbe::FileState BackgroundProbe::stateOf(const QString& path)
{
    const QFileInfo info(path);
    // A path that is not a regular file records size -1, so that state differs from any state the
    // file has once it exists.
    return {path, info.isFile() ? info.size() : -1, info.lastModified()};
}

void BackgroundProbe::stop()
{
    // Cancelling before waiting lets a long read stop at the interrupt callback instead of reading
    // the rest of the file.
    if (m_cancel)
        m_cancel->store(true);
    if (m_reading.valid())
        m_reading.wait();
    m_reading = {};
    m_cancel.reset();
    m_result.reset();
    m_file = {};
}

void BackgroundProbe::start(const QString& path)
{
    stop();
    m_file = stateOf(path);
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_reading = std::async(std::launch::async,
                           [path, cancel = m_cancel] { return probeSource(path, ProbeDepth::Frames, cancel.get()); });
}

std::optional<SourceProbe> BackgroundProbe::result(const QString& path)
{
    // Size and modification time are compared along with the path. Any difference, or no reading
    // started at all, reads the file now on the calling thread and waits for it.
    if (m_file.path.isEmpty() || !(stateOf(path) == m_file)) {
        stop();
        m_file = stateOf(path);
        m_result = probeSource(path, ProbeDepth::Frames);
        return m_result;
    }
    if (m_reading.valid())
        m_result = m_reading.get();
    return m_result;
}

std::optional<PieceFault> checkWrittenPiece(const PieceExpectation& expectation)
{
    int error = 0;
    const FormatHandle format = openMedia(expectation.outputPath, error);
    if (!format) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(error, text, sizeof text);
        return PieceFault{
            QCoreApplication::translate("SourceProbe", "The piece cannot be read: %1.").arg(QString::fromUtf8(text))};
    }
    const std::shared_ptr<const SourceTimeline> timeline = readTimeline(format.get());
    // readTimeline gives nothing only when it cannot allocate a packet.
    if (!timeline)
        return PieceFault{QCoreApplication::translate("SourceProbe", "The piece cannot be read.")};
    if (expectation.video && !timeline->hasVideo)
        return PieceFault{QCoreApplication::translate("SourceProbe", "The piece holds no video.")};
    if (expectation.audio && !timeline->hasAudio)
        return PieceFault{QCoreApplication::translate("SourceProbe", "The piece holds no sound.")};

    // A piece with picture lasts as long as its picture: a sound encoder pads its first and last frames, which
    // stretches the container's length by a sound frame or two (WMA2's in ASF are 43 ms). Sound alone: the
    // container's own length where it states one, the packets' otherwise.
    double length = 0;
    if (expectation.video)
        length = timeline->end;
    else
        length = format->duration != AV_NOPTS_VALUE ? static_cast<double>(format->duration) / AV_TIME_BASE
                                                    : timeline->end + timeline->encoderOffset;
    // Example: a planned 10.000 s with a tolerance of 0.1 passes a length of 10.043 and fails one
    // of 10.2.
    if (std::abs(length - expectation.plannedLength) > expectation.tolerance)
        return PieceFault{QCoreApplication::translate("SourceProbe", "The piece lasts %1 s of the %2 s planned.")
                              .arg(formatFixed(length, 3), formatFixed(expectation.plannedLength, 3)),
                          false};
    return std::nullopt;
}
