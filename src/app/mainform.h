#pragma once

#include "platform/appcontext.h"
#include "preview/framenavigator.h"
#include "preview/mediagraph.h"
#include "probe/sourceprobe.h"
#include "split/processclock.h"
#include "split/splitjob.h"
#include "split/splitjobhost.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace Ui {
class TMainForm;
}
class TSettingForm;
class TCountDownForm;
class QLabel;
struct SplitJobEnd;
struct MainWindowControls;
class PreferenceStore;

// The program's one window of work.
class TMainForm final : public QWidget, private SplitJobHost
{
    Q_OBJECT

public:
    // `appDir` is the program's folder; `arguments` are the command-line arguments after the program name;
    // `media` makes the preview's media over the video window.
    TMainForm(const QString& appDir, const QStringList& arguments,
              const PreviewMediaFactory& media = &MediaGraph::create, QWidget* parent = nullptr);
    ~TMainForm() override;

    const AppContext& context() const { return m_context; }
    // The preferences: those in force, which the Settings window edits, and their file.
    PreferenceStore& preferences() const { return *m_preferences; }
    const QString& helpFile() const { return m_helpFile; }
    // The open dialog's filter in the "description|patterns|..." form.
    const QString& openDialogFilter() const { return m_openDialogFilter; }
    bool sourceLoaded() const { return m_sourceLoaded; }

    // Picture k of the Start and Cancel image list: 0-2 Start normal, hover, pressed; 3-5 Cancel.
    const QPixmap& startPicture(int index) const { return m_iglStart.at(static_cast<std::size_t>(index)); }

    // The About window that the toolbar's "About" button shows; it is created after this window.
    void setAboutForm(QWidget* aboutForm) { m_aboutForm = aboutForm; }

private:
    // Start-up and chrome
    void FormCreate(const QString& appDir);
    void fillProfileList();
    void sbtnHelpClick();

    // About window
    void sbtnAboutClick();

    // Output profiles
public:
    // The names of the profile list, in its order.
    QStringList profileNames() const;
    // The profile editor, which this window keeps loaded with the profile of its own list; attached once at
    // start-up, which also connects the list and the "Detail" button.
    void attachProfileEditor(class TopSettingForm* editor);
    class TopSettingForm* profileEditor() const { return m_opSettingForm; }

private:
    void cmbProfileChange();
    void BitBtn1Click();
    // The editor's Save As listed a profile, which it now shows: this list shows it too.
    void profileSavedAs(const QString& name);
    // The editor deleted a profile: this list keeps its choice where it can, else takes the neighbour.
    void profileDeleted();
    // FormShow: the first showing loads the chosen profile into the editor.
    void showEvent(QShowEvent* event) override;

    // Preferences
public:
    // The Settings window, created after this one: the Settings button shows it and the close saves through it.
    void attachSettingForm(TSettingForm* settingForm);
    // The controls of this window that the Settings window selects, fills and copies to.
    MainWindowControls preferenceControls() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Coming back enabled, the window may find the time form changed in the Settings window.
    void changeEvent(QEvent* event) override;

private:
    void connectPreferences();
    void sbtnSettingsClick();
    void bbtnBrowseClick();
    void FormClose();

    // Preview, range marking and source intake
public:
    const PreviewMedia& filterGraph() const { return *m_filterGraph; }
    // The preview timer's tick; tmrPreview runs it once a second while a job runs.
    void tmrPreviewTimer();

private:
    void connectPreview(const PreviewMediaFactory& media);
    void takeSourceAtStartup();
    void LoadSource(const QString& path);
    void showDurationLabels();
    void sbtnOpenClick();
    void sbtnPlayPreviewClick();
    void sbtnPausePreviewClick();
    void sbtnStopPreviewClick();
    void tkbProgressTimer();
    void sbtnSelStartClick();
    void sbtnSelEndClick();
    void sbtnEraseClick();
    void edtStartExit();
    void edtEndExit();
    void SetRangeStart(double seconds);
    void SetRangeEnd(double seconds);
    void edtSectionQtyClick();
    // The marker of the start or end that lies at `seconds` on the bar.
    void placeStartMarker(double seconds);
    void placeEndMarker(double seconds);
    void staggerEndMarker();
    void showRangeLength(double lengthSeconds);

