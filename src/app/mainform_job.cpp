/*
 * Runs the split job from the main window. connectJob makes the SplitJob with this window as its
 * host, routes the job's signals to the progress bars and labels, and sets a one-second timer for
 * the process clock. Start and Cancel are labels drawn as picture buttons. Their look is kept in a
 * "tag" property and redrawn by the event filter. imgStartClick builds the chosen profile's
 * switches, and RunSplitJob turns the window's fields into a SplitPlan or shows the refusal.
 * EnterRunningState and ReturnToIdle switch the controls between job and idle, and jobEnded and
 * completeJob report the outcome, closing the window afterwards when a close was confirmed
 * mid-job.
 */
#include "app/mainform.h"
#include "completion/countdownform.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "prefs/preferences.h"
#include "probe/sourceprobe.h"
#include "profiles/opsettingform.h"
#include "profiles/profilefile.h"
#include "profiles/profilemodel.h"
#include "profiles/profilepath.h"
#include "profiles/profileswitches.h"
#include "split/piecereport.h"
#include "split/splitinputs.h"
#include "split/splitjob.h"
#include "split/splitjobend.h"
#include "split/splitjoboptions.h"
#include "split/splitplan.h"
#include "ui_mainform.h"

#include <QCloseEvent>
#include <QMouseEvent>

namespace {

// Looks of the Start and Cancel pictures, kept in their "tag".
constexpr int kNormal = 0;
// Each look's value is also its offset from the picture's base index.
constexpr int kHover = 1;
constexpr int kPressed = 2;

// Base indexes into m_iglStart; e.g. Cancel pressed is 3 + 2 = 5.
constexpr int kStartPicture = 0;
constexpr int kCancelPicture = 3;

int tagOf(const QWidget* picture)
{
    // A picture never drawn has no tag, which reads as 0, the normal look.
    return picture->property("tag").toInt();
}

// Asks a question while the job waits: no next piece and no completion until it is answered.
bool askHoldingJob(SplitJob& job, QWidget* owner, const QString& caption, const QString& text)
{
    job.hold();
    const bool yes = Dialogs::instance().ask(owner, caption, text);
    if (yes)
        job.cancel();
    // Release follows either answer, so after a No the job goes on from where it waited.
    job.release();
    return yes;
}

} // namespace

void TMainForm::connectJob()
{
    // The cast picks the private SplitJobHost base, through which the job reads the mode,
    // extension and overwrite answers.
    m_job = std::make_unique<SplitJob>(m_context, static_cast<SplitJobHost&>(*this));
    connect(m_job.get(), &SplitJob::pieceStarted, this, &TMainForm::jobPieceStarted);
    connect(m_job.get(), &SplitJob::progressChanged, this, &TMainForm::jobProgressChanged);
    // The current piece's bar drops back to zero between pieces.
    connect(m_job.get(), &SplitJob::pieceEnded, this, [this] { m_ui->pgbCurrent->setValue(0); });
    connect(m_job.get(), &SplitJob::ended, this, &TMainForm::jobEnded);

    m_tmrProcess.setObjectName(QStringLiteral("tmrProcess"));
    m_tmrProcess.setInterval(1000);
    connect(&m_tmrProcess, &QTimer::timeout, this, &TMainForm::tmrProcessTimer);

    // Mouse tracking makes moves arrive with no button held, which the hover look needs.
    for (QWidget* picture : {static_cast<QWidget*>(m_ui->imgStart), static_cast<QWidget*>(m_ui->imgCancel)}) {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
    // Moving over the surroundings brings both pictures back to normal.
    for (QWidget* surrounding :
         {m_ui->panLeft, m_ui->panRight, m_ui->panProgress, static_cast<QWidget*>(m_ui->Image4)}) {
        // Tracking the surroundings lets a move off a picture onto them reset its look.
        surrounding->setMouseTracking(true);
        surrounding->installEventFilter(this);
    }
}

int TMainForm::SplitState() const
{
    return m_job->SplitState();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Events other than mouse move, press and release pass on untouched.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);

    if (watched == m_ui->imgStart || watched == m_ui->imgCancel) {
        // A window that disables this one leaves the pictures without effect: the event filter sees the
        // mouse events a disabled widget would otherwise ignore.
        if (!isEnabled())
            return true;
        auto* picture = static_cast<QLabel*>(watched);
        const int base = picture == m_ui->imgStart ? kStartPicture : kCancelPicture;
        if (type == QEvent::MouseMove) {
            // Only a normal picture turns to hover on a move, so a pressed one stays pressed while
            // the mouse moves over it.
            if (tagOf(picture) == kNormal)
                drawPicture(picture, kHover, base + kHover);
        } else if (type == QEvent::MouseButtonPress) {
            drawPicture(picture, kPressed, base + kPressed);
        } else {
            // Like a push button, the click counts only for a left-button release inside the
            // picture's own rectangle.
            drawPicture(picture, kHover, base + kHover);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && picture->rect().contains(mouse->position().toPoint())) {
                if (picture == m_ui->imgStart)
                    imgStartClick();
                else
                    imgCancelClick();
            }
        }
        // Every mouse event on a picture is consumed here.
        return true;
    }
    // Moves over the surroundings reset both pictures, then go on to the base filter.
    if (type == QEvent::MouseMove)
        ResetImageButtons();
    return QWidget::eventFilter(watched, event);
}

