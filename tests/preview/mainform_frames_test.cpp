/*
 * Drives the main window through keys, the marker buttons and the start and end fields, with a
 * fake media for playback and a real 25 fps clip that ffmpeg makes, so that frame times come from
 * an actual file. The fixture makes the clip in a temporary program folder, gives the fake media
 * its 2000 ms length and fixes '.' as the decimal separator. open() builds the window, waits for
 * the length label and puts the focus on the picture. The helpers look controls up in `form`, so
 * each test calls open() before using them. The tests check the fake media's position, the time
 * labels, the bar, the marks, keys typed into a text field, and whole seconds when the preference
 * is off.
 */
#include "app/mainform.h"
#include "platform/numbers.h"
#include "support/fakedialogs.h"
#include "support/fakemedia.h"
#include "support/fakeshell.h"
#include "support/tempprogramdir.h"
#include "widgets/dstrackbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Milliseconds to wait for the window to show the media's length before open() records a failure.
constexpr int kMediaTimeout = 20000;

// 2 s at 25 frames a second, a keyframe every 12 frames: frame n begins at n x 40 ms.
QString makeClipAt25(const QString& path)
{
    // Merged channels let readAll() return ffmpeg's error text along with its other output, for
    // the failure message.
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // With keyint and min-keyint both 12 and scenecut off, x264 puts keyframes at frames 0, 12,
    // 24, 36 and 48, that is at 0, 480, 960, 1440 and 1920 ms, which the key steps below expect.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=duration=2:size=64x48:rate=25", "-c:v", "libx264",
                  "-preset", "ultrafast", "-x264-params", "keyint=12:min-keyint=12:scenecut=0", path});
    // Waits up to 60 s. A failure is only recorded and the path is still returned, so the test
    // goes on and fails on its own checks.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        ADD_FAILURE() << "ffmpeg: " << ffmpeg.readAll().toStdString();
    return path;
}

// The main window over fake media, with a real 25 fps file for its frames, and the keyboard in the picture.
class MainFormFramesTest : public ::testing::Test
{
protected:
    MainFormFramesTest()
    {
        program.makeFolder("Profiles");
        // With '.' fixed, times read and show as 00:00:00.520 whatever the system locale is; the
        // destructor puts the locale's own separator back.
        overrideLocaleDecimalSeparator(QLatin1Char('.'));
        clip = makeClipAt25(program.path("clip.mp4"));
        // The fake media reports 2000 ms for this path, which is what makes labRight read 00:00:02
        // in open().
        media.lengths.insert(clip, 2000);
    }
    ~MainFormFramesTest() override { overrideLocaleDecimalSeparator(std::nullopt); }

    // Opens the window on the clip, paused, with the picture holding the focus.
    TMainForm& open()
    {
        form = std::make_unique<TMainForm>(program.appDir(), QStringList{clip}, media.factory());
        form->show();
        form->activateWindow();
        // EXPECT rather than ASSERT: a timeout is recorded, but the window is still returned to
        // the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return label("labRight")->text() == "00:00:02"; }, kMediaTimeout));
        // press() sends keys to the focus widget, so the picture must hold the focus for keys to
        // reach the window rather than a text field.
        widget("VideoWindow")->setFocus(Qt::MouseFocusReason);
        return *form;
    }

    // Finds the control by object name. `form` is set only by open(), so this is valid only after
    // it.
    QWidget* widget(const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); }
    QLabel* label(const char* name) { return form->findChild<QLabel*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
    DSTrackBar* bar() { return form->findChild<DSTrackBar*>(QStringLiteral("tkbProgress")); }
    // Each click goes to the widget that has the focus at that moment, so a focus change partway
    // through redirects the rest.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    TempProgramDir program;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeMediaFactory media;
    QString clip;
    std::unique_ptr<TMainForm> form;
};

