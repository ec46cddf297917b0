#include "split/pieceruns.h"

#include "platform/numbers.h"
#include "split/encoderinvocation.h"
#include "split/windowscommandline.h"

#include <QFileInfo>
#include <cmath>
#include <map>

namespace {

// A time on the source file's clock for the joiner, to the microsecond.
QString fileTime(const SplitPlan& plan, double seconds)
{
    const double offset = plan.timeline() != nullptr ? plan.timeline()->encoderOffset : 0.0;
    return formatFixed(std::max(0.0, seconds + offset), 6);
}

QString quoted(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

PieceRun encoderRun(const EncoderInvocation& invocation, const QString& encoder, double length)
{
    return {encoder, encoderArguments(invocation), EncoderCommand(invocation), length, {}, {}};
}

// The frames from `from` to `to` made again by the encoder, from a keyframe before them.
EncoderInvocation remakeInvocation(const SplitPlan& plan, double from, double to, const QString& outputPath)
{
    EncoderInvocation invocation;
    invocation.sourcePath = plan.sourcePath();
    invocation.startText = plan.startTextAt(from);
    invocation.lengthText = formatFixed(to - from, 6);
    invocation.fastSeek = plan.fastSeekWorks();
    if (invocation.fastSeek)
        invocation.seekText = plan.seekTextAt(from);
    invocation.keepFrameTimes = true;
    invocation.storedOrientation = true;
    invocation.switches = remadeFrameSwitches(*plan.timeline());
    invocation.outputPath = outputPath;
    return invocation;
}

// Two times of the plan that name the same moment, computed along different ways.
bool sameTime(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// A run's decoding serves a second output where its cut and the first one's count on the same clock.
bool canShareDecoding(const EncoderInvocation& first, const EncoderInvocation& second)
{
    return first.fastSeek == second.fastSeek && (!first.fastSeek || !first.seekText.isEmpty()) &&
           (!second.fastSeek || !second.seekText.isEmpty());
}

} // namespace

QString remadeFrameSwitches(const SourceTimeline& timeline)
{
    // libavcodec's profile numbers for the names the encoders take.
    static const std::map<int, QString> h264Profiles{
        {66, QStringLiteral("baseline")}, {578, QStringLiteral("baseline")}, {77, QStringLiteral("main")},
        {100, QStringLiteral("high")},    {110, QStringLiteral("high10")},   {122, QStringLiteral("high422")},
        {244, QStringLiteral("high444")}};
    static const std::map<int, QString> hevcProfiles{{1, QStringLiteral("main")}, {2, QStringLiteral("main10")}};
    // The sound is copied along although the joiner takes only the picture: with the picture alone the
    // encoder counts its clock from the first frame instead of the file's start, and cuts a frame late where
    // the sound begins first.
    QString switches = QStringLiteral(" -map 0:v:0 -map 0:a? -c:a copy -sn -dn");
    const bool hevc = timeline.videoCodec == "hevc";
    const auto& profiles = hevc ? hevcProfiles : h264Profiles;
    // The fastest presets: few frames are made, at a quality that keeps them close to the source's (above 48 dB
    // on a test picture where the slower presets reach 50 dB at three times the time).
    if (hevc)
        switches += QStringLiteral(" -c:v libx265 -preset ultrafast -crf 16 -x265-params bframes=0:log-level=error");
    else
        switches += QStringLiteral(" -c:v libx264 -preset ultrafast -crf 14 -bf 0");
    if (!timeline.pixelFormat.empty())
        switches += QStringLiteral(" -pix_fmt ") + QString::fromStdString(timeline.pixelFormat);
    if (timeline.videoProfile)
        if (const auto profile = profiles.find(*timeline.videoProfile); profile != profiles.end())
            switches += QStringLiteral(" -profile:v ") + profile->second;
    return switches;
}

QList<PieceRun> pieceRuns(const SplitPlan& plan, int n, SplitMode mode, const QString& switches,
                          const SplitJobOptions& options, const QString& encoder, const QString& outputPath,
                          const QString& workFolder, const std::optional<MadeHead>& madeHead)
{
    if (plan.cutRule() == CutRule::Encode) {
        EncoderInvocation invocation;
        invocation.sourcePath = plan.sourcePath();
        const QStringList words = splitWindowsCommandLine(switches);
        invocation.startText = plan.startText(n, mode, words.contains(QStringLiteral("-an")));
        invocation.lengthText = plan.lengthText(n, mode);
        invocation.switches = switches;
        invocation.outputPath = outputPath;
        invocation.fastSeek = options.fastSeek && plan.fastSeekWorks();
        if (invocation.fastSeek)
            invocation.seekText = plan.seekText(n, mode);
        // A profile that sets a frame rate asks for an even one; otherwise each frame keeps its time.
        invocation.keepFrameTimes = plan.keepsFrameTimes() && !words.contains(QStringLiteral("-r"));
        return {encoderRun(invocation, encoder, plan.pieceLength(n, mode))};
    }

    QList<PieceRun> runs;
    // The profile's choices to leave out a kind of stream; no frame is made again for a piece without video.
    const QStringList kinds{QStringLiteral("-vn"), QStringLiteral("-an"), QStringLiteral("-sn"), QStringLiteral("-dn")};
    QStringList leftOut;
    for (const QString& word : splitWindowsCommandLine(switches))
        if (kinds.contains(word) && !leftOut.contains(word))
            leftOut << word;
    LosslessSegments segments = plan.losslessSegments(n, mode);
    if (leftOut.contains(QStringLiteral("-vn")))
        segments.copyFrom = segments.start, segments.copyTo = segments.end;
    const QString suffix = QStringLiteral(".") + QFileInfo(outputPath).suffix();
    JoinRequest join;
    join.sourcePath = plan.sourcePath();
    join.outputPath = outputPath;
    join.video = !leftOut.contains(QStringLiteral("-vn"));
    join.audio = !leftOut.contains(QStringLiteral("-an"));
    join.subtitles = !leftOut.contains(QStringLiteral("-sn"));
    join.data = !leftOut.contains(QStringLiteral("-dn"));
    // The join takes the times as its command line states them.
    const QString from = fileTime(plan, segments.start);
    const QString to = fileTime(plan, segments.end);
    QStringList arguments{
        QStringLiteral("-i"), plan.sourcePath(), QStringLiteral("-from"), from, QStringLiteral("-to"), to};
    join.start = join.copyFrom = from.toDouble();
    join.end = join.copyTo = to.toDouble();
    if (segments.head() || segments.tail()) {
        const QString copyFrom = fileTime(plan, segments.copyFrom);
        const QString copyTo = fileTime(plan, segments.copyTo);
        arguments << QStringLiteral("-copy-from") << copyFrom << QStringLiteral("-copy-to") << copyTo;
        join.copyFrom = copyFrom.toDouble();
        join.copyTo = copyTo.toDouble();
    }
    const auto workFile = [&](const QString& name, int piece) -> QString {
        return workFolder + QLatin1Char('/') + name + QString::number(piece) + suffix;
    };
    if (segments.head()) {
        // The run before may have made it, with the tail of the piece before.
        if (madeHead && sameTime(madeHead->start, segments.start) && sameTime(madeHead->end, segments.copyFrom)) {
            join.headPath = madeHead->path;
        } else {
            join.headPath = workFile(QStringLiteral("head"), n);
            const EncoderInvocation head = remakeInvocation(plan, segments.start, segments.copyFrom, join.headPath);
            runs << encoderRun(head, encoder, segments.copyFrom - segments.start);
        }
        arguments << QStringLiteral("-head") << join.headPath;
    }
    if (segments.tail()) {
        join.tailPath = workFile(QStringLiteral("tail"), n);
        const EncoderInvocation tail = remakeInvocation(plan, segments.copyTo, segments.end, join.tailPath);
        PieceRun run = encoderRun(tail, encoder, segments.end - segments.copyTo);
        // Where the next piece begins with frames made again, this run makes them too: both ends of the
        // boundary decode from the same keyframe, and one run saves a start of the encoder and a decoding.
        const LosslessSegments next = n < plan.PieceCount() ? plan.losslessSegments(n + 1, mode) : LosslessSegments{};
        if (next.head() && sameTime(next.start, segments.end)) {
            const EncoderInvocation head =
                remakeInvocation(plan, next.start, next.copyFrom, workFile(QStringLiteral("head"), n + 1));
            if (canShareDecoding(tail, head)) {
                run.arguments += encoderOutputArguments(head);
                run.command += encoderOutputCommand(head);
                run.length += next.copyFrom - next.start;
                run.nextHead = MadeHead{next.start, next.copyFrom, head.outputPath};
            }
        }
        runs << run;
        arguments << QStringLiteral("-tail") << join.tailPath;
    }
    arguments << leftOut << outputPath;

    QString command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const bool path = i > 0 && (i == 1 || i + 1 == arguments.size() || arguments[i - 1] == QLatin1String("-head") ||
                                    arguments[i - 1] == QLatin1String("-tail"));
        command += QLatin1Char(' ') + (path ? quoted(arguments[i]) : arguments[i]);
    }
    runs << PieceRun{{}, arguments, command, segments.end - segments.start, join, {}};
    return runs;
}
