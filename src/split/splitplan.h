#pragma once

#include "platform/paths.h"
#include "split/splitinputs.h"
#include "split/splitmode.h"
#include "split/splitrefusal.h"

#include <QString>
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
    QString startText(int n, SplitMode mode) const;
    QString lengthText(int n, SplitMode mode) const;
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
};
