/*
 * Copies one time range of a media file into a new file through libavformat without re-encoding.
 * It can put frames from separately encoded head and tail files before and after the picture
 * stream's copied frames. PieceJoiner::join calls write and drops the cached source after any
 * failure. write reuses that open source when the path and cancel flag are the same, seeks ahead
 * of the range and maps the wanted streams into the output container. It then reads packets in
 * file order, keeping video inside [copyFrom, copyTo) and other streams inside [start, end), and
 * shifts their times so the piece starts at zero. A set cancel flag stops the read loop and,
 * through the interrupt callback, blocking I/O.
 */
#include "join/piecejoin.h"

#include "platform/paths.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace {

// Packets a hair before a time still count as at it: the times are seconds rounded to the microsecond.
constexpr double kTolerance = 0.0005;

// unique_ptr deleter for an opened input; avformat_close_input also closes the file.
struct InputCloser
{
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
using InputHandle = std::unique_ptr<AVFormatContext, InputCloser>;

// Output deleter: closes the written file only for containers that write to one (no AVFMT_NOFILE),
// then frees the context, so every early return after avio_open closes the file.
struct OutputCloser
{
    void operator()(AVFormatContext* format) const
    {
        if ((format->oformat->flags & AVFMT_NOFILE) == 0)
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};
using OutputHandle = std::unique_ptr<AVFormatContext, OutputCloser>;

struct PacketFreer
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// libavformat's interrupt callback: a nonzero answer aborts blocking opens, probes and reads once
// the cancel flag is set.
int interrupted(void* cancel)
{
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// On failure, sets `error` to "path: reason" and returns an empty handle. The handle is made only
// after the open succeeds, because avformat_open_input frees the context itself when it fails.
InputHandle openInput(const QString& path, QString& error, const std::atomic<bool>* cancel)
{
    AVFormatContext* format = avformat_alloc_context();
    if (format == nullptr) {
        error = errorText(AVERROR(ENOMEM));
        return nullptr;
    }
    // The same times as the source's frames were read with: MPEG program streams state some only.
    format->flags |= AVFMT_FLAG_GENPTS;
    // The callback's opaque pointer is void*; the flag is only read through it.
    if (cancel != nullptr)
        format->interrupt_callback = {interrupted, const_cast<std::atomic<bool>*>(cancel)};
    const QByteArray name = nativeFileName(path);
    int code = avformat_open_input(&format, name.constData(), nullptr, nullptr);
    if (code < 0) {
        error = QStringLiteral("%1: %2").arg(path, errorText(code));
        return nullptr;
    }
    InputHandle handle(format);
    // The handle already owns the context here, so returning nullptr closes the input.
    code = avformat_find_stream_info(format, nullptr);
    if (code < 0) {
        error = QStringLiteral("%1: %2").arg(path, errorText(code));
        return nullptr;
    }
    return handle;
}

// Index of the first video stream that is not an attached cover picture; -1 when there is none.
int firstPicture(const AVFormatContext* format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// A stamp times its time base: 90000 at 1/90000 gives 1.0 s.
double seconds(std::int64_t stamp, AVRational base)
{
    return static_cast<double>(stamp) * av_q2d(base);
}

// The inverse, rounded to the nearest tick: 1.0 s at 1/90000 gives 90000.
std::int64_t ticks(double seconds, AVRational base)
{
    return std::llround(seconds / av_q2d(base));
}

// The presentation stamp, or the decode stamp when the packet states none.
std::int64_t stampOf(const AVPacket* packet)
{
    return packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
}

// The bytes in which H.264 and HEVC packets state each unit's length, from the avcC or hvcC header; 0 for
// packets with start codes.
int unitLengthSize(const AVCodecParameters* codec)
{
    const std::uint8_t* data = codec->extradata;
    // Anything not starting with 1 counts as start-code form; the low two bits plus one give 1 to
    // 4 bytes.
    if (data == nullptr || codec->extradata_size < 1 || data[0] != 1)
        return 0;
    if (codec->codec_id == AV_CODEC_ID_H264 && codec->extradata_size >= 5)
        return (data[4] & 3) + 1;
    if (codec->codec_id == AV_CODEC_ID_HEVC && codec->extradata_size >= 22)
        return (data[21] & 3) + 1;
    return 0;
}

// The parameter sets of the header, written as the packets write their units, so a decoder that meets them
// in the stream switches to them: frames made again come with their own.
QByteArray parameterSets(const AVCodecParameters* codec, int lengthSize)
{
    const std::uint8_t* data = codec->extradata;
    const int size = codec->extradata_size;
    if (data == nullptr || size < 1)
        return {};
    // Extradata not starting with 1 is already in start-code form. It is returned whole only when
    // the packets also use start codes, and otherwise left out.
    if (data[0] != 1)
        return lengthSize == 0 ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();

    std::vector<QByteArray> units;
    int position = 0;
    // Reads `count` units, each a 2-byte big-endian length followed by its bytes; truncated data
    // ends the reading instead of running past `size`.
    auto takeUnits = [&](int count) {
        for (int i = 0; i < count && position + 2 <= size; ++i) {
            const int length = (data[position] << 8) | data[position + 1];
            position += 2;
            if (position + length > size)
                return;
            units.emplace_back(reinterpret_cast<const char*>(data + position), length);
            position += length;
        }
    };
    // H.264: the first count sits in the low 5 bits of byte 5, the units follow from byte 6, and
    // after them one byte gives the second count.
    if (codec->codec_id == AV_CODEC_ID_H264 && size >= 6) {
        position = 6;
        takeUnits(data[5] & 0x1f);
        if (position < size)
            takeUnits(data[position++]);
    } else if (codec->codec_id == AV_CODEC_ID_HEVC && size >= 23) {
        const int arrays = data[22];
        position = 23;
        for (int i = 0; i < arrays && position + 3 <= size; ++i) {
            const int count = (data[position + 1] << 8) | data[position + 2];
            position += 3;
            takeUnits(count);
        }
    }

    QByteArray sets;
    for (const QByteArray& unit : units) {
        // Each unit is preceded by a 4-byte start code, or by its length in lengthSize big-endian
        // bytes: 300 bytes with lengthSize 4 gives 00 00 01 2C.
        if (lengthSize == 0) {
            sets.append(QByteArray::fromRawData("\0\0\0\1", 4));
        } else {
            for (int shift = (lengthSize - 1) * 8; shift >= 0; shift -= 8)
                sets.append(static_cast<char>((unit.size() >> shift) & 0xff));
        }
        sets.append(unit);
    }
    return sets;
}

// Replaces the packet's payload with `bytes` followed by the old payload, keeping its times and
// flags. Returns 0 on success or when there is nothing to add; on allocation failure it returns
// AVERROR(ENOMEM) and leaves the packet as it was.
int prepend(AVPacket* packet, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return 0;
    PacketHandle joined(av_packet_alloc());
    if (!joined || av_new_packet(joined.get(), static_cast<int>(bytes.size()) + packet->size) < 0)
        return AVERROR(ENOMEM);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(joined->data));
    std::copy(packet->data, packet->data + packet->size, joined->data + bytes.size());
    av_packet_copy_props(joined.get(), packet);
    av_packet_unref(packet);
    av_packet_move_ref(packet, joined.get());
    return 0;
}

// The frames of a file the encoder made again, moved onto the piece's clock from `at` seconds on, with the
// file's parameter sets in front of the first.
struct MadeFrames
{
    std::vector<PacketHandle> packets;
    QString error;
};

// Loads every video packet of the file into memory, finds the lowest stamp and moves it to `at`.
// For example, with a lowest stamp of 512 at 1/12800, an output base of 1/90000 and `at` = 2.0,
// that packet ends at 180000.
MadeFrames readMadeFrames(const QString& path, double at, AVStream* out, int lengthSize,
                          const std::atomic<bool>* cancel)
{
    MadeFrames made;
    InputHandle input = openInput(path, made.error, cancel);
    if (!input)
        return made;
    const int video = firstPicture(input.get());
    if (video < 0) {
        made.error = QStringLiteral("%1 holds no video.").arg(path);
        return made;
    }
    const AVStream* stream = input->streams[video];
    PacketHandle packet(av_packet_alloc());
    std::int64_t first = AV_NOPTS_VALUE;
    // Ends at the file's end, on a read error, or when a fresh packet cannot be allocated.
    while (packet && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index != video) {
            av_packet_unref(packet.get());
            continue;
        }
        const std::int64_t stamp = stampOf(packet.get());
        if (stamp != AV_NOPTS_VALUE && (first == AV_NOPTS_VALUE || stamp < first))
            first = stamp;
        // The vector takes ownership of the packet; a new one is allocated for the next read.
        made.packets.push_back(std::move(packet));
        packet.reset(av_packet_alloc());
    }
    // Refused when no video packet was read or none carried a stamp.
    if (made.packets.empty() || first == AV_NOPTS_VALUE) {
        made.error = QStringLiteral("%1 holds no frame.").arg(path);
        return made;
    }
    const std::int64_t shift = ticks(at, out->time_base);
    for (PacketHandle& made_packet : made.packets) {
        AVPacket* p = made_packet.get();
        if (p->pts != AV_NOPTS_VALUE)
            p->pts -= first;
        if (p->dts != AV_NOPTS_VALUE)
            p->dts -= first;
        // Rescaling comes after subtracting `first`, so only the offset is converted; the shift is
        // then added in output ticks.
        av_packet_rescale_ts(p, stream->time_base, out->time_base);
        if (p->pts != AV_NOPTS_VALUE)
            p->pts += shift;
        if (p->dts != AV_NOPTS_VALUE)
            p->dts += shift;
        p->stream_index = out->index;
        p->pos = -1;
    }
    // Parameter sets go in front of the first packet in read order.
    if (const int error = prepend(made.packets.front().get(), parameterSets(stream->codecpar, lengthSize)))
        made.error = errorText(error);
    return made;
}

// Gives `out` the codec parameters, time base, disposition, metadata and side data of `in`; the
// caller reports false as out of memory.
bool copyStreamSetup(const AVStream* in, AVStream* out, const AVOutputFormat* container)
{
    if (avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
        return false;
    // A tag the container does not know for the codec is dropped; the muxer then picks its own.
    unsigned tag = 0;
    // The source's tag is kept only when the container's tag table maps it back to the same codec
    // and has a tag for that codec.
    if (container->codec_tag == nullptr ||
        !(av_codec_get_id(container->codec_tag, in->codecpar->codec_tag) == in->codecpar->codec_id) ||
        !av_codec_get_tag2(container->codec_tag, in->codecpar->codec_id, &tag))
        out->codecpar->codec_tag = 0;
    // Only a request: the muxer may change the time base when the header is written, which is why
    // packets are later rescaled to the output stream's own base.
    out->time_base = in->time_base;
    out->disposition = in->disposition;
    av_dict_copy(&out->metadata, in->metadata, 0);
    // The rotation of a phone's video and the like.
    for (int i = 0; i < in->nb_side_data; ++i) {
        const AVPacketSideData& side = in->side_data[i];
        std::uint8_t* data = av_stream_new_side_data(out, side.type, side.size);
        if (data == nullptr)
            return false;
        std::copy(side.data, side.data + side.size, data);
    }
    return true;
}

// Copies chapters that overlap [start, end), clipped to it and counted from `start`, in
// milliseconds: a 50–70 s chapter with a 60–90 s range becomes 0–10000.
void copyChapters(const AVFormatContext* in, AVFormatContext* out, double start, double end)
{
    for (unsigned i = 0; i < in->nb_chapters; ++i) {
        const AVChapter* chapter = in->chapters[i];
        const double from = seconds(chapter->start, chapter->time_base);
        const double to = seconds(chapter->end, chapter->time_base);
        if (!(to > start && from < end))
            continue;
        auto* copy = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        // A failed allocation stops the copying; chapters already added stay.
        if (copy == nullptr)
            return;
        copy->id = chapter->id;
        copy->time_base = AVRational{1, 1000};
        copy->start = ticks(std::max(0.0, from - start), copy->time_base);
        copy->end = ticks(std::min(end, to) - start, copy->time_base);
        av_dict_copy(&copy->metadata, chapter->metadata, 0);
        int count = static_cast<int>(out->nb_chapters);
        av_dynarray_add(&out->chapters, &count, copy);
        out->nb_chapters = static_cast<unsigned>(count);
    }
}

} // namespace

// The open source cached between pieces, together with the cancel flag it was opened with.
struct PieceJoiner::Source
{
    QString path;
    const std::atomic<bool>* cancel = nullptr; // the file's reads stop when it is set
    InputHandle input;
};

PieceJoiner::PieceJoiner() = default;
PieceJoiner::~PieceJoiner() = default;

JoinResult PieceJoiner::join(const JoinRequest& request, const std::function<void(double)>& progress,
                             const std::atomic<bool>* cancel)
{
    // Clearing after an error means a read position left by a failed piece is never reused.
    JoinResult result = write(request, progress, cancel);
    // After a failure the next piece starts from a freshly opened source.
    if (!result.error.isEmpty())
        m_source.reset();
    return result;
}

JoinResult PieceJoiner::write(const JoinRequest& asked, const std::function<void(double)>& progress,
                              const std::atomic<bool>* cancel)
{
    // Sets libavformat's log level for the whole process.
    av_log_set_level(AV_LOG_ERROR);
    JoinResult result;
    // Reused only when both the path and the cancel pointer match the previous piece's.
    const bool reused = m_source && m_source->path == asked.sourcePath && m_source->cancel == cancel;
    if (!reused) {
        m_source.reset();
        InputHandle input = openInput(asked.sourcePath, result.error, cancel);
        if (!input)
            return result;
        m_source = std::make_unique<Source>(Source{asked.sourcePath, cancel, std::move(input)});
    }
    AVFormatContext* source = m_source->input.get();
    // The times count from the file's start, as the encoder's do; the packets' from their clock's zero.
    const double sourceStart =
        source->start_time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(source->start_time) / AV_TIME_BASE;
    JoinRequest request = asked;
    for (double* time : {&request.start, &request.end, &request.copyFrom, &request.copyTo})
        *time += sourceStart;

    const QByteArray formatName(source->iformat->name);
    // Formats whose name contains "mpeg", or that use a generic index, get the wider 10 s margin.
    // With start 30 and copyFrom 29.5, an indexed file seeks to 28.5.
    const bool indexed = !formatName.contains("mpeg") && (source->iformat->flags & AVFMT_GENERIC_INDEX) == 0;
    // Sound before the picture's keyframe, and a container without an index may land late: seek well ahead.
    const double target = std::min(request.start, request.copyFrom) - (indexed ? 1.0 : 10.0);
    // No seek is tried when the target is at or before the file's start; the file is then read
    // from its beginning.
    bool sought = target > sourceStart &&
                  av_seek_frame(source, -1, std::llround(target * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD) >= 0;
    if (!sought && reused) {
        // A piece read from the file's start reads a freshly opened file, as the first piece did.
        m_source.reset();
        InputHandle input = openInput(asked.sourcePath, result.error, cancel);
        if (!input)
            return result;
        m_source = std::make_unique<Source>(Source{asked.sourcePath, cancel, std::move(input)});
        source = m_source->input.get();
    }

    const QByteArray outputName = nativeFileName(request.outputPath);
    AVFormatContext* outputContext = nullptr;
    // The container is guessed from the output file name.
    if (avformat_alloc_output_context2(&outputContext, nullptr, nullptr, outputName.constData()) < 0 ||
        outputContext == nullptr) {
        result.error = QStringLiteral("No container is known for %1.").arg(request.outputPath);
        return result;
    }
    OutputHandle output(outputContext);
    const AVOutputFormat* container = output->oformat;

    const int video = firstPicture(source);
    // Maps each source stream index to its output index; -1 marks a stream that is not written.
    std::vector<int> outputIndex(source->nb_streams, -1);
    for (unsigned i = 0; i < source->nb_streams; ++i) {
        const AVStream* in = source->streams[i];
        const AVCodecID codec = in->codecpar->codec_id;
        const bool cover = (in->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        const AVMediaType type = in->codecpar->codec_type;
        // Streams that are not video, audio or subtitles (data, attachments, unknown types) follow
        // request.data.
        const bool wanted = type == AVMEDIA_TYPE_VIDEO      ? request.video
                            : type == AVMEDIA_TYPE_AUDIO    ? request.audio
                            : type == AVMEDIA_TYPE_SUBTITLE ? request.subtitles
                                                            : request.data;
        if (!wanted)
            continue;
        // A container that cannot say answers below zero: the muxer then decides when the header is written.
        if (cover || codec == AV_CODEC_ID_NONE || avformat_query_codec(container, codec, FF_COMPLIANCE_NORMAL) == 0) {
            result.leftOut << QStringLiteral("#%1 (%2)").arg(i).arg(QString::fromUtf8(avcodec_get_name(codec)));
            continue;
        }
        AVStream* out = avformat_new_stream(output.get(), nullptr);
        if (out == nullptr || !copyStreamSetup(in, out, container)) {
            result.error = errorText(AVERROR(ENOMEM));
            return result;
        }
        outputIndex[i] = out->index;
    }
    av_dict_copy(&output->metadata, source->metadata, 0);
    // Chapters follow the piece's range, not the picture's copy range.
    copyChapters(source, output.get(), request.start, request.end);

    if ((container->flags & AVFMT_NOFILE) == 0) {
        if (const int error = avio_open(&output->pb, outputName.constData(), AVIO_FLAG_WRITE); error < 0) {
            result.error = QStringLiteral("%1: %2").arg(request.outputPath, errorText(error));
            return result;
        }
    }
    // The piece's first frame shows at 0 whatever its decoding time: containers that store only when a frame
    // shows (Matroska) would otherwise move every stream by the B-frames' delay.
    if ((container->flags & AVFMT_TS_NEGATIVE) == 0 && QByteArray(container->name).contains("matroska"))
        output->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;
    // After the header, each output stream's time base is final.
    if (const int error = avformat_write_header(output.get(), nullptr); error < 0) {
        result.error = QStringLiteral("%1: %2").arg(request.outputPath, errorText(error));
        return result;
    }

    // True only when the source has a picture stream and it is written.
    const bool copiesPicture = video >= 0 && outputIndex[video] >= 0;
    AVStream* pictureOut = copiesPicture ? output->streams[outputIndex[video]] : nullptr;
    const int lengthSize = copiesPicture ? unitLengthSize(source->streams[video]->codecpar) : 0;
    const QByteArray sourceSets =
        copiesPicture ? parameterSets(source->streams[video]->codecpar, lengthSize) : QByteArray();

    MadeFrames head;
    if (copiesPicture && !request.headPath.isEmpty()) {
        // The head is placed at 0 on the piece's clock; a head that cannot be read ends the piece
        // with its error.
        head = readMadeFrames(request.headPath, 0, pictureOut, lengthSize, cancel);
        if (!head.error.isEmpty()) {
            result.error = head.error;
            return result;
        }
    }

    std::int64_t lastPictureDts = AV_NOPTS_VALUE;
    // Keeps the written decode stamps strictly rising where runs meet: a stamp of 3000 after 3000
    // becomes 3001. Returns the muxer's result.
    auto writePicture = [&](AVPacket* packet) {
        // Frames made again decode in order; only where two runs meet may a stamp need moving up.
        if (lastPictureDts != AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE && packet->dts <= lastPictureDts)
            packet->dts = lastPictureDts + 1;
        if (packet->dts != AV_NOPTS_VALUE)
            lastPictureDts = packet->dts;
        return av_interleaved_write_frame(output.get(), packet);
    };
    // The head's decoding times are moved back where the copied frames decode before they show, so the
    // stream's decoding times keep rising where the two meet.
    bool headWritten = head.packets.empty();
    // The head's decode stamps move back by (last head dts − next dts + 1) when that is positive.
    // With a last head dts of 4004 and a first copied dts of 3003, all move back 1002, so the last
    // becomes 3002; presentation stamps are untouched.
    auto writeHead = [&](std::int64_t nextDts) {
        headWritten = true;
        std::int64_t shift = 0;
        if (nextDts != AV_NOPTS_VALUE && head.packets.back()->dts != AV_NOPTS_VALUE)
            shift = std::max<std::int64_t>(0, head.packets.back()->dts - nextDts + 1);
        for (PacketHandle& packet : head.packets) {
            if (packet->dts != AV_NOPTS_VALUE)
                packet->dts -= shift;
            if (const int error = writePicture(packet.get()); error < 0)
                return error;
        }
        return 0;
    };

    // No picture is copied when the copy range is no longer than the tolerance.
    const bool wantsPicture = copiesPicture && request.copyTo > request.copyFrom + kTolerance;
    bool pictureDone = !wantsPicture;
    bool firstCopied = true;
    bool firstPictureSeen = false;
    // Only audio streams other than the picture are waited for. Subtitle and data streams start
    // done, so the loop does not read on to find their end.
    std::vector<bool> streamDone(source->nb_streams, true);
    for (unsigned i = 0; i < source->nb_streams; ++i)
        if (outputIndex[i] >= 0 && static_cast<int>(i) != video &&
            source->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            streamDone[i] = false;
    // Starts below zero so that the first kept packet reports progress.
    double reported = -1;

    PacketHandle packet(av_packet_alloc());
    int error = 0;
    while (packet) {
        // The cancel flag is checked before every read.
        if (cancel != nullptr && cancel->load())
            break;
        const bool allDone =
            pictureDone && std::none_of(streamDone.begin(), streamDone.end(), [](bool d) { return !d; });
        if (allDone)
            break;
        const int read = av_read_frame(source, packet.get());
        if (read < 0)
            break;
        const int index = packet->stream_index;
        const int out = outputIndex[index];
        const AVStream* in = source->streams[index];
        const std::int64_t stamp = stampOf(packet.get());
        // Packets of streams not written, and packets with no stamp at all, are dropped.
        if (out < 0 || stamp == AV_NOPTS_VALUE) {
            av_packet_unref(packet.get());
            continue;
        }
        const double time = seconds(stamp, in->time_base);
        const double decodeTime = packet->dts != AV_NOPTS_VALUE ? seconds(packet->dts, in->time_base) : time;
        bool keep = false;
        if (index == video) {
            // A seek that landed after the copied frames' first keyframe: read the file from its start.
            if (!firstPictureSeen && sought && wantsPicture && time > request.copyFrom + kTolerance) {
                firstPictureSeen = true;
                sought = false;
                av_packet_unref(packet.get());
                avformat_seek_file(source, -1, INT64_MIN, source->start_time, source->start_time, 0);
                continue;
            }
            firstPictureSeen = true;
            // Kept by presentation time inside the copy range. The picture counts as done only
            // once the decode time reaches copyTo, since frames decoded before then may still show
            // inside the range.
            keep = wantsPicture && time >= request.copyFrom - kTolerance && time < request.copyTo - kTolerance;
            if (decodeTime >= request.copyTo - kTolerance)
                pictureDone = true;
        } else {
            const double length = seconds(std::max<std::int64_t>(packet->duration, 0), in->time_base);
            const bool subtitle = in->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE;
            // Other streams are kept when they start inside [start, end); a subtitle that started
            // earlier is also kept while it still shows after `start`.
            keep = time < request.end - kTolerance &&
                   (time >= request.start - kTolerance || (subtitle && time + length > request.start + kTolerance));
            if (subtitle && keep && time < request.start) {
                // A line shown when the piece begins is shown from its start, for the rest of its time.
                packet->duration = ticks(time + length - request.start, in->time_base);
                packet->pts = packet->dts = ticks(request.start, in->time_base);
            }
            if (decodeTime >= request.end - kTolerance)
                streamDone[index] = true;
        }
        if (!keep) {
            av_packet_unref(packet.get());
            continue;
        }

        // Subtracting `start` on the stream's own clock puts the piece's start at 0; copied
        // pictures therefore begin at copyFrom − start.
        const std::int64_t shift = ticks(request.start, in->time_base);
        if (packet->pts != AV_NOPTS_VALUE)
            packet->pts -= shift;
        if (packet->dts != AV_NOPTS_VALUE)
            packet->dts -= shift;
        AVStream* outStream = output->streams[out];
        av_packet_rescale_ts(packet.get(), in->time_base, outStream->time_base);
        packet->stream_index = out;
        packet->pos = -1;
        if (index == video) {
            // The head goes out just before the first copied picture, moved back relative to that
            // picture's decode stamp.
            if (!headWritten && (error = writeHead(packet->dts)) < 0)
                break;
            // Back to the source's own parameter sets after frames made again. A stream with start codes may
            // state them only at its start, which the piece may not hold.
            if (firstCopied && (!head.packets.empty() || lengthSize == 0) &&
                (error = prepend(packet.get(), sourceSets)) < 0)
                break;
            firstCopied = false;
            error = writePicture(packet.get());
        } else {
            error = av_interleaved_write_frame(output.get(), packet.get());
        }
        if (error < 0)
            break;
        // Progress is reported at most once per half second of piece time, as seconds from the
        // piece's start.
        if (progress && time - request.start > reported + 0.5) {
            reported = time - request.start;
            progress(reported);
        }
    }
    // A head still waiting, because no picture was copied, is written after the loop with no stamp
    // to move back from.
    if (error >= 0 && !headWritten)
        error = writeHead(AV_NOPTS_VALUE);
    // The tail follows the copied frames at copyTo − start on the piece's clock and is skipped
    // once the cancel flag is set.
    if (error >= 0 && copiesPicture && !request.tailPath.isEmpty() && !(cancel != nullptr && cancel->load())) {
        MadeFrames tail =
            readMadeFrames(request.tailPath, request.copyTo - request.start, pictureOut, lengthSize, cancel);
        if (!tail.error.isEmpty()) {
            result.error = tail.error;
            return result;
        }
        for (PacketHandle& made : tail.packets)
            if ((error = writePicture(made.get())) < 0)
                break;
    }
    if (error < 0) {
        result.error = QStringLiteral("%1: %2").arg(request.outputPath, errorText(error));
        return result;
    }
    // A cancelled piece still gets its trailer, and the final progress report of the full length
    // follows even after a trailer error.
    if (const int trailer = av_write_trailer(output.get()); trailer < 0)
        result.error = QStringLiteral("%1: %2").arg(request.outputPath, errorText(trailer));
    if (progress)
        progress(request.end - request.start);
    return result;
}
