#pragma once

#include "platform/appcontext.h"
#include "split/encoderprogress.h"
#include "split/outputtail.h"
#include "split/piecereport.h"
#include "split/pieceruns.h"
#include "split/splitjobend.h"
#include "split/splitjoboptions.h"
#include "split/splitplan.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>

class SplitJobHost;

// Runs the pieces of a plan one after another, each as one run of the encoder, or for a lossless profile as a
// join after the encoder's runs for the frames it makes again. Nothing blocks: the encoder's output, its end
// and the start of the next piece all come from QProcess signals; a join runs on a thread of its own and
// reports back through queued calls.
//
// Signals may be emitted from inside start() (a job with no piece, a refused overwrite) and from inside
// cancel(); a receiver must not delete the job from a slot (use deleteLater).
class SplitJob final : public QObject
{
    Q_OBJECT

public:
    // SplitState values.
    static constexpr int Idle = 0;
    static constexpr int Running = 1;
    static constexpr int CancelRequested = 2;

    // How long an encoder asked to end may take before it is killed.
    static constexpr int kKillGraceMs = 2000;
    // The largest piece of encoder output parsed at once.
    static constexpr qint64 kChunkBytes = 4095;

    SplitJob(const AppContext& context, SplitJobHost& host, QObject* parent = nullptr);
    // Kills an encoder that still runs, so that none outlives the job, and waits for a join to stop.
    ~SplitJob() override;

    // Starts the job in state Idle: SplitState becomes Running and the first piece begins.
    void start(const SplitPlan& plan, const QString& switches, const SplitJobOptions& options = {});
    // The user's cancel: SplitState becomes CancelRequested and the encoder is asked to end at once.
    // ended(Cancelled) follows when it has ended.
    void cancel();

    // Holds the job while the user is asked whether to cancel it: the running piece goes on, but no next
    // piece starts and the job does not end until every hold is released. Holds nest.
    void hold();
    void release();

    int SplitState() const { return m_splitState; }
    // The bars' positions (0 to 100) as the last chunk left them; the current one is 0 between pieces.
    int currentPosition() const { return m_currentPosition; }
    int totalPosition() const { return m_totalPosition; }
    // The command line of the run that runs or ran last.
    const QString& encoderCommand() const { return m_encoderCommand; }

    // The grace timer's handler: kills an encoder that did not end when asked.
    void killTimerTimeout();

Q_SIGNALS:
    // Piece n begins; the label is "Splitting: <source file name>" or "Splitting: Section n".
    void pieceStarted(int number, const QString& processingLabel);
    // After every chunk of the encoder's output.
    void progressChanged(int currentPosition, int totalPosition);
    // Piece n has ended, or was skipped; the current bar goes back to 0.
    void pieceEnded(const PieceReport& report);
    // The job is over and SplitState is Idle again.
    void ended(const SplitJobEnd& end);

private:
    void runNextPiece();
    void startRun();
    void startRunAhead(int n, SplitMode mode);
    // An encoder process for the run, not started; adopting it makes it the job's running encoder.
    QProcess* newEncoderProcess(const PieceRun& run);
    void adoptEncoderProcess(QProcess* process);
    void dropRunAhead();
    void startJoin(const JoinRequest& request);
    void joinProgressed(double seconds);
    void joinFinished(const JoinResult& result);
    void finishRun(int exitCode, QProcess::ExitStatus status);
    QString pieceOutputExt() const;
    void readEncoderOutput();
    void encoderFinished(int exitCode, QProcess::ExitStatus status);
    void encoderError(QProcess::ProcessError error);
    void KillEncoder();
    void releaseProcess();
    void endJob(const SplitJobEnd& end);
    PieceReport examinePiece(int exitCode, QProcess::ExitStatus status) const;
    PieceExpectation expectationFor(const PieceSpan& span) const;

    SplitJobHost& m_host;
    QString m_encoderPath;
    QString m_programName;

    int m_splitState = Idle;
    std::optional<SplitPlan> m_plan;
    QString m_switches;
    SplitJobOptions m_options;
    int m_nextPiece = 1;
    bool m_advancing = false; // inside runNextPiece, which notices a cancel itself
    QList<PieceReport> m_failedPieces;
    QStringList m_notes;
    int m_holds = 0;
    bool m_waitingForRelease = false; // a piece ended while held

    QProcess* m_process = nullptr;
    QThread* m_joinThread = nullptr;
    // The next piece's first encoder run, started while this piece runs so that a second core works too.
    struct RunAhead
    {
        QStringList arguments;
        QProcess* process = nullptr;
        bool finished = false;
        bool failedToStart = false;
        int exitCode = 0;
        QProcess::ExitStatus status = QProcess::NormalExit;
    };
    std::optional<RunAhead> m_ahead;
    std::atomic<bool> m_stopJoin{false};
    std::unique_ptr<PieceJoiner> m_joiner; // keeps the source open from one piece to the next
    QTimer m_killTimer;
    int m_pieceNumber = 0;
    QString m_pieceOutputPath;
    QDateTime m_pieceStartedAt;
    PieceSpan m_pieceSpan;
    QList<PieceRun> m_runs;
    qsizetype m_runIndex = 0;
    std::unique_ptr<QTemporaryDir> m_workFolder; // the frames a smart cut makes again, for the whole job
    std::optional<MadeHead> m_madeHead;          // the next piece's head, made with this piece's tail
    QString m_encoderCommand;
    EncoderProgress m_progress;
    OutputTail m_tail;
    int m_currentPosition = 0;
    int m_totalPosition = 0;
};
