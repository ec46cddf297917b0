// The split plan over a source's frames: whatever the frames and the range, the pieces begin on frames, meet
// without a gap, take every frame of the range once, and hand the encoder plain non-negative numbers. Cut at
// keyframes they begin on keyframes a copy may end at and still meet; a smart cut copies from a keyframe to
// such a keyframe (or the video's end) inside its piece.
#include "fuzzsupport.h"
#include "platform/numbers.h"
#include "split/splitplan.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Reads the input a byte at a time; zeros once it is used up.
class Bytes
{
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    bool empty() const { return m_at >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

bool plainNumber(const QString& text, double& value)
{
    if (text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('-')))
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    overrideLocaleDecimalSeparator(QLatin1Char('.'));
    Bytes bytes(data, size);
    const std::uint8_t flags = bytes.next();
    auto timeline = std::make_shared<SourceTimeline>();
    timeline->seeksByIndex = (flags & 1) != 0;
    timeline->encoderOffset = bytes.next() / 100.0;
    timeline->hasVideo = (flags & 2) == 0;
    const double startSeconds = bytes.next() / 10.0;
    const double endSeconds = bytes.next() / 10.0 + bytes.next() / 1000.0;
    const int sections = bytes.next() % 40 + 1;
    double time = 0;
    if (timeline->hasVideo) {
        // Each byte a frame: the low seven bits its length in milliseconds, the high bit a keyframe.
        while (!bytes.empty() && timeline->frameTimes.size() < 2000) {
            const std::uint8_t frame = bytes.next();
            timeline->frameTimes.push_back(time);
            if ((frame & 0x80) != 0 || timeline->frameTimes.size() == 1) {
                timeline->keyframeTimes.push_back(time);
                // Bit 6 of a keyframe: an open GOP leans on it.
                if ((frame & 0x40) == 0)
                    timeline->closedKeyframeTimes.push_back(time);
            }
            time += ((frame & 0x7f) + 1) / 1000.0;
        }
        timeline->hasVideo = !timeline->frameTimes.empty();
    }
    timeline->end = timeline->hasVideo ? time : endSeconds;

    static const QString source = writeFuzzFile(QStringLiteral("source.mp4"), "video");
    static const QString profile = writeFuzzFile(QStringLiteral("profile.apf"), "[Main]\n");
    SplitInputs inputs;
    inputs.sourcePath = source;
    inputs.profilePath = profile;
    inputs.outputDir = QFileInfo(source).path();
    inputs.startText = QStringLiteral("0:0:") + QString::number(startSeconds);
    inputs.endText = QStringLiteral("0:0:") + QString::number(endSeconds);
    inputs.mode = (flags & 4) != 0 ? SplitMode::OneClip : SplitMode::EqualSections;
    inputs.sectionText = QString::number(sections);
    inputs.durationMs = timeline->durationMs() + 1000;
    inputs.timeline = timeline;
    inputs.cut = (flags & 8) != 0 ? CutRule::Smart : (flags & 16) != 0 ? CutRule::Keyframes : CutRule::Encode;
    timeline->videoCodec = "h264";
    const auto made = SplitPlan::make(inputs);
    const SplitPlan* plan = std::get_if<SplitPlan>(&made);
    if (plan == nullptr)
        return 0;

    const std::vector<double>& frames = timeline->frameTimes;
    // A boundary where a copy may end: a keyframe no earlier frame leans on, or the video's end.
    auto isCutPoint = [&](double at) {
        const auto near = [at](double other) {
            return std::abs(other - at) < 1e-9;
        };
        return near(timeline->end) ||
               std::any_of(timeline->closedKeyframeTimes.begin(), timeline->closedKeyframeTimes.end(), near);
    };
    if (inputs.cut == CutRule::Keyframes && timeline->hasVideo) {
        std::optional<double> previousEnd;
        for (int n = 1; n <= plan->PieceCount(); ++n) {
            const PieceSpan span = plan->pieceSpan(n, inputs.mode);
            if (span.pastEnd)
                break;
            FUZZ_CHECK(span.length >= 0);
            FUZZ_CHECK(isCutPoint(span.start) && isCutPoint(span.start + span.length));
            FUZZ_CHECK(!previousEnd || std::abs(*previousEnd - span.start) < 1e-9);
            previousEnd = span.start + span.length;
        }
        return 0;
    }
    if (inputs.cut == CutRule::Smart && timeline->hasVideo) {
        for (int n = 1; n <= plan->PieceCount(); ++n) {
            if (plan->pieceSpan(n, inputs.mode).pastEnd)
                break;
            const LosslessSegments segments = plan->losslessSegments(n, inputs.mode);
            FUZZ_CHECK(segments.start <= segments.copyFrom && segments.copyFrom <= segments.copyTo &&
                       segments.copyTo <= segments.end);
            if (segments.copyTo > segments.copyFrom) {
                FUZZ_CHECK(std::find(timeline->keyframeTimes.begin(), timeline->keyframeTimes.end(),
                                     segments.copyFrom) != timeline->keyframeTimes.end());
                FUZZ_CHECK(isCutPoint(segments.copyTo) || segments.copyTo == segments.end);
            }
        }
    }
    std::size_t next = timeline->firstFrameFrom(plan->rangeStart());
    bool ended = false;
    for (int n = 1; n <= plan->PieceCount(); ++n) {
        const PieceSpan span = plan->pieceSpan(n, inputs.mode);
        FUZZ_CHECK(span.length >= 0);
        if (span.pastEnd) {
            ended = true;
            continue;
        }
        FUZZ_CHECK(!ended); // once past the end, every later piece is too
        double start = 0;
        double length = 0;
        double seek = 0;
        FUZZ_CHECK(plainNumber(plan->startText(n, inputs.mode), start));
        FUZZ_CHECK(plainNumber(plan->lengthText(n, inputs.mode), length));
        FUZZ_CHECK(plainNumber(plan->seekText(n, inputs.mode), seek));
        // The seek lands at or before the piece's first frame, which the start text precedes by under 1 ms.
        FUZZ_CHECK(seek <= start + 0.001 + 1e-6 || start == 0);
        if (!timeline->hasVideo)
            continue;
        FUZZ_CHECK(next < frames.size());
        FUZZ_CHECK(span.start == frames[next]);
        const double end = span.start + span.length;
        FUZZ_CHECK(end <= timeline->end + 1e-9);
        while (next < frames.size() && frames[next] < end - 1e-9)
            ++next;
    }
    if (timeline->hasVideo && !ended)
        FUZZ_CHECK(next == timeline->firstFrameFrom(plan->rangeStart() + plan->rangeLength()));
    return 0;
}