void TMainForm::drawPicture(QLabel* picture, int tag, int index)
{
    picture->setProperty("tag", tag);
    // at() throws for an index outside 0-5.
    picture->setPixmap(m_iglStart.at(static_cast<std::size_t>(index)));
}

void TMainForm::ResetImageButtons()
{
    // Redraws only a picture not already normal, so moves over the surroundings do not reset the
    // pixmap each time.
    if (tagOf(m_ui->imgStart) != kNormal)
        drawPicture(m_ui->imgStart, kNormal, kStartPicture + kNormal);
    if (tagOf(m_ui->imgCancel) != kNormal)
        drawPicture(m_ui->imgCancel, kNormal, kCancelPicture + kNormal);
}

void TMainForm::imgStartClick()
{
    const QString chosenProfile = profilePath(m_context, m_ui->cmbProfile->currentText());
    QString switches;
    try {
        // With no editor attached, the switches stay empty and the output extension keeps its
        // earlier value.
        if (m_opSettingForm) {
            // One profile per job: the editor's choices, saved or not, count only while it shows this profile;
            // otherwise the profile's saved choices do. Switches and extension come from the same profile.
            if (m_opSettingForm->model().loadedPath() == chosenProfile) {
                m_opSettingForm->BuildProfileSwitches(chosenProfile, switches);
                m_jobOutputExt = m_opSettingForm->OutputExt();
            } else {
                ProfileModel saved;
                saved.LoadProfile(chosenProfile);
                BuildProfileSwitches(chosenProfile, saved, switches);
                m_jobOutputExt = saved.OutputExt();
            }
        }
    } catch (const BrindlecutError& error) {
        // A profile that cannot be read or built shows its error, and no job starts.
        Dialogs::instance().error(this, error.text());
        return;
    }
    RunSplitJob(chosenProfile, switches);
}

void TMainForm::RunSplitJob(const QString& profilePath, const QString& switches)
{
    SplitInputs inputs;
    inputs.sourcePath = m_ui->edtSource->text();
    inputs.startText = m_ui->edtStart->text();
    inputs.endText = m_ui->edtEnd->text();
    inputs.mode = currentMode();
    inputs.sectionText = m_ui->edtSectionQty->text();
    inputs.pieceLengthText = m_ui->edtPieceLength->text();
    inputs.profilePath = profilePath;
    // The cut rule is read from the profile file itself.
    inputs.cut = cutRuleFromText(ProfileFile(profilePath).cutText());
    inputs.outputDir = m_ui->edtOutputDir->text();
    // The file's own length, read as brindlecut-split reads it, so Start needs no word from the preview. Where
    // the file states none the preview's length stands in, so nothing accepted before is refused now.
    const std::optional<SourceProbe> probed = m_sourceProbe.result(inputs.sourcePath);
    const std::optional<std::int64_t> probedMs = probed ? probed->jobDurationMs() : std::nullopt;
    // Example: a probe that states no length leaves probedMs empty, and a preview length of 90000
    // ms becomes durationMs.
    inputs.durationMs = probedMs.value_or(m_filterGraph->duration());
    if (probed)
        inputs.timeline = probed->timeline;

    std::variant<SplitPlan, SplitRefusal> made = SplitPlan::make(inputs);
    if (const auto* refusal = std::get_if<SplitRefusal>(&made)) {
        Dialogs::instance().inform(this, refusal->caption, refusal->text);
        // The refusal names a control by object name; an empty name or no matching child leaves
        // the focus where it was.
        if (!refusal->focus.isEmpty())
            if (auto* control = findChild<QWidget*>(refusal->focus))
                control->setFocus();
        return;
    }
    // The window takes its running look before start, so it is ready for any signal the job sends.
    EnterRunningState();
    SplitJobOptions options;
    // Fast seek, like the other preferences the job reads, counts only once the Settings window is
    // attached; otherwise it is off.
    options.fastSeek = m_settingForm && preferences().current().fastSeek;
    options.verifyPiece = checkWrittenPiece;
    m_job->start(std::get<SplitPlan>(made), switches, options);
}

