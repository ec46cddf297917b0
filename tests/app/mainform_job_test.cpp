/*
 * Drives whole split jobs through the main window's controls and checks what reaches a fake
 * encoder, the message boxes, the shell, the preview and the power control. In SetUp, JobTest
 * builds the program windows over a temporary program folder. It then waits for the fake preview
 * to report the source's length and fills in a range from 2 to 8 seconds. Each test then changes
 * controls, presses the Start or Cancel picture, and waits for SplitState to fall back to 0. The
 * fakes record the boxes, answer questions from a prepared list, and count the encoder's runs with
 * their arguments, so the tests read their results from the fakes.
 */
#include "about/aboutform.h"
#include "app/mainform.h"
#include "app/programwindows.h"
#include "completion/countdownform.h"
#include "platform/inifile.h"
#include "prefs/settingform.h"
#include "profiles/opsettingform.h"
#include "profiles/profilemodel.h"
#include "profiles/sizeform.h"
#include "split/splitjob.h"
#include "support/currentfolder.h"
#include "support/fakedialogs.h"
#include "support/fakeencoder.h"
#include "support/fakemedia.h"
#include "support/fakepowercontrol.h"
#include "support/fakeshell.h"
#include "support/tempprogramdir.h"
#include "support/testmedia.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Milliseconds any one wait for the program or the encoder may take before the test fails.
constexpr int kTimeout = 20000;

