#include "split/splitjob.h"

#include "split/encoderinvocation.h"
#include "split/splitjobhost.h"
#include "split/windowscommandline.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int kReportedLines = 10;

bool outputFileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

SplitJob::SplitJob(const AppContext& context, SplitJobHost& host, QObject* parent)
    : QObject(parent), m_host(host), m_encoderPath(context.EncoderPath), m_programName(context.ProgramName)
{
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(kKillGraceMs);
    connect(&m_killTimer, &QTimer::timeout, this, &SplitJob::killTimerTimeout);
}

SplitJob::~SplitJob()
{
    dropRunAhead();
    if (m_joinThread != nullptr) {
        m_joinThread->disconnect(this);
        m_stopJoin.store(true);
        m_joinThread->wait();
    }
    if (m_process == nullptr)
        return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        // No time for a graceful end here; reap the encoder so no process is left behind.
        m_process->kill();
        m_process->waitForFinished(kKillGraceMs);
    }
}

void SplitJob::start(const SplitPlan& plan, const QString& switches, const SplitJobOptions& options)
{
    if (m_splitState != Idle)
        return;
    m_plan = plan;
    m_switches = switches;
    m_options = options;
    m_nextPiece = 1;
    m_failedPieces.clear();
    m_notes.clear();
    if (!plan.cutNote().isEmpty())
        m_notes << plan.cutNote();
    m_notes << plan.keyframeMoves(m_host.currentMode());
    m_currentPosition = 0;
    m_totalPosition = 0;
    m_madeHead.reset();
    m_workFolder.reset();
    if (plan.cutRule() == CutRule::Smart)
        m_workFolder = std::make_unique<QTemporaryDir>();
    m_splitState = Running;
    runNextPiece();
}

void SplitJob::cancel()
{
    if (m_splitState != Running)
        return;
    m_splitState = CancelRequested;
    if (m_process != nullptr || m_joinThread != nullptr)
        KillEncoder();
    else if (!m_advancing)
        endJob({SplitJobEnd::Kind::Cancelled, {}, {}, {}});
}

void SplitJob::hold()
{
    ++m_holds;
}

void SplitJob::release()
{
    if (m_holds == 0 || --m_holds > 0 || !m_waitingForRelease)
        return;
    m_waitingForRelease = false;
    runNextPiece();
}

void SplitJob::killTimerTimeout()
{
    if (m_process != nullptr && m_process->state() != QProcess::NotRunning)
        m_process->kill();
}

void SplitJob::runNextPiece()
{
    m_advancing = true;
    for (;;) {
        if (m_splitState == CancelRequested)
            return endJob({SplitJobEnd::Kind::Cancelled, {}, {}, {}});
        if (m_nextPiece > m_plan->PieceCount())
            return endJob({SplitJobEnd::Kind::Completed, m_failedPieces, {}, m_notes});

        const int n = m_nextPiece++;
        const QString outputPath = m_plan->outputPath(n, pieceOutputExt());
        const PieceSpan span = m_plan->pieceSpan(n, m_host.currentMode());
        if (m_plan->cutRule() == CutRule::Keyframes && !span.pastEnd && !(span.length > 0)) {
            // Both its ends moved to the same keyframe: nothing is lost, the pieces beside it hold its frames.
            m_notes << tr("Piece %1 holds no keyframe of its own: the pieces beside it hold its frames.").arg(n);
            Q_EMIT pieceEnded({n, outputPath, PieceReport::Result::Skipped, {}, {}});
            continue;
        }
        if (span.pastEnd) {
            // Nothing of the source is left for this piece: no encoder run, no file.
            const PieceReport report{
                n, outputPath, PieceReport::Result::Failed, tr("The range ends after the video."), {}};
            m_failedPieces.append(report);
            Q_EMIT pieceEnded(report);
            continue;
        }
        if (outputFileExists(outputPath) && !m_host.overwriteWithoutAsking() && !m_host.confirmOverwrite(outputPath)) {
            if (m_splitState == CancelRequested)
                continue;
            // One clip has nothing left to write; several pieces go on with the next one.
            if (m_host.currentMode() == SplitMode::OneClip)
                return endJob({SplitJobEnd::Kind::Stopped, {}, {}, {}});
            Q_EMIT pieceEnded({n, outputPath, PieceReport::Result::Skipped, {}, {}});
            continue;
        }

        const SplitMode mode = m_host.currentMode();
        m_pieceNumber = n;
        m_pieceOutputPath = outputPath;
        m_pieceStartedAt = QDateTime::currentDateTimeUtc();
        m_pieceSpan = m_plan->pieceSpan(n, mode);
        m_tail.clear();
        m_runs = pieceRuns(*m_plan, n, mode, m_switches, m_options, m_encoderPath, outputPath,
                           m_workFolder ? m_workFolder->path() : QString(), m_madeHead);
        m_madeHead.reset();
        m_runIndex = 0;
        m_encoderCommand = m_runs.front().command;
        Q_EMIT pieceStarted(n, m_plan->processingLabel(n, mode));
        if (m_splitState == CancelRequested)
            continue;
        m_advancing = false;
        startRun();
        // A start that failed at once has ended the job.
        if (m_splitState == Running && m_plan)
            startRunAhead(n, mode);
        return;
    }
}

