#pragma once

#include "split/splitjoboptions.h"
#include "split/splitmode.h"
#include "split/splitplan.h"

#include <QList>
#include <QString>
#include <QStringList>

// One program run that writes (a part of) a piece.
struct PieceRun
{
    QString program;
    QStringList arguments;
    QString command;   // the command line as text, as it is shown
    double length = 0; // the seconds of video it writes, for the progress
};

// The programs a job runs: the encoder, and the joiner that copies a lossless piece's packets.
struct PiecePrograms
{
    QString encoder;
    QString joiner;
};

// The runs that write piece n to `outputPath`: one encoder run; for a lossless cut one joiner run, after an
// encoder run for each end of a smart-cut piece whose frames are made again (written into `workFolder`).
QList<PieceRun> pieceRuns(const SplitPlan& plan, int n, SplitMode mode, const QString& switches,
                          const SplitJobOptions& options, const PiecePrograms& programs, const QString& outputPath,
                          const QString& workFolder);

// The encoder switches that make frames again to match the source's video: its codec, profile and pixel
// format, with no B-frames so the made frames decode in the order they show. The sound is copied.
QString remadeFrameSwitches(const SourceTimeline& timeline);