// The whole program over a temporary program folder with the shipped profiles, a source given on the command
// line that the fake media reads as 20 seconds long, and a fake encoder that writes its output and prints
// progress.
class JobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program.copyShippedProfiles();
        // Auto Exit and Auto Turn Off start off, so the countdown appears only in the tests that
        // tick chkExit or chkTurnoff.
        program.writeFile("Preferences.ini", "[Main]\nOverwrite=0\nAptotic=1\nAuto Open Dir=1\nAuto Exit=0\n"
                                             "Auto Turn Off=0\nProfile=4\n");
        program.makeFolder("out");
        // The encoder is fake: the source need only exist.
        program.writeFile("in/clip.mp4", "not a video");
        source = program.path("in/clip.mp4");
        // The fake preview reports 20000 ms for this file, which the window shows as 00:00:20 and
        // which makes a start of 00:00:21 too late.
        media.lengths.insert(source, 20000);
        // Each run prints one progress line and writes the output file it was given, so every
        // piece ends at once and successfully.
        encoder.write("echo \"frame= 1 time=00:00:01.00 bitrate=1\"; echo data > \"$output\"");

        // The source is handed over as on the command line, so the window opens it and starts its
        // preview as soon as it is built.
        windows = std::make_unique<ProgramWindows>(program.appDir(), QStringList{source}, media.factory());
        main().show();
        // The length label fills in only once the preview has reported the length, so the tests
        // wait for it before setting the range.
        ASSERT_TRUE(QTest::qWaitFor([&] { return label("labRight")->text() == "00:00:20"; }, kTimeout));
        edit("edtOutputDir")->setText(program.path("out"));
        edit("edtStart")->setText("00:00:02");
        // Start 2 s and end 8 s give a 6-second range, which every test's piece starts and lengths
        // are derived from.
        edit("edtEnd")->setText("00:00:08");
    }

    TMainForm& main() { return windows->mainForm(); }
    // ASSERT cannot be used in a function that returns a value, so a missing control is reported
    // by name with EXPECT and the null goes back to the caller.
    template <typename Control> Control* control(const char* name)
    {
        auto* found = main().findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLabel* label(const char* name) { return control<QLabel>(name); }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    QCheckBox* setting(const char* name) { return windows->settingForm().findChild<QCheckBox*>(name); }

    void pressStart() { QTest::mouseClick(label("imgStart"), Qt::LeftButton); }
    void pressCancel() { QTest::mouseClick(label("imgCancel"), Qt::LeftButton); }
    bool waitForIdle()
    {
        // As the tests read it, SplitState is 0 when idle and 1 while a job runs; the wait fails
        // after kTimeout.
        return QTest::qWaitFor([&] { return main().SplitState() == 0; }, kTimeout);
    }
    bool waitForEncoderRun(int run)
    {
        // Run numbers count from 1 over the fixture's life, and a pid above 0 means that run's
        // process has started.
        return QTest::qWaitFor([&] { return encoder.pid(run) > 0; }, kTimeout);
    }

    // The window's idle look: Start shown, Cancel and the progress panel hidden, the buttons enabled.
    void expectIdleLook()
    {
        EXPECT_FALSE(label("imgStart")->isHidden());
        EXPECT_TRUE(label("imgCancel")->isHidden());
        EXPECT_TRUE(control<QWidget>("panProgress")->isHidden());
        for (const char* name : {"sbtnOpen", "sbtnSettings", "sbtnPlayPreview", "sbtnSelStart", "sbtnErase"})
            EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
        for (const char* name : kChoices)
            EXPECT_TRUE(reachable(name)) << name;
        EXPECT_TRUE(main().isEnabled());
    }

    // The choice of pieces, which the job reads for every piece.
    static constexpr const char* kChoices[] = {"rdbStartEnd", "rdbEqual", "edtSectionQty", "rdbEvery",
                                               "edtPieceLength"};

    // Whether a click at the middle of the control reaches it, rather than something over it or nothing.
    bool reachable(const char* name)
    {
        QWidget* control = this->control<QWidget>(name);
        // childAt answers with the topmost widget at that point, so for a control lying under the
        // progress panel it yields the panel instead.
        const QWidget* at = main().childAt(control->mapTo(&main(), control->rect().center()));
        // A hit on a child of the control still counts as reaching it.
        return at == control || control->isAncestorOf(at);
    }

    std::vector<QString> captions() const
    {
        // Captions in the order the boxes appeared, so a whole sequence of boxes is compared in
        // one check.
        std::vector<QString> result;
        for (const auto& box : dialogs.boxes)
            result.push_back(box.caption);
        return result;
    }

    FakeDialogs dialogs;
    FakeShell shell;
    FakePowerControl power;
    TempProgramDir program;
    // Members are built in declaration order, so program exists before the encoder that writes its
    // script into it.
    FakeEncoder encoder{program};
    FakeMediaFactory media;
    QString source;
    // Declared last, so it is destroyed first, while the fakes are still alive.
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace

TEST_F(JobTest, RefusalShowsItsBoxAndStartsNothing)
{
    // An end of 00:00:00 lies before the 2-second start, so Start must refuse with one Inform box
    // and leave the encoder unused.
    edit("edtEnd")->setText("00:00:00");
    pressStart();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Inform);
    EXPECT_EQ(dialogs.boxes[0].caption, "Invalid End Time");
    EXPECT_EQ(dialogs.boxes[0].text, "Please varify the End Time you selected.");
    EXPECT_EQ(main().SplitState(), 0);
    EXPECT_EQ(encoder.runs(), 0);
    expectIdleLook();
}