// Space toggles playing. From Home, 13 Rights give 13 x 40 = 520 ms. Shift+Right adds a second and
// stops at the last frame, 1960. Shift+Left from 960 stops at 0. From a keyframe, Up goes to the
// one before (960 to 480). From 1000, Up goes to the keyframe at or before it, 960.
TEST_F(MainFormFramesTest, KeysPlayStepFramesSecondsAndKeyframes)
{
    open();
    FakeMedia& fake = media.media();
    // The window starts playing the source as soon as it is loaded.
    ASSERT_TRUE(fake.playing());
    press(Qt::Key_Space);
    EXPECT_FALSE(fake.playing());
    press(Qt::Key_Space);
    EXPECT_TRUE(fake.playing());

    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int times;
        std::int64_t position;
        const char* shown;
    } steps[] = {
        {"Home", Qt::Key_Home, Qt::NoModifier, 1, 0, "00:00:00.000"},
        {"Right x13", Qt::Key_Right, Qt::NoModifier, 13, 520, "00:00:00.520"},
        {"Left", Qt::Key_Left, Qt::NoModifier, 1, 480, "00:00:00.480"},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, 1, 1480, "00:00:01.480"},
        {"Shift+Right past the end", Qt::Key_Right, Qt::ShiftModifier, 1, 1960, "00:00:01.960"},
        {"Right on the last frame", Qt::Key_Right, Qt::NoModifier, 1, 1960, "00:00:01.960"},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, 1, 960, "00:00:00.960"},
        {"Up from a keyframe", Qt::Key_Up, Qt::NoModifier, 1, 480, "00:00:00.480"},
        {"Down", Qt::Key_Down, Qt::NoModifier, 1, 960, "00:00:00.960"},
        {"Right, then Up", Qt::Key_Right, Qt::NoModifier, 1, 1000, "00:00:01.000"},
        {"Up to the keyframe at or before", Qt::Key_Up, Qt::NoModifier, 1, 960, "00:00:00.960"},
        {"Shift+Left before the start", Qt::Key_Left, Qt::ShiftModifier, 1, 0, "00:00:00.000"},
        {"Left on the first frame", Qt::Key_Left, Qt::NoModifier, 1, 0, "00:00:00.000"},
        {"End", Qt::Key_End, Qt::NoModifier, 1, 1960, "00:00:01.960"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        press(step.key, step.modifiers, step.times);
        EXPECT_EQ(fake.currentPosition(), step.position);
        EXPECT_EQ(label("labCurrent")->text(), step.shown);
        // The bar counts whole seconds by integer division: 1960 ms gives 1, and 520 gives 0.
        EXPECT_EQ(bar()->value(), step.position / 1000);
    }
    // The frame steps paused the media; the other keys leave playing alone.
    EXPECT_FALSE(fake.playing());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormFramesTest, IAndOMarkTheFrameOnScreenToTheMillisecond)
{
    open();
    press(Qt::Key_Space);
    press(Qt::Key_Home);
    press(Qt::Key_Right, Qt::NoModifier, 13);
    press(Qt::Key_I);
    press(Qt::Key_Right, Qt::NoModifier, 25);
    press(Qt::Key_O);
    EXPECT_EQ(edit("edtStart")->text(), "00:00:00.520");
    EXPECT_EQ(edit("edtEnd")->text(), "00:00:01.520");
    EXPECT_EQ(label("labStart")->text(), "[ 00:00:00.520");
    EXPECT_EQ(label("labEnd")->text(), "00:00:01.520 ]");
    EXPECT_EQ(label("labLength")->text(), "The length of the marked rang is 00:00:01.000");
    EXPECT_EQ(bar()->selStart(), 1);
    EXPECT_EQ(bar()->selEnd(), 2);

    // Shift+I and Shift+O go back to the marks.
    press(Qt::Key_Home);
    press(Qt::Key_I, Qt::ShiftModifier);
    EXPECT_EQ(media.media().currentPosition(), 520);
    EXPECT_EQ(label("labCurrent")->text(), "00:00:00.520");
    press(Qt::Key_O, Qt::ShiftModifier);
    EXPECT_EQ(media.media().currentPosition(), 1520);
    EXPECT_EQ(edit("edtStart")->text(), "00:00:00.520"); // going there marks nothing

    // The buttons take the same frame; a position inside a frame marks the frame's own start.
    media.media().setPosition(1239);
    QTest::mouseClick(form->findChild<QToolButton*>("sbtnSelStart"), Qt::LeftButton);
    EXPECT_EQ(edit("edtStart")->text(), "00:00:01.200");
    EXPECT_EQ(label("labLength")->text(), "The length of the marked rang is 00:00:00.320");
    // The marker sits where 1.2 s lies on the bar, not at its whole second.
    const DSTrackBar* positionBar = bar();
    // The label's left edge is at 1.2 s scaled by the bar's width over its maximum, offset by the
    // bar's own x.
    EXPECT_EQ(label("labStart")->x(), qRound(1.2 / positionBar->maximum() * positionBar->width()) + positionBar->x());
}

