#pragma once

#include "platform/paths.h"
#include "split/splitinputs.h"
#include "split/splitmode.h"
#include "split/splitrefusal.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <variant>

// Where one piece lies on the user's clock, once its ends are moved onto frames.
struct PieceSpan
{
    double start = 0;
    double length = 0;
    bool pastEnd = false; // the piece begins after the source's last frame
};

// A piece cut without making its frames again, on the user's clock: the source's packets are copied from
// copyFrom to copyTo; the frames before and after, if any, are made again by the encoder.
struct LosslessSegments
{
    double start = 0;
    double end = 0;
    double copyFrom = 0;
    double copyTo = 0;
    bool head() const { return copyFrom > start; }
    bool tail() const { return copyTo < end; }
};

// The pieces of one job: how many, where each starts, how long it is, and where it is written.
// The mode is a parameter of the piece values because a job reads it again for every piece.
class SplitPlan final
{
public:
    // Runs the checks in their order and gives the first refusal, or the plan when every check passes.
    static std::variant<SplitPlan, SplitRefusal> make(const SplitInputs& inputs);

    // `outputFolder` + the source's name without extension + "_Clip" + n + `outputExt`.
    static QString outputPathFor(const QString& outputFolder, const QString& sourcePath, int n,
                                 const QString& outputExt, PathStyle style = nativePathStyle());

    // Both made absolute against the current folder when the plan was made.
    const QString& sourcePath() const { return m_sourcePath; }
    // The output folder with its trailing separator.
    const QString& outputFolder() const { return m_outputFolder; }
    double rangeStart() const { return m_rangeStart; }
    double rangeLength() const { return m_rangeLength; }
    // 1 in one-clip mode, the section quantity in equal-sections mode, which may be 0 or less (then no piece
    // runs), and as many pieces as the range needs in pieces-of-a-length mode.
    std::int32_t PieceCount() const { return m_pieceCount; }

    // The pieces as the user asked for them: equal lengths (or the given length), starts anywhere.
    double PieceLength(SplitMode mode) const;
    double PieceStart(int n, SplitMode mode) const;
    // Piece n's own length as asked for: PieceLength, except that the last piece of a given length takes the
    // rest of the range.
    double pieceLength(int n, SplitMode mode) const;
    // Piece n moved onto the source's frames: it begins on the first frame at or after its nominal start and
    // ends where the next piece begins, so every frame of the range is in exactly one piece. Without the
    // source's frames it is the nominal piece.
    PieceSpan pieceSpan(int n, SplitMode mode) const;
    // The texts handed to the encoder: the point, whatever the locale, never an exponent. Without the source's
    // frames they are the nominal start and length in full precision; with them, the piece's first frame on
    // the encoder's clock (a hair before it, so rounding never drops it) and the piece's exact length.
    // The encoder counts from the file's start, or from the picture's first frame when the profile leaves the
    // sound out (`soundLeftOut`): its clock then starts at the first stream it writes.
    QString startText(int n, SplitMode mode, bool soundLeftOut = false) const;
    QString lengthText(int n, SplitMode mode) const;
    // The encoder's text for a piece's first frame at `seconds` on the user's clock, and for a keyframe a fast
    // seek is sure to reach at or before it.
    QString startTextAt(double seconds, bool soundLeftOut = false) const;
    QString seekTextAt(double seconds) const;
    // How the pieces are cut: the profile's rule, except that a source whose video the encoder cannot make
    // again to match is cut at keyframes (cutNote() then says so).
    CutRule cutRule() const { return m_cut; }
    const QString& cutNote() const { return m_cutNote; }
    // For a smart cut: which of piece n's frames are copied. The copy begins on the first keyframe in the
    // piece and ends on the last keyframe no earlier frame leans on, or at the video's end.
    LosslessSegments losslessSegments(int n, SplitMode mode) const;
    // For a cut at keyframes: a sentence for every boundary the keyframes moved, saying how far.
    QStringList keyframeMoves(SplitMode mode) const;
    // A fast seek is worth asking for: without the source's frames it is as it always was; with them, only when
    // the container can be sought (otherwise every piece decodes from the source's start).
    bool fastSeekWorks() const { return !m_timeline || m_timeline->seekable; }
    // Where a fast seek jumps before the exact cut: a keyframe the container is sure to reach at or before the
    // piece's first frame. Empty without the source's frames.
    QString seekText(int n, SplitMode mode) const;
    // The source's frames are unevenly spaced: the encoder must keep each frame's time instead of
    // filling an even rate.
    bool keepsFrameTimes() const;
    const SourceTimeline* timeline() const { return m_timeline.get(); }
    QString outputPath(int n, const QString& outputExt) const;
    // "Splitting: <source file name>" or "Splitting: Section n".
    QString processingLabel(int n, SplitMode mode) const;

private:
    SplitPlan() = default;

    QString m_sourcePath;
    QString m_outputFolder;
    double m_rangeStart = 0;
    double m_rangeLength = 0;
    std::int32_t m_pieceCount = 0;
    double m_givenPieceLength = 0; // in pieces-of-a-length mode
    PathStyle m_pathStyle = nativePathStyle();
    std::shared_ptr<const SourceTimeline> m_timeline;
    CutRule m_cut = CutRule::Encode;
    QString m_cutNote;

    // Where a boundary asked for at `seconds` lies: on the first frame at or after it, or with a cut at
    // keyframes on the nearest keyframe copied frames may end at (or the video's end).
    double boundary(double seconds) const;
};