TEST_F(JobTest, EqualSectionsRunInTheRunningLookAndEndWithTheSuccessMessage)
{
    // Two equal sections of the 6-second range give two 3-second pieces, one from 2 s and one from
    // 5 s.
    control<QRadioButton>("rdbEqual")->setChecked(true);
    edit("edtSectionQty")->setText("2");
    pressStart();

    // The running look, at once.
    EXPECT_EQ(main().SplitState(), 1);
    EXPECT_TRUE(label("imgStart")->isHidden());
    EXPECT_FALSE(label("imgCancel")->isHidden());
    EXPECT_FALSE(control<QWidget>("panProgress")->isHidden());
    // At 289 pixels tall the panel stops above the Cancel picture, which begins at 291 in the
    // right panel, so Cancel stays clickable while the choices are covered.
    EXPECT_EQ(control<QWidget>("panProgress")->height(), 289);
    for (const char* name : {"sbtnOpen", "sbtnSettings", "tkbProgress", "sbtnPlayPreview", "sbtnSelEnd"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    for (const char* name : kChoices)
        EXPECT_FALSE(reachable(name)) << name;
    // About stays usable during a job, unlike the other toolbar buttons.
    EXPECT_TRUE(control<QWidget>("sbtnAbout")->isEnabled());
    EXPECT_EQ(label("labProcessing")->text(), "Splitting: Section 1");
    // One tick of the process timer moves the elapsed time on by one second.
    main().tmrProcessTimer();
    EXPECT_EQ(label("labElapsed")->text(), "00:00:01");

    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(encoder.runs(), 2);
    const QString out = program.path("out/clip_Clip");
    // The arguments begin with -y and the input, then the piece's start and length in seconds,
    // written without trailing zeros.
    EXPECT_EQ(encoder.arguments(1).mid(0, 7), QStringList({"-y", "-i", source, "-ss", "2", "-t", "3"}));
    EXPECT_EQ(encoder.arguments(2).mid(0, 7), QStringList({"-y", "-i", source, "-ss", "5", "-t", "3"}));
    // The profile's switches follow, then the output, named after the profile last loaded.
    EXPECT_TRUE(encoder.arguments(1).contains("libx264"));
    EXPECT_EQ(encoder.arguments(2).last(), out + "2.mp4");
    EXPECT_EQ(label("labTotalProgress")->text(), "66%");

    ASSERT_EQ(captions(), std::vector<QString>({"Completed"}));
    EXPECT_EQ(dialogs.boxes[0].text, "Splitting is completed successfully.");
    // A successful job opens the output folder through the shell exactly once.
    EXPECT_EQ(shell.opened, QStringList({program.path("out")}));
    expectIdleLook();
}

TEST_F(JobTest, PiecesOfAGivenLengthLeaveTheRestToTheLastPiece)
{
    // Clicking into the length chooses that way of splitting, as the section count does for sections.
    QTest::mouseClick(edit("edtPieceLength"), Qt::LeftButton);
    EXPECT_TRUE(control<QRadioButton>("rdbEvery")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("rdbStartEnd")->isChecked());
    edit("edtPieceLength")->setText("2.5");
    // A section count that is no number; in this mode the job does not read it, as the three runs
    // below show.
    edit("edtSectionQty")->setText("not read");
    pressStart();
    ASSERT_TRUE(waitForIdle());

    // The 6 s go in 2.5-second steps, 2 to 4.5 and 4.5 to 7, and the 1 s left over, from 7 to 8,
    // becomes the last piece.
    ASSERT_EQ(encoder.runs(), 3);
    EXPECT_EQ(encoder.arguments(1).mid(0, 7), QStringList({"-y", "-i", source, "-ss", "2", "-t", "2.5"}));
    EXPECT_EQ(encoder.arguments(2).mid(0, 7), QStringList({"-y", "-i", source, "-ss", "4.5", "-t", "2.5"}));
    EXPECT_EQ(encoder.arguments(3).mid(0, 7), QStringList({"-y", "-i", source, "-ss", "7", "-t", "1"}));
    EXPECT_EQ(encoder.arguments(3).last(), program.path("out/clip_Clip3.mp4"));
    ASSERT_EQ(captions(), std::vector<QString>({"Completed"}));

    // A length that is no time is refused, and the field gets the focus.
    dialogs.boxes.clear();
    edit("edtPieceLength")->setText("0");
    pressStart();
    ASSERT_EQ(captions(), std::vector<QString>({"Invalid Piece Length"}));
    // Still 3 runs, because the refused start ran nothing.
    EXPECT_EQ(encoder.runs(), 3);
}

TEST_F(JobTest, AStartPastTheMediasLengthIsRefused)
{
    // A start of 21 s is past the 20-second length, and the refusal leaves the preview playing.
    edit("edtStart")->setText("00:00:21");
    edit("edtEnd")->setText("00:00:30");
    pressStart();
    ASSERT_EQ(captions(), std::vector<QString>({"Invalid Start Time"}));
    EXPECT_EQ(encoder.runs(), 0);
    EXPECT_TRUE(media.media().playing());
}

TEST_F(JobTest, StartChecksTheRangeAgainstTheFilesOwnLength)
{
    // A real video is needed because the third case shows the job measuring against the file's own
    // 20 seconds, not the preview's figure.
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the source";
    // The same 20-second video under three names; the preview tells nothing yet, nothing at all, or too much.
    const struct
    {
        const char* name;
        std::int32_t previewLength; // 0: a file the preview cannot play
        bool waitForThePreview;
        const char* start;
        const char* end;
        bool runs;
    } cases[] = {
        {"loading.mp4", 20000, false, "00:00:02", "00:00:08", true},
        {"unplayable.mp4", 0, true, "00:00:02", "00:00:08", true},
        {"longer.mp4", 60000, true, "00:00:25", "00:00:30", false},
    };
    // The job looks at what it wrote: the pieces must be real videos.
    encoder.write(kWriteRealPiece);
    // The runs expected so far, because the encoder's count keeps growing while the windows are
    // rebuilt for each case.
    int runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString video = program.path(QStringLiteral("in/") + c.name);
        ASSERT_TRUE(QFile::copy(shortTestVideo(), video));
        media.lengths.insert(video, c.previewLength);
        dialogs.boxes.clear();
        // The old windows go before the new ones are built, so only one set uses the fakes at a
        // time.
        windows.reset();
        windows = std::make_unique<ProgramWindows>(program.appDir(), QStringList{video}, media.factory());
        main().show();
        // The first case presses Start while the preview is still loading, the other two only
        // after it has reported 0 or 60 s.
        if (c.waitForThePreview)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !media.media().loading(); }, kTimeout));
        else
            ASSERT_TRUE(media.media().loading());
        edit("edtOutputDir")->setText(program.path("out"));
        edit("edtStart")->setText(c.start);
        edit("edtEnd")->setText(c.end);
        pressStart();
        ASSERT_TRUE(waitForIdle());
        // The third case asks for 25 to 30 s, which is inside the preview's 60 s but past the
        // file's 20 s, so it adds no run.
        EXPECT_EQ(encoder.runs(), runs += c.runs ? 1 : 0);
        EXPECT_EQ(captions(), std::vector<QString>({c.runs ? "Completed" : "Invalid Start Time"}));
    }
}