void SplitJob::startRunAhead(int n, SplitMode mode)
{
    dropRunAhead();
    // Only a smart cut has encoder runs that need nothing of the piece before them but what it already made.
    if (m_plan->cutRule() != CutRule::Smart || !m_workFolder || n + 1 > m_plan->PieceCount() ||
        m_plan->pieceSpan(n + 1, mode).pastEnd)
        return;
    std::optional<MadeHead> made;
    for (const PieceRun& run : std::as_const(m_runs))
        if (run.nextHead)
            made = run.nextHead;
    const QList<PieceRun> next = pieceRuns(*m_plan, n + 1, mode, m_switches, m_options, m_encoderPath,
                                           m_plan->outputPath(n + 1, pieceOutputExt()), m_workFolder->path(), made);
    if (next.isEmpty() || next.front().join)
        return;
    QProcess* process = newEncoderProcess(next.front());
    m_ahead = RunAhead{next.front().arguments, process};
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        m_ahead->finished = true;
        m_ahead->exitCode = exitCode;
        m_ahead->status = status;
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            m_ahead->failedToStart = true;
    });
    process->start();
}

void SplitJob::dropRunAhead()
{
    if (!m_ahead)
        return;
    QProcess* process = m_ahead->process;
    m_ahead.reset();
    process->disconnect(this);
    // What it made is of no use to anyone: end it at once.
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kKillGraceMs);
    }
    process->deleteLater();
}

void SplitJob::startRun()
{
    const PieceRun& run = m_runs[m_runIndex];
    double before = 0;
    double total = 0;
    for (qsizetype i = 0; i < m_runs.size(); ++i) {
        total += m_runs[i].length;
        if (i < m_runIndex)
            before += m_runs[i].length;
    }
    m_progress = EncoderProgress(m_pieceNumber, m_plan->PieceCount(), total, before);
    m_encoderCommand = run.command;
    if (run.join)
        return startJoin(*run.join);

    if (m_ahead && !m_ahead->failedToStart && m_ahead->arguments == run.arguments) {
        // Started while the piece before ran: it becomes this run, with the output it has written so far.
        const RunAhead ahead = *m_ahead;
        m_ahead.reset();
        ahead.process->disconnect(this);
        adoptEncoderProcess(ahead.process);
        if (ahead.finished) {
            QMetaObject::invokeMethod(
                this,
                [this, process = ahead.process, ahead] {
                    if (m_process == process)
                        encoderFinished(ahead.exitCode, ahead.status);
                },
                Qt::QueuedConnection);
        }
        return;
    }

    QProcess* process = newEncoderProcess(run);
    adoptEncoderProcess(process);
    // A failure to start may be reported from inside start(); nothing may follow it here.
    process->start();
}

QProcess* SplitJob::newEncoderProcess(const PieceRun& run)
{
    auto* process = new QProcess(this);
    process->setProgram(run.program);
    process->setArguments(run.arguments);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // The encoder gets no terminal to read keys from.
    process->setStandardInputFile(QProcess::nullDevice());
    return process;
}

void SplitJob::adoptEncoderProcess(QProcess* process)
{
    m_process = process;
    connect(process, &QProcess::readyRead, this, &SplitJob::readEncoderOutput);
    connect(process, &QProcess::finished, this, &SplitJob::encoderFinished);
    connect(process, &QProcess::errorOccurred, this, &SplitJob::encoderError);
}

QString SplitJob::pieceOutputExt() const
{
    // A lossless piece keeps the source's container.
    const QString suffix = QFileInfo(m_plan->sourcePath()).suffix();
    if (m_plan->cutRule() != CutRule::Encode && !suffix.isEmpty())
        return QLatin1Char('.') + suffix;
    return m_host.outputExt();
}

