#include "split/splitplan.h"

#include "platform/numbers.h"
#include "split/splitcheck.h"
#include "split/timecode.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kInvalidTime = -1.0;

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

// A named pipe or a device exists, but is no video: the encoder would wait on it for ever.
bool sourceExists(const QString& path)
{
    return fileExists(path) && !isPipeOrDevice(path);
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// FormatGeneral's text without its exponent form, which the encoder refuses as a time ("5e-05"): the same
// 15 significant digits written out in full ("0.00005").
QString encoderSeconds(double seconds)
{
    const QString general = formatGeneral(seconds);
    if (!general.contains(QLatin1Char('e')))
        return general;
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(seconds))));
    return formatFixed(seconds, std::max(0, 14 - exponent));
}

// Seconds rounded to the microsecond, the encoder's own precision, without trailing zeros.
QString microsecondsText(double seconds)
{
    return formatFixed(std::max(0.0, seconds), 6);
}

// How far before a piece's first frame the encoder is told to start: far less than a frame, so the frame
// before stays out and the encoder sees the frame on time, yet more than any rounding of its clock.
double startMargin(const SourceTimeline& timeline)
{
    return std::min(0.001, timeline.shortestFrameGap().value_or(1.0) / 20);
}

// A piece length: plain seconds or a time code, above zero and short of the 32-bit piece count's limit.
std::optional<double> pieceLengthSeconds(const QString& text)
{
    const std::optional<double> seconds = text.contains(QLatin1Char(':'))
                                              ? std::optional<double>(TimeCodeToSeconds(text))
                                              : parseDecimal(text, localeDecimalSeparator());
    if (!seconds || !(*seconds >= 0.001) || !std::isfinite(*seconds))
        return std::nullopt;
    return seconds;
}