TEST_F(JobTest, StartingAJobStopsThePreview)
{
    ASSERT_TRUE(media.media().playing());
    pressStart();
    // Pressing Start stops the preview, and the fake records stop as its last call.
    EXPECT_FALSE(media.media().playing());
    EXPECT_EQ(media.media().calls.last(), "stop");
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(encoder.runs(), 1);
}

TEST_F(JobTest, FastSeekPreferencePutsTheSeekBeforeTheInput)
{
    setting("chkFastSeek")->setChecked(true);
    pressStart();
    ASSERT_TRUE(waitForIdle());
    // With fast seek, -ss comes before -i, and the one clip's length is the whole 6-second range.
    EXPECT_EQ(encoder.arguments(1).mid(0, 7), QStringList({"-y", "-ss", "2", "-i", source, "-t", "6"}));
}

TEST_F(JobTest, ARelativeOutputFolderReachesTheEncoderAbsolute)
{
    // Handed over as typed, "-out/clip_Clip1.mp4" would read as one of the encoder's switches.
    program.makeFolder("-out");
    // Relative folders are resolved against the program folder, which is made the current folder
    // here.
    const CurrentFolderGuard current(program.path("."));
    int run = 0;
    for (const char* folder : {"out", "-out"}) {
        edit("edtOutputDir")->setText(folder);
        pressStart();
        ASSERT_TRUE(waitForIdle()) << folder;
        // Both folders come back as full paths under the program folder, so neither begins with a
        // dash.
        EXPECT_EQ(encoder.arguments(++run).last(), program.path(QString(folder) + "/clip_Clip1.mp4")) << folder;
    }
    EXPECT_EQ(captions(), std::vector<QString>({"Completed", "Completed"}));
}