void SplitJob::readEncoderOutput()
{
    // Re-read m_process every turn: a receiver of progressChanged may have ended the piece.
    while (m_process != nullptr) {
        const QByteArray chunk = m_process->read(kChunkBytes);
        if (chunk.isEmpty())
            return;
        m_tail.append(chunk);
        if (m_splitState != Running)
            continue;
        m_progress.takeChunk(chunk);
        m_currentPosition = m_progress.currentPosition();
        m_totalPosition = m_progress.totalPosition();
        Q_EMIT progressChanged(m_currentPosition, m_totalPosition);
    }
}

void SplitJob::startJoin(const JoinRequest& request)
{
    PieceJoin join = m_options.joinPiece;
    if (!join) {
        if (!m_joiner)
            m_joiner = std::make_unique<PieceJoiner>();
        join = [joiner = m_joiner.get()](const JoinRequest& r, const std::function<void(double)>& progress,
                                         const std::atomic<bool>* cancel) {
            return joiner->join(r, progress, cancel);
        };
    }
    m_stopJoin.store(false);
    // The thread writes the result before it finishes; the job reads it in the finished() call after that.
    auto result = std::make_shared<JoinResult>();
    auto progress = [this](double seconds) {
        QMetaObject::invokeMethod(
            this, [this, seconds] { joinProgressed(seconds); }, Qt::QueuedConnection);
    };
    m_joinThread = QThread::create([join = std::move(join), request, progress, result, stop = &m_stopJoin] {
        *result = join(request, progress, stop);
    });
    m_joinThread->setParent(this);
    connect(m_joinThread, &QThread::finished, this, [this, result] { joinFinished(*result); });
    m_joinThread->start();
}

void SplitJob::joinProgressed(double seconds)
{
    if (m_joinThread == nullptr || m_splitState != Running)
        return;
    m_progress.takeTime(seconds);
    m_currentPosition = m_progress.currentPosition();
    m_totalPosition = m_progress.totalPosition();
    Q_EMIT progressChanged(m_currentPosition, m_totalPosition);
}

void SplitJob::joinFinished(const JoinResult& result)
{
    for (const QString& stream : result.leftOut) {
        const QString note =
            tr("The pieces' container cannot hold stream %1 of the source: it is left out.").arg(stream);
        if (!m_notes.contains(note))
            m_notes << note;
    }
    // The report shows the join's error as it shows an encoder's last lines.
    if (!result.error.isEmpty())
        m_tail.append(QByteArray(result.error.toUtf8() + '\n'));
    finishRun(result.error.isEmpty() ? 0 : 1, QProcess::NormalExit);
}

void SplitJob::encoderFinished(int exitCode, QProcess::ExitStatus status)
{
    readEncoderOutput();
    finishRun(exitCode, status);
}

void SplitJob::finishRun(int exitCode, QProcess::ExitStatus status)
{
    const bool ranWell = status == QProcess::NormalExit && exitCode == 0;
    if (ranWell && m_runs[m_runIndex].nextHead)
        m_madeHead = m_runs[m_runIndex].nextHead;
    if (m_splitState == Running && ranWell && m_runIndex + 1 < m_runs.size()) {
        releaseProcess();
        ++m_runIndex;
        startRun();
        return;
    }
    const PieceReport report =
        m_splitState == CancelRequested
            ? PieceReport{m_pieceNumber, m_pieceOutputPath, PieceReport::Result::Cancelled, {}, {}}
            : examinePiece(exitCode, status);
    releaseProcess();
    // The frames made again for this piece are of no further use.
    for (const PieceRun& run : std::as_const(m_runs)) {
        if (run.join && !run.join->headPath.isEmpty())
            QFile::remove(run.join->headPath);
        if (run.join && !run.join->tailPath.isEmpty())
            QFile::remove(run.join->tailPath);
    }
    m_currentPosition = 0;
    if (report.result == PieceReport::Result::Failed)
        m_failedPieces.append(report);
    // A cancel from a receiver is left to runNextPiece, which ends the job once.
    m_advancing = true;
    Q_EMIT pieceEnded(report);
    if (m_holds > 0) {
        m_waitingForRelease = true;
        return;
    }
    runNextPiece();
}

void SplitJob::encoderError(QProcess::ProcessError error)
{
    // A crash or a read error is followed by finished(), which examines the piece.
    if (error != QProcess::FailedToStart)
        return;
    releaseProcess();
    endJob({SplitJobEnd::Kind::StartFailed, {}, tr("Error. Please re-install %1").arg(m_programName), {}});
}