void TMainForm::EnterRunningState()
{
    m_filterGraph->stop();
    // The elapsed time counts from this job.
    m_processClock.reset();
    m_tmrPreview->start();
    m_tmrProcess.start();
    for (QWidget* control : previewAndRangeControls())
        control->setEnabled(false);
    for (QWidget* control : choicesBelowProgressPanel())
        control->hide();
    m_ui->imgStart->hide();
    m_ui->imgCancel->show();
    m_ui->sbtnOpen->setEnabled(false);
    m_ui->sbtnSettings->setEnabled(false);
    m_ui->pgbCurrent->setValue(0);
    m_ui->pgbTotal->setValue(0);
    m_ui->labCurProgress->setText(QStringLiteral("0%"));
    m_ui->labTotalProgress->setText(QStringLiteral("0%"));
    m_ui->labElapsed->clear();
    m_ui->labRemaining->clear();
    m_ui->panProgress->show();
    // Raising puts the panel above the choices it covers.
    m_ui->panProgress->raise();
}

void TMainForm::ReturnToIdle()
{
    m_tmrPreview->stop();
    m_tmrProcess.stop();
    for (QWidget* control : previewAndRangeControls())
        control->setEnabled(true);
    for (QWidget* control : choicesBelowProgressPanel())
        control->show();
    m_ui->imgStart->show();
    m_ui->imgCancel->hide();
    m_ui->sbtnOpen->setEnabled(true);
    m_ui->sbtnSettings->setEnabled(true);
    m_ui->panProgress->hide();
}

QList<QWidget*> TMainForm::previewAndRangeControls() const
{
    return {m_ui->tkbProgress,  m_ui->sbtnPlayPreview, m_ui->sbtnPausePreview, m_ui->sbtnStopPreview,
            m_ui->sbtnSelStart, m_ui->sbtnSelEnd,      m_ui->sbtnErase};
}

QList<QWidget*> TMainForm::choicesBelowProgressPanel() const
{
    // The job reads the choice for every piece, so none may change while it runs.
    return {m_ui->rdbEvery, m_ui->edtPieceLength, m_ui->labPieceSeconds};
}

void TMainForm::imgCancelClick()
{
    // Only a running job is asked about; once a cancel is requested (state 2), nothing more is
    // asked.
    if (SplitState() != SplitJob::Running)
        return;
    askHoldingJob(*m_job, this, tr("Query"), tr("Do you want to cancel the splitting?"));
}

// Asks before a close ends a running job; false keeps the window open. Yes stops the encoder as Cancel does
// and keeps the window until it has ended, so the piece it wrote is as readable as after Cancel; the window
// then closes by itself.
bool TMainForm::FormCloseQuery()
{
    // Once a close is waiting on the job, each further close keeps the window open until the job
    // is idle.
    if (m_closeWhenJobEnds)
        return SplitState() == SplitJob::Idle;
    if (SplitState() != SplitJob::Running)
        return true;
    // Set before the question, so any end of the job reported from then on takes jobEnded's
    // closing path; a No clears it.
    m_closeWhenJobEnds = true;
    if (!askHoldingJob(*m_job, this, tr("Exit Query"), tr("Do you want to cancel the splitting and exit?"))) {
        m_closeWhenJobEnds = false;
        return false;
    }
    // After a Yes the encoder may still be stopping, so this usually returns false and the window
    // waits for jobEnded to close it.
    return SplitState() == SplitJob::Idle;
}