TEST_F(JobTest, BuilderErrorStopsTheStartBeforeAnyCheck)
{
    // A profile the command builder fails on, which must raise its error before the range checks.
    program.writeFile("Profiles/Broken.apf", "[Main]\nPara=1\n0=Codec\n[Codec]\nSort=1\ncmd=-c:v\n"
                                             "Caption=A,B,\nValue=a,\nIndex=1\n");
    auto* profiles = control<QComboBox>("cmbProfile");
    profiles->addItem("Broken");
    profiles->setCurrentIndex(profiles->count() - 1);
    main().profileEditor()->LoadProfile(program.path("Profiles/Broken.apf"));
    // The wait lets the encoder process exist before Cancel is pressed, so there is something to
    // end.
    edit("edtEnd")->setText("00:00:00"); // would be refused, were the checks reached
    pressStart();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(dialogs.boxes[0].text, "List index out of bounds (1)");
    EXPECT_EQ(main().SplitState(), 0);
}

TEST_F(JobTest, CancelAsksAndEndsASilentEncoderAtOnce)
{
    encoder.write("exec sleep 30"); // exec: the encoder is the process the job ends
    pressStart();
    ASSERT_TRUE(waitForEncoderRun(1));

    // The first Query is answered no, so the job and its process go on.
    dialogs.answers = {false};
    pressCancel();
    EXPECT_EQ(main().SplitState(), 1);
    EXPECT_TRUE(processAlive(encoder.pid(1)));

    dialogs.answers = {true};
    pressCancel();
    ASSERT_TRUE(waitForIdle());
    // Ending within 3 s, well short of the 30-second sleep, shows the job ended the process rather
    // than waiting for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processAlive(encoder.pid(1)); }, 3000));
    EXPECT_EQ(captions(), std::vector<QString>({"Query", "Query"}));
    EXPECT_EQ(dialogs.boxes[0].text, "Do you want to cancel the splitting?");
    expectIdleLook();
}

TEST_F(JobTest, ClosingDuringAJobAsksAndNoKeepsItRunning)
{
    encoder.write("exec sleep 30"); // exec: the encoder is the process the job ends
    pressStart();
    ASSERT_TRUE(waitForEncoderRun(1));

    dialogs.answers = {false};
    // close returns false when the question is answered no, and the job keeps running.
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().SplitState(), 1);

    dialogs.answers = {true};
    main().close();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !processAlive(encoder.pid(1)); }, 3000));
    // After yes, the job ends and the window hides through the normal close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main().isVisible(); }, kTimeout));
    EXPECT_EQ(captions(), std::vector<QString>({"Exit Query", "Exit Query"}));
    EXPECT_EQ(dialogs.boxes[0].text, "Do you want to cancel the splitting and exit?");
}

TEST_F(JobTest, AFailedPieceIsNamedInPlaceOfTheSuccess)
{
    // Run 2 prints a failure line and exits with 1 without writing output, while runs 1 and 3
    // succeed.
    encoder.write("if [ \"$run\" = 2 ]; then echo 'Conversion failed!'; exit 1; fi; echo data > \"$output\"");
    control<QRadioButton>("rdbEqual")->setChecked(true);
    edit("edtSectionQty")->setText("3");
    pressStart();
    ASSERT_TRUE(waitForIdle());
    // The third piece still runs after the second fails.
    EXPECT_EQ(encoder.runs(), 3);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    // The error box names only the failed piece and quotes the encoder's output.
    EXPECT_TRUE(dialogs.boxes[0].text.contains("clip_Clip2.mp4")) << dialogs.boxes[0].text.toStdString();
    EXPECT_FALSE(dialogs.boxes[0].text.contains("clip_Clip1.mp4"));
    EXPECT_TRUE(dialogs.boxes[0].text.contains("Conversion failed!"));
    // A failure opens no folder and starts no countdown.
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(windows->countDownForm().isHidden());
    expectIdleLook();
}