    // Times to the millisecond, on the frames of the source
    bool preciseTimes() const;
    // The loaded source's frames, from the background reading (waiting for its end the first time); none for a
    // file libavformat cannot read.
    const FrameNavigator& frames();
    QString timeText(double seconds) const;
    void markStart(double seconds);
    void markEnd(double seconds);
    void showPreciseRangeLength();
    // Puts the position label where its time form fits: the form's place right of the bar for whole seconds, the
    // toolbar for times to the millisecond. Rewrites its text in the new form when the form changes.
    void placePositionLabel();
    void connectKeys();
    // The keys act on a loaded source while the window takes input and no text field has the focus.
    bool keysActive() const;
    void playOrPause();
    // Shows the frame at `seconds`, held to the source, and moves the bar and the position label there.
    void goToTime(double seconds);
    // Pauses and shows the frame at a mark's time code; nothing when the text is no time.
    void goToMark(const QString& timeCode);
    void stepFrame(bool forward);
    void stepSecond(bool forward);
    void stepKeyframe(bool forward);
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The split job
public:
    // 0 idle, 1 running, 2 cancel requested.
    int SplitState() const;
    // The countdown window that a finished job hands over to; created after this window.
    void setCountDownForm(TCountDownForm* countDownForm) { m_countDownForm = countDownForm; }
    void EnterRunningState();
    void ReturnToIdle();
    // The process clock's tick, once a second while a job runs.
    void tmrProcessTimer();
    const SplitJob& job() const { return *m_job; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectJob();
    void imgStartClick();
    void imgCancelClick();
    void RunSplitJob(const QString& profilePath, const QString& switches);
    bool FormCloseQuery();
    void drawPicture(QLabel* picture, int tag, int index);
    void ResetImageButtons();
    QList<QWidget*> previewAndRangeControls() const;
    // The choice of pieces that the progress panel leaves uncovered; hidden while a job runs.
    QList<QWidget*> choicesBelowProgressPanel() const;
    void jobPieceStarted(int number, const QString& processingLabel);
    void jobProgressChanged(int currentPosition, int totalPosition);
    void jobEnded(const SplitJobEnd& end);
    void completeJob(const SplitJobEnd& end);
    // What the running job reads from this window.
    SplitMode currentMode() const override;
    QString outputExt() const override;
    bool overwriteWithoutAsking() const override;
    bool confirmOverwrite(const QString& outputPath) override;

    std::unique_ptr<Ui::TMainForm> m_ui;
    AppContext m_context;
    std::unique_ptr<PreferenceStore> m_preferences;
    QStringList m_arguments;
    QString m_helpFile;
    QString m_openDialogFilter;
    bool m_sourceLoaded = false;
    // The loaded source's frames, read while the user marks the range.
    BackgroundProbe m_sourceProbe;
    std::array<QPixmap, 6> m_iglStart;

    // About window
    QWidget* m_aboutForm = nullptr;

    // Output profiles
    class TopSettingForm* m_opSettingForm = nullptr;
    bool m_shown = false;
    bool m_profileJustLoaded = false; // by a change of the selection, which the user's activation follows

    // Preferences
    TSettingForm* m_settingForm = nullptr;

    // Preview, range marking and source intake
    std::unique_ptr<PreviewMedia> m_filterGraph;
    QTimer* m_tmrPreview = nullptr;
    QString m_loadedSource;
    std::optional<FrameNavigator> m_frames;
    // Whether the position label is placed for times to the millisecond; none before its first placing.
    std::optional<bool> m_positionPrecise;
    QRect m_formPositionGeometry; // the position label's place in the form
    // The marked times to the millisecond, held to the source's length.
    double m_markedStart = 0;
    double m_markedEnd = 0;

    // The split job
    std::unique_ptr<SplitJob> m_job;
    QTimer m_tmrProcess;
    ProcessClock m_processClock;
    TCountDownForm* m_countDownForm = nullptr;
    QString m_jobOutputExt;          // of the profile the running job uses
    bool m_closeWhenJobEnds = false; // a close was confirmed while the job ran
};
