#pragma once

#include "join/piecejoin.h"
#include "split/splitjoboptions.h"
#include "split/splitmode.h"
#include "split/splitplan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Frames made again for the head of a piece (from `start` to `end` on the plan's clock) by the run that made
// the tail of the piece before it.
struct MadeHead
{
    double start = 0;
    double end = 0;
    QString path;
};

// One run that writes (a part of) a piece: a run of the encoder, or the join of a lossless piece, which the
// job does in its own process. A join's arguments and command line are brindlecut-join's for the same piece.
struct PieceRun
{
    QString program; // empty for a join
    QStringList arguments;
    QString command;   // the command line as text, as it is shown
    double length = 0; // the seconds of video it writes, for the progress
    std::optional<JoinRequest> join;
    std::optional<MadeHead> nextHead; // made for the next piece, by a run that makes a tail
};

// The runs that write piece n to `outputPath`: one encoder run; for a lossless cut one join, after an encoder
// run for each end of a smart-cut piece whose frames are made again (written into `workFolder`, named by the
// piece). The run that makes a tail makes the next piece's head as well where that begins at the boundary;
// `madeHead`, what the piece before made so, stands in for this piece's head run where it fits.
QList<PieceRun> pieceRuns(const SplitPlan& plan, int n, SplitMode mode, const QString& switches,
                          const SplitJobOptions& options, const QString& encoder, const QString& outputPath,
                          const QString& workFolder, const std::optional<MadeHead>& madeHead = {});

// The encoder switches that make frames again to match the source's video: its codec, profile and pixel
// format, with no B-frames so the made frames decode in the order they show. The sound is copied.
QString remadeFrameSwitches(const SourceTimeline& timeline);