// Typed times are kept to the millisecond, not moved to a frame start: 1.2345 becomes 1.235, not
// 1.200. Whenever start is not before end, the length label shows the error text. The last case's
// end, 60.5 s, is past the 2 s source, so the length stops at 2.000.
TEST_F(MainFormFramesTest, TypedFractionsAreKeptAndTheRangeComparesThem)
{
    open();
    const struct
    {
        const char* field;
        const char* typed;
        const char* shown;
        const char* length;
    } cases[] = {
        {"edtStart", "0:0:0.2", "00:00:00.200", "The End Time should be later than the Start Time."},
        {"edtEnd", "0:0:0.44", "00:00:00.440", "The length of the marked rang is 00:00:00.240"},
        {"edtEnd", "0:0:1", "00:00:01.000", "The length of the marked rang is 00:00:00.800"},
        {"edtStart", "0:0:1.2345", "00:00:01.235", "The End Time should be later than the Start Time."},
        // Past the end the field keeps the time, the range stops at the end of the source.
        {"edtStart", "0:0:0", "00:00:00.000", "The length of the marked rang is 00:00:01.000"},
        {"edtEnd", "0:1:0.5", "00:01:00.500", "The length of the marked rang is 00:00:02.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* field = edit(c.field);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(label("labLength")->text(), c.length);
    }
}

TEST_F(MainFormFramesTest, KeysInATextFieldStayThere)
{
    open();
    FakeMedia& fake = media.media();
    press(Qt::Key_Space);
    // Counts the seeks so far, so the check below can see that no key in the field caused another
    // one.
    const std::size_t seeks = fake.seeks.size();
    QLineEdit* start = edit("edtStart");
    start->setFocus();
    start->setCursorPosition(0);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_Space})
        QTest::keyClick(start, key);
    QTest::keyClick(start, Qt::Key_I);
    EXPECT_EQ(fake.seeks.size(), seeks);
    EXPECT_FALSE(fake.playing());
    EXPECT_EQ(start->text(), " i00:00:00.000");

    // A click on the bar gives the keys back.
    QTest::mouseClick(bar(), Qt::LeftButton, {}, QPoint(1, 4));
    press(Qt::Key_End);
    EXPECT_EQ(fake.currentPosition(), 1960);
}

// With Precise Times off, 38 Rights reach 38 x 40 = 1520 ms, but the label and the end mark show
// whole seconds: 1.52 s becomes 00:00:01.
TEST_F(MainFormFramesTest, WithThePreferenceOffTheButtonsTakeWholeSeconds)
{
    program.writeFile("Preferences.ini", "[Main]\nPrecise Times=0\n");
    open();
    press(Qt::Key_Space);
    press(Qt::Key_Right, Qt::NoModifier, 38);
    EXPECT_EQ(media.media().currentPosition(), 1520);
    EXPECT_EQ(label("labCurrent")->text(), "00:00:01");
    press(Qt::Key_O);
    EXPECT_EQ(edit("edtEnd")->text(), "00:00:01");
    EXPECT_EQ(edit("edtStart")->text(), "00:00:00");
}

} // namespace