// How many pieces of `length` the range needs; a rest shorter than a microsecond makes no piece of its own.
std::optional<std::int32_t> piecesOfLengthCount(double rangeLength, double length)
{
    const double count = std::ceil(rangeLength / length - 1e-6 / length);
    if (!(count <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(std::max(1.0, count));
}

} // namespace

std::variant<SplitPlan, SplitRefusal> SplitPlan::make(const SplitInputs& inputs)
{
    if (!sourceExists(inputs.sourcePath))
        return refusalFor(SplitCheck::SourceFile);

    const double start = TimeCodeToSeconds(inputs.startText);
    if (start == kInvalidTime || !(static_cast<double>(inputs.durationMs) / 1000.0 > start))
        return refusalFor(SplitCheck::StartTime);

    const double end = TimeCodeToSeconds(inputs.endText);
    if (end == kInvalidTime || !(end > 0))
        return refusalFor(SplitCheck::EndTime);

    const double rangeLength = end - start;
    if (!(rangeLength > 0))
        return refusalFor(SplitCheck::Range);

    std::int32_t pieceCount = 1;
    double givenPieceLength = 0;
    if (inputs.mode == SplitMode::PiecesOfLength) {
        const std::optional<double> length = pieceLengthSeconds(inputs.pieceLengthText);
        const std::optional<std::int32_t> count =
            length ? piecesOfLengthCount(rangeLength, *length) : std::optional<std::int32_t>();
        if (!count)
            return refusalFor(SplitCheck::PieceLength);
        givenPieceLength = *length;
        pieceCount = *count;
    } else if (inputs.mode != SplitMode::OneClip) {
        const std::optional<std::int32_t> sections = parseInteger(inputs.sectionText);
        if (!sections)
            return refusalFor(SplitCheck::Sections);
        pieceCount = *sections;
    }

    if (!fileExists(inputs.profilePath))
        return refusalFor(SplitCheck::Profile);

    if (!folderExists(inputs.outputDir))
        return refusalFor(SplitCheck::OutputFolder);

    // The encoder gets both paths whole: a relative folder such as "-out" would read as one of its switches,
    // and a relative "a:b.mp4" as a protocol. A path in another platform's style cannot be resolved here.
    const bool native = inputs.pathStyle == nativePathStyle();
    SplitPlan plan;
    plan.m_sourcePath = native ? absolutePath(inputs.sourcePath) : inputs.sourcePath;
    plan.m_outputFolder =
        EnsureTrailingBackslash(native ? absolutePath(inputs.outputDir) : inputs.outputDir, inputs.pathStyle);
    plan.m_rangeStart = start;
    plan.m_rangeLength = rangeLength;
    plan.m_pieceCount = pieceCount;
    plan.m_givenPieceLength = givenPieceLength;
    plan.m_pathStyle = inputs.pathStyle;
    plan.m_timeline = inputs.timeline;
    plan.m_cut = inputs.cut;
    // Frames made again must match the source's: the encoder can do that for H.264 and HEVC.
    const SourceTimeline* timeline = inputs.timeline.get();
    if (inputs.cut == CutRule::Smart && timeline != nullptr && timeline->hasVideo && timeline->videoCodec != "h264" &&
        timeline->videoCodec != "hevc") {
        plan.m_cut = CutRule::Keyframes;
        plan.m_cutNote =
            QCoreApplication::translate("SplitPlan", "The video (%1) cannot be cut between its keyframes without a "
                                                     "loss: the pieces begin and end on keyframes.")
                .arg(QString::fromStdString(timeline->videoCodec));
    }
    return plan;
}

QString SplitPlan::outputPathFor(const QString& outputFolder, const QString& sourcePath, int n,
                                 const QString& outputExt, PathStyle style)
{
    return EnsureTrailingBackslash(outputFolder, style) + NameWithoutExtension(fileNamePart(sourcePath, style)) +
           QStringLiteral("_Clip") + QString::number(n) + outputExt;
}

double SplitPlan::PieceLength(SplitMode mode) const
{
    switch (mode) {
    case SplitMode::OneClip:
        return m_rangeLength;
    case SplitMode::PiecesOfLength:
        return m_givenPieceLength;
    case SplitMode::EqualSections:
        break;
    }
    return m_rangeLength / m_pieceCount;
}

double SplitPlan::pieceLength(int n, SplitMode mode) const
{
    if (mode == SplitMode::PiecesOfLength && n >= m_pieceCount)
        return m_rangeStart + m_rangeLength - PieceStart(n, mode);
    return PieceLength(mode);
}

double SplitPlan::PieceStart(int n, SplitMode mode) const
{
    return mode == SplitMode::OneClip ? m_rangeStart : (n - 1) * PieceLength(mode) + m_rangeStart;
}

PieceSpan SplitPlan::pieceSpan(int n, SplitMode mode) const
{
    const double nominalStart = PieceStart(n, mode);
    // The next piece's start, computed the same way, so neighbours meet on the same frame.
    const double nominalEnd =
        mode == SplitMode::OneClip || n >= m_pieceCount ? m_rangeStart + m_rangeLength : PieceStart(n + 1, mode);
    if (!m_timeline)
        return {nominalStart, pieceLength(n, mode), false};

    const SourceTimeline& timeline = *m_timeline;
    if (timeline.frameTimes.empty()) {
        const double end = std::min(nominalEnd, timeline.end);
        return {nominalStart, std::max(0.0, end - nominalStart), !(nominalStart < timeline.end)};
    }
    if (timeline.firstFrameFrom(nominalStart) == timeline.frameTimes.size())
        return {nominalStart, 0, true};
    const double start = boundary(nominalStart);
    return {start, std::max(0.0, boundary(nominalEnd) - start), false};
}

double SplitPlan::boundary(double seconds) const
{
    const SourceTimeline& timeline = *m_timeline;
    if (m_cut == CutRule::Keyframes) {
        double nearest = timeline.end;
        for (double keyframe : timeline.closedKeyframeTimes)
            if (std::abs(keyframe - seconds) < std::abs(nearest - seconds))
                nearest = keyframe;
        return nearest;
    }
    const std::size_t frame = timeline.firstFrameFrom(seconds);
    return frame < timeline.frameTimes.size() ? timeline.frameTimes[frame] : std::min(seconds, timeline.end);
}

QStringList SplitPlan::keyframeMoves(SplitMode mode) const
{
    QStringList moves;
    if (m_cut != CutRule::Keyframes || !m_timeline || m_timeline->frameTimes.empty())
        return moves;
    // Whole sentences, so a translation can order them as its language needs.
    auto describe = [&](int piece, double asked) {
        const double to = boundary(asked);
        const double moved = to - asked;
        // The range's end from a length in whole milliseconds lies within a millisecond of the video's.
        if (std::abs(moved) < 0.002)
            return;
        const char* text = piece > 0
                               ? (moved < 0 ? QT_TRANSLATE_NOOP("SplitPlan", "Piece %1 begins %2 s earlier, at %3.")
                                            : QT_TRANSLATE_NOOP("SplitPlan", "Piece %1 begins %2 s later, at %3."))
                               : (moved < 0 ? QT_TRANSLATE_NOOP("SplitPlan", "The last piece ends %1 s earlier, at %2.")
                                            : QT_TRANSLATE_NOOP("SplitPlan", "The last piece ends %1 s later, at %2."));
        QString sentence = QCoreApplication::translate("SplitPlan", text);
        if (piece > 0)
            sentence = sentence.arg(piece);
        moves << sentence.arg(formatFixed(std::abs(moved), 3), secondsToPreciseTimeCode(to));
    };
    const int count = mode == SplitMode::OneClip ? 1 : m_pieceCount;
    for (int n = 1; n <= count; ++n)
        describe(n, PieceStart(n, mode));
    describe(0, m_rangeStart + m_rangeLength);
    return moves;
}

LosslessSegments SplitPlan::losslessSegments(int n, SplitMode mode) const
{
    const PieceSpan span = pieceSpan(n, mode);
    LosslessSegments segments{span.start, span.start + span.length, span.start, span.start + span.length};
    if (m_cut != CutRule::Smart || !m_timeline || m_timeline->frameTimes.empty())
        return segments;
    const SourceTimeline& timeline = *m_timeline;
    constexpr double kSameFrame = 0.0005;
    const auto firstKey =
        std::lower_bound(timeline.keyframeTimes.begin(), timeline.keyframeTimes.end(), segments.start - kSameFrame);
    // The copy may run to the video's end; before that it must stop on a keyframe no earlier frame needs.
    double copyTo = segments.end;
    if (segments.end < timeline.end - kSameFrame) {
        const auto after = std::upper_bound(timeline.closedKeyframeTimes.begin(), timeline.closedKeyframeTimes.end(),
                                            segments.end + kSameFrame);
        copyTo = after == timeline.closedKeyframeTimes.begin() ? segments.start : *(after - 1);
    }
    if (firstKey == timeline.keyframeTimes.end() || !(*firstKey < copyTo - kSameFrame)) {
        // No keyframe to copy from: every frame of the piece is made again.
        segments.copyFrom = segments.copyTo = segments.end;
        return segments;
    }
    segments.copyFrom = std::max(segments.start, *firstKey);
    segments.copyTo = copyTo;
    return segments;
}

QString SplitPlan::startText(int n, SplitMode mode, bool soundLeftOut) const
{
    if (!m_timeline)
        // The same form as the length, so the starts of equal sections meet the ends of the ones before.
        return encoderSeconds(PieceStart(n, mode));
    return startTextAt(pieceSpan(n, mode).start, soundLeftOut);
}

QString SplitPlan::startTextAt(double seconds, bool soundLeftOut) const
{
    if (!m_timeline)
        return encoderSeconds(seconds);
    const double offset = soundLeftOut ? 0.0 : m_timeline->encoderOffset;
    return microsecondsText(seconds + offset - startMargin(*m_timeline));
}

QString SplitPlan::lengthText(int n, SplitMode mode) const
{
    if (!m_timeline)
        return encoderSeconds(pieceLength(n, mode));
    // The encoder keeps the frames less than this after the first one: the next piece's first frame stays out.
    return microsecondsText(pieceSpan(n, mode).length);
}

QString SplitPlan::seekText(int n, SplitMode mode) const
{
    if (!m_timeline)
        return {};
    return seekTextAt(pieceSpan(n, mode).start);
}

QString SplitPlan::seekTextAt(double seconds) const
{
    if (!m_timeline)
        return {};
    double keyframe = m_timeline->keyframeAtOrBefore(seconds);
    // Without an index the container may land a little after the time it is asked for, and the decoder then
    // waits for the next keyframe: ask for the keyframe before, so the one at or before the start is decoded.
    if (!m_timeline->seeksByIndex)
        keyframe = m_timeline->keyframeBefore(keyframe);
    return microsecondsText(keyframe + m_timeline->encoderOffset);
}

bool SplitPlan::keepsFrameTimes() const
{
    return m_timeline && m_timeline->variableFrameRate();
}

QString SplitPlan::outputPath(int n, const QString& outputExt) const
{
    return outputPathFor(m_outputFolder, m_sourcePath, n, outputExt, m_pathStyle);
}

QString SplitPlan::processingLabel(int n, SplitMode mode) const
{
    if (mode == SplitMode::OneClip)
        return QCoreApplication::translate("SplitPlan", "Splitting: %1").arg(fileNamePart(m_sourcePath, m_pathStyle));
    return QCoreApplication::translate("SplitPlan", "Splitting: Section %1").arg(n);
}