void SplitJob::KillEncoder()
{
    dropRunAhead();
    // A join stops at its next packet.
    if (m_joinThread != nullptr)
        m_stopJoin.store(true);
    if (m_process == nullptr || m_process->state() == QProcess::NotRunning)
        return;
    // FFmpeg answers terminate() by closing its output file properly; kill() waits in the grace timer.
    m_process->terminate();
    m_killTimer.start();
}

void SplitJob::releaseProcess()
{
    m_killTimer.stop();
    if (m_joinThread != nullptr) {
        m_joinThread->disconnect(this);
        // It has finished its work; wait until it has left its last lines too.
        m_joinThread->wait();
        m_joinThread->deleteLater();
        m_joinThread = nullptr;
    }
    if (m_process == nullptr)
        return;
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
}

void SplitJob::endJob(const SplitJobEnd& end)
{
    m_advancing = false;
    m_splitState = Idle;
    m_waitingForRelease = false;
    m_plan.reset();
    dropRunAhead();
    m_joiner.reset();
    m_madeHead.reset();
    m_workFolder.reset();
    Q_EMIT ended(end);
}

PieceReport SplitJob::examinePiece(int exitCode, QProcess::ExitStatus status) const
{
    PieceReport report{m_pieceNumber, m_pieceOutputPath, PieceReport::Result::Failed, {}, {}};
    const QFileInfo output(m_pieceOutputPath);
    if (status == QProcess::CrashExit)
        report.reason = tr("The encoder crashed.");
    else if (exitCode != 0)
        report.reason = tr("The encoder ended with exit code %1.").arg(exitCode);
    else if (!output.isFile())
        report.reason = tr("The encoder wrote no output file.");
    else if (output.size() == 0)
        report.reason = tr("The encoder wrote an empty output file.");
    // What a failed encoder wrote is of no use (often an empty file opened before it gave up); a file it never
    // touched is left alone. The modification time is kept in whole seconds on some file systems.
    if (!report.reason.isEmpty()) {
        if (output.isFile() && (output.size() == 0 || output.lastModified().secsTo(m_pieceStartedAt) < 1))
            QFile::remove(m_pieceOutputPath);
    } else if (m_options.verifyPiece && m_plan->timeline() != nullptr) {
        if (const std::optional<PieceFault> fault = m_options.verifyPiece(expectationFor(m_pieceSpan))) {
            report.reason = fault->reason;
            // An unusable piece is no use to anyone; one that is merely longer or shorter than planned may
            // still be, and a cancelled one is left for the user to look at.
            if (fault->unusable)
                QFile::remove(m_pieceOutputPath);
        } else {
            report.result = PieceReport::Result::Written;
        }
    } else {
        report.result = PieceReport::Result::Written;
    }
    if (report.result == PieceReport::Result::Failed)
        report.lastLines = m_tail.lastLines(kReportedLines);
    return report;
}

PieceExpectation SplitJob::expectationFor(const PieceSpan& span) const
{
    PieceExpectation expectation;
    expectation.outputPath = m_pieceOutputPath;
    expectation.plannedLength = span.length;
    // A piece may end a frame early or late: the encoder's last frame lasts as long as the profile's rate says.
    constexpr double kRounding = 0.001;
    constexpr double kSoundFrame = 0.1;
    expectation.tolerance = kSoundFrame + kRounding;
    const SourceTimeline* timeline = m_plan->timeline();
    if (timeline == nullptr)
        return expectation;
    const QStringList switches = splitWindowsCommandLine(m_switches);
    expectation.video = timeline->hasVideo && !switches.contains(QStringLiteral("-vn"));
    // Sound is asked for where the piece overlaps the source's sound by more than a sound frame or so.
    const double soundInPiece =
        std::min(span.start + span.length, timeline->soundEnd) - std::max(span.start, timeline->soundStart);
    expectation.audio = timeline->hasAudio && !switches.contains(QStringLiteral("-an")) && soundInPiece > kSoundFrame;
    if (expectation.video) {
        double frame = timeline->longestFrameGap().value_or(kSoundFrame);
        const qsizetype rate = switches.indexOf(QStringLiteral("-r"));
        if (rate >= 0 && rate + 1 < switches.size()) {
            const QStringList parts = switches[rate + 1].split(QLatin1Char('/'));
            const double value = parts[0].toDouble() / (parts.size() > 1 ? parts[1].toDouble() : 1.0);
            if (value > 0)
                frame = std::max(frame, 1.0 / value);
        }
        expectation.tolerance = frame + kRounding;
    }
    return expectation;
}