void TMainForm::tmrProcessTimer()
{
    // The clock gets the total bar's value each second, and both texts are read from it after the
    // tick.
    m_processClock.tick(m_ui->pgbTotal->value());
    m_ui->labElapsed->setText(m_processClock.elapsedText());
    m_ui->labRemaining->setText(m_processClock.remainingText());
}

void TMainForm::jobPieceStarted(int, const QString& processingLabel)
{
    m_ui->labProcessing->setText(processingLabel);
}

void TMainForm::jobProgressChanged(int currentPosition, int totalPosition)
{
    m_ui->pgbCurrent->setValue(currentPosition);
    m_ui->pgbTotal->setValue(totalPosition);
    // E.g. 42 shows as "42%".
    m_ui->labCurProgress->setText(QString::number(currentPosition) + QLatin1Char('%'));
    m_ui->labTotalProgress->setText(QString::number(totalPosition) + QLatin1Char('%'));
}

void TMainForm::jobEnded(const SplitJobEnd& end)
{
    if (m_closeWhenJobEnds) {
        ReturnToIdle();
        // Queued, so the close runs after this signal's handling returns, and only if the window
        // is still shown.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible())
                    close();
            },
            Qt::QueuedConnection);
        return;
    }
    switch (end.kind) {
    case SplitJobEnd::Kind::Cancelled:
    case SplitJobEnd::Kind::Stopped:
        ReturnToIdle();
        return;
    case SplitJobEnd::Kind::StartFailed:
        // A job that could not start shows its message, then goes back to idle.
        Dialogs::instance().plain(this, end.message);
        ReturnToIdle();
        return;
    case SplitJobEnd::Kind::Completed:
        completeJob(end);
        return;
    }
}

void TMainForm::completeJob(const SplitJobEnd& end)
{
    // The timers stop first because the countdown branch returns without ReturnToIdle; the
    // controls keep their running state while the countdown window takes over.
    m_tmrPreview->stop();
    m_tmrProcess.stop();
    // Boundaries moved to keyframes, streams left out: said with the outcome.
    const QString notes = end.notes.isEmpty() ? QString() : QStringLiteral("\n\n") + end.notes.join(QLatin1Char('\n'));
    // A failed piece is reported in place of the success, and no countdown follows.
    if (!end.failedPieces.isEmpty()) {
        Dialogs::instance().error(this, tr("Splitting failed"), describeFailedPieces(end.failedPieces) + notes);
        ReturnToIdle();
        return;
    }
    const Preferences& inForce = preferences().current();
    if (m_settingForm && m_countDownForm && (inForce.autoTurnOff || inForce.autoExit)) {
        // Power-off wins when both automatic choices are set.
        m_countDownForm->startCountdown(inForce.autoTurnOff ? CountdownMode::PowerOff : CountdownMode::Exit);
        return;
    }
    Dialogs::instance().inform(this, tr("Completed"), tr("Splitting is completed successfully.") + notes);
    // The output folder opens only with the Settings window attached and its preference set.
    if (m_settingForm && inForce.autoOpenDir)
        Shell::instance().open(m_ui->edtOutputDir->text());
    ReturnToIdle();
}

SplitMode TMainForm::currentMode() const
{
    // With neither of the other two buttons checked, equal sections is the mode.
    if (m_ui->rdbStartEnd->isChecked())
        return SplitMode::OneClip;
    return m_ui->rdbEvery->isChecked() ? SplitMode::PiecesOfLength : SplitMode::EqualSections;
}

QString TMainForm::outputExt() const
{
    // The extension of the profile that imgStartClick chose for this job.
    return m_jobOutputExt;
}

bool TMainForm::overwriteWithoutAsking() const
{
    return m_settingForm && preferences().current().overwrite;
}

bool TMainForm::confirmOverwrite(const QString&)
{
    // The path is not used; each overwrite asks the same question.
    return Dialogs::instance().ask(this, overwriteCaption(), overwriteQuestion());
}