TEST_F(JobTest, OverwriteQuestionInOneClipModeNoReturnsToIdleSilently)
{
    // An existing output for the one clip raises the Overwrite question; no ends the job before
    // any encoder run and with no further box.
    program.writeFile("out/clip_Clip1.mp4", "old");
    dialogs.answers = {false};
    pressStart();
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(captions(), std::vector<QString>({"Overwrite"}));
    EXPECT_EQ(dialogs.boxes[0].text, "The output file is existent. Overwrite it?");
    EXPECT_EQ(encoder.runs(), 0);
    expectIdleLook();
}

TEST_F(JobTest, AutoExitCountsDownAndClosesThroughTheNormalClose)
{
    // The box is ticked but not confirmed with OK, and the countdown still follows it.
    setting("chkExit")->setChecked(true);
    pressStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->countDownForm().isVisible(); }, kTimeout));
    EXPECT_TRUE(dialogs.boxes.empty());
    auto* message = windows->countDownForm().findChild<QLabel*>("labMessage");
    EXPECT_EQ(message->text(), "The program will exit within 10 seconds.");
    // The main window stays disabled while the countdown shows.
    EXPECT_FALSE(main().isEnabled());

    // Each tick takes one second off the 10 first shown, and the tenth tick closes the main
    // window.
    for (int left = 9; left >= 1; --left) {
        windows->countDownForm().tmrCountdownTimer();
        EXPECT_EQ(message->text(), QStringLiteral("The program will exit within %1 seconds.").arg(left));
    }
    windows->countDownForm().tmrCountdownTimer();
    EXPECT_FALSE(main().isVisible());
    // The normal close ran; the check box was in force but never confirmed with OK, so it is not saved.
    EXPECT_FALSE(IniFile(program.path("Preferences.ini")).readBool("Main", "Auto Exit", true));
    EXPECT_EQ(power.requests, 0);
}

TEST_F(JobTest, TurnOffWinsOverExitAndCancelReturnsToIdle)
{
    setting("chkExit")->setChecked(true);
    setting("chkTurnoff")->setChecked(true);
    // The fake refuses the power-off.
    power.succeeds = false;
    pressStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows->countDownForm().isVisible(); }, kTimeout));
    for (int tick = 0; tick < 10; ++tick)
        windows->countDownForm().tmrCountdownTimer();
    // With both boxes ticked, the ten ticks ask for power-off once and do not close the main
    // window.
    EXPECT_EQ(power.requests, 1);
    // A refused power-off leaves the countdown for the user to cancel.
    ASSERT_TRUE(windows->countDownForm().isVisible());
    QTest::mouseClick(windows->countDownForm().findChild<QWidget*>("btnCancel"), Qt::LeftButton);
    EXPECT_TRUE(windows->countDownForm().isHidden());
    EXPECT_TRUE(main().isVisible());
    expectIdleLook();
}

TEST_F(JobTest, PicturesTakeTheirLooksAndGoBackOverThePanels)
{
    QLabel* start = label("imgStart");
    QTest::mouseMove(start, QPoint(10, 10));
    // The tag property holds the look the picture shows: 1 under the mouse and 2 while pressed,
    // each matching the image list entry of that number.
    EXPECT_EQ(start->property("tag").toInt(), 1);
    EXPECT_EQ(start->pixmap().toImage(), main().startPicture(1).toImage());
    QTest::mousePress(start, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(start->property("tag").toInt(), 2);
    EXPECT_EQ(start->pixmap().toImage(), main().startPicture(2).toImage());

    // Moving onto the panel's background picture puts Start back to look 0.
    QTest::mouseMove(control<QWidget>("Image4"), QPoint(5, 5));
    EXPECT_EQ(start->property("tag").toInt(), 0);
    EXPECT_EQ(start->pixmap().toImage(), main().startPicture(0).toImage());
}

// A close request as the window manager sends it: a spontaneous close event.
static void requestCloseAsTheWindowManager(QWidget& window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::instance()->notify(&window, &close); // sendEvent would clear the flag
    // Hiding an accepted close does what the window manager would do next.
    if (close.isAccepted())
        window.hide();
}

// Each run of the encoder writes its output, then waits for a "go" file of its own, so the test decides when
// it ends.
TEST_F(JobTest, TheCancelAndCloseQuestionsHoldTheJobUntilAnswered)
{
    const struct
    {
        bool close; // the close question, else the cancel question
        bool yes;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.close ? "close" : "cancel") << (c.yes ? " yes" : " no"));
        const QString go = program.path("go");
        // The script writes its piece, then polls every 20 ms for a file named go followed by its
        // own run number.
        encoder.write(QByteArray("echo data > \"$output\"; while [ ! -e \"") + go.toUtf8() +
                      "$run\" ]; do sleep 0.02; done");
        dialogs.boxes.clear();
        control<QRadioButton>("rdbEqual")->setChecked(true);
        edit("edtSectionQty")->setText("3");
        // Run numbers keep counting across the cases, so each case's go files are numbered from
        // its own first run.
        const int runsBefore = encoder.runs();
        const auto letRunEnd = [&](int run) {
            QFile(go + QString::number(runsBefore + run)).open(QIODevice::WriteOnly);
        };
        pressStart();
        ASSERT_TRUE(waitForEncoderRun(runsBefore + 1));

        // The spy is created after the first run has started, so it counts only the pieces that
        // end from here on.
        QSignalSpy pieces(&main().job(), &SplitJob::pieceEnded);
        dialogs.answers = {c.yes};
        // This runs while the question is open, before it returns the prepared answer.
        dialogs.whileAsking = [&] {
            // Piece 1 ends while the question is open: no next piece starts and nothing completes.
            letRunEnd(1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pieces.size() == 1; }, kTimeout));
            // A next piece would have begun in the same turn that ended this one.
            EXPECT_TRUE(main().job().encoderCommand().contains("clip_Clip1"))
                << main().job().encoderCommand().toStdString();
            // Still one run, because the open question holds back the next piece.
            EXPECT_EQ(encoder.runs(), runsBefore + 1);
            EXPECT_EQ(main().SplitState(), 1);
        };
        if (c.close)
            main().close();
        else
            pressCancel();
        // Cleared so that later boxes, such as Completed, do not run these checks again.
        dialogs.whileAsking = nullptr;

        // Yes ends the job after piece 1, so no piece follows and the question is the only box.
        if (c.yes) {
            ASSERT_TRUE(waitForIdle());
            EXPECT_EQ(encoder.runs(), runsBefore + 1);
            EXPECT_EQ(captions().size(), 1u);
            if (c.close) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !main().isVisible(); }, kTimeout));
                // Shown again so that the next case has a visible window to close.
                main().show();
            }
        } else {
            // No lets the job go on: the held-back piece 2 starts, and releasing runs 2 and 3
            // completes the job.
            ASSERT_TRUE(waitForEncoderRun(runsBefore + 2));
            letRunEnd(2);
            letRunEnd(3);
            ASSERT_TRUE(waitForIdle());
            EXPECT_EQ(encoder.runs(), runsBefore + 3);
            EXPECT_EQ(captions().back(), "Completed");
            EXPECT_TRUE(main().isVisible());
        }
        // The pieces are removed, so the next case starts with none of this case's outputs in the
        // folder.
        for (const char* file : {"out/clip_Clip1.mp4", "out/clip_Clip2.mp4", "out/clip_Clip3.mp4"})
            QFile::remove(program.path(file));
    }
}

// The encoder answers the request to end by writing a note; a kill leaves none.
TEST_F(JobTest, ClosingDuringAJobStopsTheEncoderAsCancelDoesThenCloses)
{
    const QString note = program.path("terminated");
    // On TERM the script writes the note and exits with 255; otherwise it loops until it is asked
    // to end.
    encoder.write(QByteArray("trap 'echo asked > \"") + note.toUtf8() +
                  "\"; exit 255' TERM; echo data > \"$output\"; while :; do sleep 0.02; done");
    pressStart();
    ASSERT_TRUE(waitForEncoderRun(1));
    // The pid is kept before the windows go, so the process can be checked afterwards.
    const qint64 pid = encoder.pid(1);

    dialogs.answers = {true};
    main().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main().isVisible(); }, kTimeout));
    windows.reset(); // as the end of the program does
    // The note shows the encoder was asked to end rather than killed, and the process is gone
    // afterwards.
    EXPECT_TRUE(QFile::exists(note));
    EXPECT_FALSE(processAlive(pid));
}

TEST_F(JobTest, WhileASecondaryWindowDisablesTheMainWindowItsPicturesAndCloseDoNothing)
{
    // Showing each secondary window disables the main window, and hiding it enables the main
    // window again.
    QWidget* secondary[] = {&windows->settingForm(), &windows->aboutForm(), &windows->sizeForm()};
    for (QWidget* window : secondary) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_FALSE(main().isEnabled());
        // Start does nothing while the main window is disabled.
        pressStart();
        EXPECT_EQ(main().SplitState(), 0);
        EXPECT_EQ(encoder.runs(), 0);

        // The window manager's close: refused, and the window that disabled the main window comes first.
        requestCloseAsTheWindowManager(main());
        EXPECT_TRUE(main().isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dialogs.boxes.empty());
        window->hide();
        EXPECT_TRUE(main().isEnabled());
    }
}

TEST_F(JobTest, TheJobUsesTheProfileShownInTheMainWindow)
{
    auto* editorList = windows->opSettingForm().findChild<QComboBox*>("cmbProfile");
    // The main window starts on the MP4 profile.
    ASSERT_EQ(control<QComboBox>("cmbProfile")->currentText(), "MP4 - H.264 and AAC");
    // The editor left on another profile: its choices and extension do not count.
    editorList->setCurrentIndex(editorList->findText("WebM - VP9 and Opus"));
    // This runs the editor's change handler, so the editor moves to the WebM profile as a choice
    // made there would.
    windows->opSettingForm().cmbProfileChange();
    pressStart();
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(encoder.runs(), 1);
    // The job uses the MP4 profile's extension and switches, and none of the editor's WebM ones.
    EXPECT_TRUE(encoder.arguments(1).last().endsWith("clip_Clip1.mp4")) << encoder.arguments(1).last().toStdString();
    EXPECT_TRUE(encoder.arguments(1).contains("libx264"));
    EXPECT_FALSE(encoder.arguments(1).contains("libvpx-vp9"));

    // A selection made by code, as the Settings window's Cancel makes it, loads that profile into the editor.
    control<QComboBox>("cmbProfile")
        ->setCurrentIndex(control<QComboBox>("cmbProfile")->findText("MKV - H.264 and AAC"));
    // The editor now holds the MKV profile and its .mkv extension.
    EXPECT_TRUE(windows->opSettingForm().model().loadedPath().endsWith("MKV - H.264 and AAC.apf"));
    EXPECT_EQ(windows->opSettingForm().OutputExt(), ".mkv");
}
