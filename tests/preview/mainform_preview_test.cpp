/*
 * Checks the main window's preview side. It covers loading a source from the command line, from
 * drops and from the open dialog; play, pause and stop on the real media graph; the marker buttons
 * and typed range fields; and where drops land among the controls. Window wraps a TMainForm and
 * adds lookups that record a failure for a missing name, plus helpers to type, move the focus,
 * drag and drop, and seek with the bar. The fixture writes Precise Times=0 so ranges are in whole
 * seconds. Tests that need other preferences rewrite the file before they build a Window. Tests
 * about playing itself use MediaGraph::create and wait up to kMediaTimeout for the length label,
 * because the real media reports asynchronously.
 */
#include "app/mainform.h"
#include "app/opendialog.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "preview/mediagraph.h"
#include "split/timecode.h"
#include "support/fakedialogs.h"
#include "support/fakefiledialogs.h"
#include "support/fakemedia.h"
#include "support/fakeshell.h"
#include "support/tempprogramdir.h"
#include "support/testmedia.h"
#include "widgets/dstrackbar.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVideoWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr int kMediaTimeout = 20000;

// The main window with shortcuts to its controls.
class Window
{
public:
    // The form is a member, so each Window builds and destroys its own main window.
    Window(const QString& appDir, const QStringList& arguments, const PreviewMediaFactory& media)
        : form(appDir, arguments, media)
    {}

    // A missing control is recorded as a failure, and nullptr is still returned to the caller.
    template <typename Control> Control* get(const char* name)
    {
        auto* control = form.findChild<Control*>(QLatin1String(name));
        if (control == nullptr)
            ADD_FAILURE() << "no control " << name;
        return control;
    }
    QLabel* label(const char* name) { return get<QLabel>(name); }
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
    DSTrackBar* bar() { return get<DSTrackBar>("tkbProgress"); }
    void click(const char* button) { QTest::mouseClick(get<QToolButton>(button), Qt::LeftButton); }

    // The length labels fill in when the media has told its length.
    bool waitForLength(const char* right)
    {
        // Compares with labRight, the source's full length as a time code. The result is false on
        // timeout, and callers ASSERT on it.
        return QTest::qWaitFor([&] { return label("labRight")->text() == QLatin1String(right); }, kMediaTimeout);
    }

    void typeAndEnter(const char* field, const QString& text)
    {
        // Clearing first makes the typed text replace the old value rather than be inserted into
        // it.
        edit(field)->clear();
        QTest::keyClicks(edit(field), text);
        QTest::keyClick(edit(field), Qt::Key_Return);
    }

    // Shows the window and gives it the keyboard focus, so that the focus can move between its controls.
    bool activate()
    {
        form.show();
        form.activateWindow();
        // The window must be active, or moving the focus between its controls would not make the
        // field lose focus, and typeAndLeave would commit nothing.
        return QTest::qWaitForWindowActive(&form);
    }

    // Types into `field`, then moves the focus to the control `next`.
    void typeAndLeave(const char* field, const QString& text, const char* next)
    {
        edit(field)->setFocus(Qt::MouseFocusReason);
        edit(field)->clear();
        QTest::keyClicks(edit(field), text);
        // Tab focus moves the focus to `next`. That focus-out of `field` is what commits the text,
        // without a Return.
        get<QWidget>(next)->setFocus(Qt::TabFocusReason);
    }

    // Drags `urls` onto the window and drops them; true when the window took the drag and released the drop.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that after sending only the window's own handler can have accepted the
        // drop.
        drop.setAccepted(false);
        QCoreApplication::sendEvent(&form, &drop);
        // The drag and the drop both go straight to the window, which skips the search for a child
        // under the cursor.
        return enter.isAccepted() && drop.isAccepted();
    }

    // Drags `data` over `control` and drops it there as the platform does: the drag goes to the innermost widget
    // under the cursor that takes drops. True when that widget took the drag and the drop.
    static bool dropOn(QWidget* control, const QMimeData& data)
    {
        QWidget* target = control;
        // Climbs to the first ancestor that takes drops, stopping at the window if none does.
        while (!target->isWindow() && !target->acceptDrops())
            target = target->parentWidget();
        const QPoint at = control->mapTo(target, control->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared so that only the target's handler can accept the drag.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        // A move follows at once, taken as the enter was until the target says otherwise.
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts with the enter's drop action and accepted, so a target that ignores move events
        // still keeps the drag.
        move.setDropAction(enter.dropAction());
        move.accept();
        QCoreApplication::sendEvent(target, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
    // A file as file managers offer it: its URL, and the URL as plain text.
    static bool dropOn(QWidget* control, const QString& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The URL also goes in as plain text. A text field that took the drop as text would
        // change, and the tests check for that.
        data.setText(QUrl::fromLocalFile(file).toString());
        return dropOn(control, data);
    }

    // The text of every text field but the source's, which a load sets.
    QStringList otherFieldTexts()
    {
        QStringList texts;
        // Gives objectName=text pairs in findChildren order, so two calls can be compared before
        // and after a drop.
        for (const QLineEdit* field : form.findChildren<QLineEdit*>())
            if (field->objectName() != QLatin1String("edtSource"))
                texts.append(field->objectName() + QLatin1Char('=') + field->text());
        return texts;
    }

    // Presses and releases the left button on the bar near `position`: the media seeks to where the thumb ends.
    void seekWithTheBar(int position)
    {
        DSTrackBar* positionBar = bar();
        positionBar->setValue(position);
        // The press lands at the x that matches `position`. With width 300 and maximum 125,
        // position 100 gives x 240. max(…, 1) keeps the division valid when the maximum is 0.
        const QPoint near(positionBar->width() * position / std::max(positionBar->maximum(), 1), 4);
        QTest::mousePress(positionBar, Qt::LeftButton, {}, near);
        QTest::mouseRelease(positionBar, Qt::LeftButton, {}, near);
    }

    TMainForm form;
};

// The window over fake media, or over the real media graph where the test is about playing itself.
class MainFormPreviewTest : public ::testing::Test
{
protected:
    MainFormPreviewTest()
    {
        program.makeFolder("Profiles");
        // The range in whole seconds; times to the millisecond have tests of their own.
        program.writeFile("Preferences.ini", "[Main]\nPrecise Times=0\n");
    }

    QString dummyFile(const QString& relative)
    {
        // The content is no video. The fake media needs only the path, and its length comes from
        // media.lengths.
        program.writeFile(relative, "not a video");
        return program.path(relative);
    }

    // A file that the fake media reads as 125.7 s long.
    QString longClip()
    {
        const QString path = dummyFile("media/long.mp4");
        // 125700 ms shows as 00:02:05 on labRight and 00:01:02 on labMiddle, and gives a bar
        // maximum of 125.
        media.lengths.insert(path, 125700);
        return path;
    }

    TempProgramDir program;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeMediaFactory media;
};

// Before a source is loaded, the banner shows, drops are taken, the bar has its defaults, and the
// 1000 ms preview timer is idle. Buttons do nothing. Typed times stay as typed, with no selection
// and no markers. The section-count rule still picks rdbEqual.
TEST_F(MainFormPreviewTest, PreviewAndRangeControlsDoNothingBeforeTheFirstSource)
{
    Window window(program.appDir(), {}, media.factory());
    EXPECT_FALSE(window.get<QWidget>("panbanner")->isHidden());
    EXPECT_FALSE(window.form.sourceLoaded());
    EXPECT_TRUE(window.form.acceptDrops());
    EXPECT_EQ(window.bar()->frequency(), 60);
    EXPECT_EQ(window.bar()->thumbLength(), 8);
    EXPECT_EQ(window.bar()->maximum(), 10);
    const auto* preview = window.get<QTimer>("tmrPreview");
    EXPECT_EQ(preview->interval(), 1000);
    EXPECT_FALSE(preview->isActive());

    for (const char* button :
         {"sbtnPlayPreview", "sbtnPausePreview", "sbtnStopPreview", "sbtnSelStart", "sbtnSelEnd", "sbtnErase"})
        window.click(button);
    // Activated so that typeAndLeave's move to edtStart counts as leaving edtEnd.
    ASSERT_TRUE(window.activate());
    window.typeAndEnter("edtStart", "0:1:5");
    window.typeAndLeave("edtEnd", "0:0:9", "edtStart");
    EXPECT_FALSE(window.form.filterGraph().active());
    EXPECT_FALSE(window.bar()->timerEnabled());
    EXPECT_EQ(window.edit("edtStart")->text(), "0:1:5");
    EXPECT_EQ(window.edit("edtEnd")->text(), "0:0:9");
    EXPECT_EQ(window.bar()->selStart(), 0);
    EXPECT_EQ(window.bar()->selEnd(), 0);
    for (const char* marker : {"labStart", "labEnd", "labLength"})
        EXPECT_TRUE(window.label(marker)->isHidden()) << marker;

    // The section count rule works without a source.
    QTest::mouseClick(window.edit("edtSectionQty"), Qt::LeftButton);
    EXPECT_TRUE(window.get<QRadioButton>("rdbEqual")->isChecked());
    EXPECT_FALSE(window.get<QRadioButton>("rdbStartEnd")->isChecked());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormPreviewTest, LoadsTheSourceAndFillsInItsLengthWhenTheMediaTellsIt)
{
    // Aptotic=1 keeps the output folder empty instead of following the source.
    program.writeFile("Preferences.ini", "[Main]\nAptotic=1\nPrecise Times=0\n"); // the fixed output folder stays
    Window window(program.appDir(), {longTestVideo()}, &MediaGraph::create);
    EXPECT_TRUE(window.get<QWidget>("panbanner")->isHidden());
    EXPECT_TRUE(window.form.sourceLoaded());
    EXPECT_EQ(window.edit("edtSource")->text(), longTestVideo());
    EXPECT_EQ(window.edit("edtOutputDir")->text(), "");
    EXPECT_FALSE(window.get<QVideoWidget>("VideoRenderer")->isHidden());
    EXPECT_TRUE(window.bar()->timerEnabled());

    ASSERT_TRUE(window.waitForLength("00:02:05")) << window.label("labRight")->text().toStdString();
    EXPECT_EQ(window.label("labMiddle")->text(), "00:01:02");
    EXPECT_EQ(window.label("labLeft")->text(), "00:00:00");

    // A tick reads the media's length into the bar, whose maximum is then the length in whole
    // seconds.
    window.bar()->timerTick();
    EXPECT_EQ(window.bar()->maximum(), 125);
    EXPECT_EQ(window.label("labCurrent")->text(), SecondsToTimeCode(window.bar()->value()));

    // While a job runs the preview timer shows the full length and puts the thumb at the rounded end.
    window.bar()->setRange(0, 200);
    window.form.tmrPreviewTimer();
    EXPECT_EQ(window.label("labCurrent")->text(), "00:02:05");
    EXPECT_EQ(window.bar()->value(), 126);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Pause and stop switch the bar's timer off and play switches it on. After stop, the test waits
// because the real media returns to position 0 asynchronously.
TEST_F(MainFormPreviewTest, PlayPauseAndStopDriveTheMediaAndTheBarsTick)
{
    Window window(program.appDir(), {shortTestVideo()}, &MediaGraph::create);
    ASSERT_TRUE(window.waitForLength("00:00:20"));
    window.click("sbtnPausePreview");
    EXPECT_FALSE(window.bar()->timerEnabled());
    window.click("sbtnPlayPreview");
    EXPECT_TRUE(window.bar()->timerEnabled());
    window.click("sbtnStopPreview");
    EXPECT_FALSE(window.bar()->timerEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.form.filterGraph().currentPosition() == 0; }, kMediaTimeout));
}

TEST_F(MainFormPreviewTest, EachSourceIsRenderedPlayedAndShownInTheOneMedia)
{
    const QString first = longClip();
    const QString second = dummyFile("media/second.avi");
    Window window(program.appDir(), {first}, media.factory());
    // The fake media records each call. activate comes once, when the window is built; each source
    // then gets clear, renderFile, play and showVideo.
    EXPECT_EQ(media.media().calls, QStringList({"activate", "clear", "renderFile", "play", "showVideo"}));
    ASSERT_TRUE(window.drop({QUrl::fromLocalFile(second)}));
    EXPECT_EQ(media.media().rendered, QStringList({first, second}));
    EXPECT_EQ(media.media().calls.count("activate"), 1);
    // mid(5) skips the five calls of the first load, leaving only those of the drop.
    EXPECT_EQ(media.media().calls.mid(5), QStringList({"clear", "renderFile", "play", "showVideo"}));
    EXPECT_TRUE(media.media().playing());
    EXPECT_TRUE(media.media().videoShown());
}

// Without the key, or with Aptotic=0, the output folder is the source's folder with a trailing
// slash; Aptotic=1 leaves it empty. Each case writes its file, or none, before building a new
// Window, and CRLF line ends are read too.
TEST_F(MainFormPreviewTest, AptoticFromThePreferencesFileDecidesWhetherTheOutputFolderFollows)
{
    const QString source = dummyFile("Video/Trip.wmv");
    const struct
    {
        const char* preferences;
        QString outputDir;
    } cases[] = {
        {nullptr, program.path("Video") + "/"}, // absent is off: the folder follows the source
        {"[Main]\r\nOverwrite=0\r\n", program.path("Video") + "/"},
        {"[Main]\r\nAptotic=1\r\n", ""},
        {"[Main]\r\nAptotic=0\r\n", program.path("Video") + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferences ? c.preferences : "no file");
        QFile::remove(program.path("Preferences.ini"));
        if (c.preferences)
            program.writeFile("Preferences.ini", c.preferences);
        Window window(program.appDir(), {source}, media.factory());
        EXPECT_EQ(window.edit("edtSource")->text(), source);
        EXPECT_EQ(window.edit("edtOutputDir")->text(), c.outputDir);
    }
}

TEST_F(MainFormPreviewTest, MarkerButtonsPlaceTheMarkersUnderTheBar)
{
    Window window(program.appDir(), {longClip()}, media.factory());
    ASSERT_TRUE(window.waitForLength("00:02:05"));
    window.click("sbtnPausePreview");
    DSTrackBar* bar = window.bar();
    QLabel* start = window.label("labStart");
    QLabel* end = window.label("labEnd");
    QLabel* length = window.label("labLength");
    // With the range 0 to 100, a bar value is read as that many seconds, so 50 gives 00:00:50.
    bar->setRange(0, 100);

    bar->setValue(50);
    window.click("sbtnSelStart");
    EXPECT_EQ(bar->selStart(), 50);
    EXPECT_EQ(window.edit("edtStart")->text(), "00:00:50");
    EXPECT_EQ(start->text(), "[ 00:00:50");
    EXPECT_EQ(start->pos(), QPoint(187, 289));
    EXPECT_FALSE(start->isHidden());
    EXPECT_FALSE(length->isHidden());
    EXPECT_EQ(length->text(), "The End Time should be later than the Start Time.");

    // Start and end at the same value: the end label's right edge meets the start label's left
    // edge at 187, and it sits one row lower, at y 299.
    window.click("sbtnSelEnd");
    EXPECT_EQ(bar->selEnd(), 50);
    EXPECT_EQ(end->text(), "00:00:50 ]");
    EXPECT_EQ(end->x() + end->width(), 187);
    EXPECT_EQ(end->y(), 299);
    EXPECT_FALSE(end->isHidden());

    bar->setValue(10);
    window.click("sbtnSelStart");
    bar->setValue(90);
    window.click("sbtnSelEnd");
    // Once the markers are apart, at 10 and 90, the end label moves back up to the start label's
    // row, 289. The length is 90 - 10 = 80 s, shown as 00:01:20.
    EXPECT_EQ(end->y(), start->y());
    EXPECT_EQ(start->y(), 289);
    EXPECT_EQ(length->text(), "The length of the marked rang is 00:01:20");

    window.get<QRadioButton>("rdbEqual")->setChecked(true);
    // Erase clears the fields and the selection and hides the markers. The bar's position and the
    // section choice stay as they were.
    window.click("sbtnErase");
    EXPECT_EQ(window.edit("edtStart")->text(), "00:00:00");
    EXPECT_EQ(window.edit("edtEnd")->text(), "00:00:00");
    EXPECT_EQ(bar->selStart(), 0);
    EXPECT_EQ(bar->selEnd(), 0);
    for (const QLabel* label : {start, end, length})
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
    EXPECT_EQ(bar->value(), 90);
    EXPECT_TRUE(window.get<QRadioButton>("rdbEqual")->isChecked());
}

TEST_F(MainFormPreviewTest, TypedTimesAreTakenOnEnterAndOnLeavingTheField)
{
    // '.' is fixed so that 00:00:10.6 below reads as a fraction; the locale's separator comes back
    // at the test's end.
    overrideLocaleDecimalSeparator(QLatin1Char('.'));
    Window window(program.appDir(), {longClip()}, media.factory());
    ASSERT_TRUE(window.activate());
    ASSERT_TRUE(window.waitForLength("00:02:05"));
    window.click("sbtnPausePreview");
    DSTrackBar* bar = window.bar();
    bar->setRange(0, 125);

    window.typeAndEnter("edtStart", "0:1:5");
    EXPECT_EQ(window.edit("edtStart")->text(), "00:01:05");
    EXPECT_EQ(bar->selStart(), 65);
    EXPECT_EQ(window.label("labStart")->text(), "[ 00:01:05");
    EXPECT_FALSE(window.label("labStart")->isHidden());

    // Leaving the field for edtSource commits 0:0:5 without a Return, so selStart becomes 5.
    window.typeAndLeave("edtStart", "0:0:5", "edtSource");
    EXPECT_EQ(bar->selStart(), 5);

    // Not a time code: left as typed, nothing else changes.
    window.typeAndLeave("edtEnd", "1:30", "edtStart");
    EXPECT_EQ(window.edit("edtEnd")->text(), "1:30");
    EXPECT_EQ(bar->selEnd(), 0);
    EXPECT_TRUE(window.label("labEnd")->isHidden());

    // The length runs to the typed fraction, the selection to the nearest second.
    window.typeAndEnter("edtEnd", "00:00:10.6");
    // 10.6 s rounds to 11 for the selection, and the field shows the whole seconds, 00:00:10. The
    // length is 10.6 - 5 = 5.6 s, shown as 00:00:05.
    EXPECT_EQ(bar->selEnd(), 11);
    EXPECT_EQ(window.edit("edtEnd")->text(), "00:00:10");
    EXPECT_EQ(window.label("labLength")->text(), "The length of the marked rang is 00:00:05");

    // Past the end: the band and the marker stop at the media's end, the field keeps the time.
    window.typeAndEnter("edtEnd", "0:5:0");
    // 300 s is past the 125.7 s source. The selection stops at 126 and the length at 125.7 - 5 =
    // 120.7 s, which is 00:02:00.
    EXPECT_EQ(bar->selEnd(), 126);
    EXPECT_EQ(window.edit("edtEnd")->text(), "00:05:00");
    const QLabel* end = window.label("labEnd");
    EXPECT_EQ(end->x() + end->width(), 337);
    EXPECT_EQ(window.label("labLength")->text(), "The length of the marked rang is 00:02:00");

    // Switching to another window is no leaving of the field.
    window.edit("edtStart")->setFocus();
    // setText changes no selection by itself. The focus then moves to another window, which is not
    // leaving the field, so selStart stays at 5.
    window.edit("edtStart")->setText("0:0:20");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(bar->selStart(), 5);
    EXPECT_EQ(window.edit("edtStart")->text(), "0:0:20");
    overrideLocaleDecimalSeparator(std::nullopt);
}

TEST_F(MainFormPreviewTest, ASecondSourceReplacesTheFirstAndResetsTheRange)
{
    // The fake media reports 20000 ms for the short test video's path.
    media.lengths.insert(shortTestVideo(), 20000);
    Window window(program.appDir(), {longClip()}, media.factory());
    ASSERT_TRUE(window.waitForLength("00:02:05"));
    window.typeAndEnter("edtStart", "0:0:10");
    window.typeAndEnter("edtEnd", "0:1:10");
    window.bar()->timerTick();
    window.seekWithTheBar(100);
    // The bar's value is scaled from the 125 s maximum back to 125700 ms: a value of 100 gives
    // 100560 ms.
    const std::int64_t target = 125700LL * window.bar()->value() / 125;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.form.filterGraph().currentPosition() >= target; }, kMediaTimeout))
        << window.form.filterGraph().currentPosition() << " short of " << target;

    // The drop resets the range, the selection and the markers at once. The new length then shows,
    // and the position is within the new 20 s source.
    ASSERT_TRUE(window.drop({QUrl::fromLocalFile(shortTestVideo())}));
    EXPECT_EQ(window.edit("edtSource")->text(), shortTestVideo());
    EXPECT_EQ(window.edit("edtStart")->text(), "00:00:00");
    EXPECT_EQ(window.edit("edtEnd")->text(), "00:00:00");
    EXPECT_EQ(window.bar()->selStart(), 0);
    EXPECT_EQ(window.bar()->selEnd(), 0);
    for (const char* marker : {"labStart", "labEnd", "labLength"})
        EXPECT_TRUE(window.label(marker)->isHidden()) << marker;
    ASSERT_TRUE(window.waitForLength("00:00:20"));
    EXPECT_EQ(window.label("labMiddle")->text(), "00:00:10");
    EXPECT_LT(window.form.filterGraph().currentPosition(), 20000);
    EXPECT_TRUE(window.bar()->timerEnabled());
}

// Only the first argument is used. The extension check ignores case. A .tmp file gives its first
// line, and nothing loads if that line is empty or names a .txt. A folder, a .txt or a missing
// video is passed over silently. An empty or missing .tmp gives one error box naming the path.
TEST_F(MainFormPreviewTest, CommandLineTakesASupportedFileOrTheFirstLineOfAListFile)
{
    const QString clip = dummyFile("in/Clip.AVI");
    const QString trip = dummyFile("in/Trip.wmv");
    const QString notes = dummyFile("in/Notes.txt");
    program.makeFolder("in/Movie.avi");
    program.writeFile("in/List.TMP", (trip + "\r\n" + clip + "\r\n").toUtf8());
    program.writeFile("in/Blank.tmp", ("\r\n" + trip).toUtf8());
    program.writeFile("in/Text.tmp", notes.toUtf8());
    program.writeFile("in/Empty.tmp", "");

    const struct
    {
        QStringList arguments;
        QString loaded;
        bool error;
    } cases[] = {
        {{}, "", false},
        {{clip, trip}, clip, false},
        {{program.path("in/List.TMP")}, trip, false},
        {{program.path("in/Blank.tmp")}, "", false},
        {{program.path("in/Text.tmp")}, "", false},
        {{notes}, "", false},
        {{program.path("in/Movie.avi")}, "", false},
        {{program.path("in/Missing.avi")}, "", false},
        {{program.path("in/Empty.tmp")}, "", true},
        {{program.path("in/Missing.tmp")}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The boxes are cleared per case, so each count covers only that case's window.
        dialogs.boxes.clear();
        Window window(program.appDir(), c.arguments, media.factory());
        EXPECT_EQ(window.edit("edtSource")->text(), c.loaded);
        EXPECT_EQ(window.form.sourceLoaded(), !c.loaded.isEmpty());
        EXPECT_EQ(window.get<QWidget>("panbanner")->isHidden(), !c.loaded.isEmpty());
        EXPECT_TRUE(window.form.acceptDrops());
        ASSERT_EQ(dialogs.boxes.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
            EXPECT_TRUE(dialogs.boxes[0].text.contains(c.arguments[0])) << dialogs.boxes[0].text.toStdString();
        }
    }
}

TEST_F(MainFormPreviewTest, RelativeCommandLinePathIsTakenFromTheCurrentFolder)
{
    const QString clip = dummyFile("in/Clip.mp4");
    program.writeFile("Preferences.ini", "[Main]\r\nAptotic=0\r\n");
    const QString previous = QDir::currentPath();
    // A relative argument is resolved against the current folder when the window is built, so the
    // folder is restored right after construction.
    QDir::setCurrent(program.path("in"));
    Window window(program.appDir(), {"Clip.mp4"}, media.factory());
    QDir::setCurrent(previous);
    EXPECT_EQ(window.edit("edtSource")->text(), clip);
    EXPECT_EQ(window.edit("edtOutputDir")->text(), program.path("in") + "/");
}

// Only the first URL of a drop counts. If it is a folder, a .txt, a missing file or not a local
// file, nothing loads, even when a good file follows, and the drop is still accepted. Nothing
// loads while the progress panel shows. A path longer than 253 characters loads with no error box.
TEST_F(MainFormPreviewTest, DroppedFilesLoadTheFirstWholeUnlessAJobRuns)
{
    const QString first = dummyFile("drop/First.avi");
    const QString second = dummyFile("drop/Second.avi");
    const QString third = dummyFile("drop/Third.avi");
    program.makeFolder("drop/Folder.avi");
    const QString notes = dummyFile("drop/Notes.txt");
    const QString longName(120, QLatin1Char('n'));
    const QString deep = dummyFile("drop/" + longName + "/" + longName + "/Deep.mpg");
    // Two 120-character folder names make the path longer than 253 characters.
    ASSERT_GT(deep.size(), 253);

    Window window(program.appDir(), {}, media.factory());
    EXPECT_TRUE(window.drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)}));
    EXPECT_EQ(window.edit("edtSource")->text(), first);

    for (const QString& ignored : {program.path("drop/Folder.avi"), notes, program.path("drop/Missing.avi")}) {
        EXPECT_TRUE(window.drop({QUrl::fromLocalFile(ignored), QUrl::fromLocalFile(second)}));
        EXPECT_EQ(window.edit("edtSource")->text(), first) << ignored.toStdString();
    }
    EXPECT_TRUE(window.drop({QUrl(QStringLiteral("https://example.com/Clip.avi"))}));
    EXPECT_EQ(window.edit("edtSource")->text(), first);

    // While a job runs the progress panel is up: the drop is released untouched.
    window.get<QWidget>("panProgress")->show();
    EXPECT_TRUE(window.drop({QUrl::fromLocalFile(second)}));
    EXPECT_EQ(window.edit("edtSource")->text(), first);
    window.get<QWidget>("panProgress")->hide();

    EXPECT_TRUE(window.drop({QUrl::fromLocalFile(deep)}));
    EXPECT_EQ(window.edit("edtSource")->text(), deep);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormPreviewTest, FilesDroppedOnAnyControlLoadAndTextFieldsStayAsTheyWere)
{
    program.writeFile("Preferences.ini",
                      "[Main]\nAptotic=1\nPrecise Times=0\n"); // the output folder does not follow the drops
    Window window(program.appDir(), {}, media.factory());
    // The fake media draws no picture of its own: a plain widget stands in for one.
    auto* picture = new QWidget(window.get<QWidget>("VideoWindow"));
    picture->setObjectName("picture");
    window.form.show();

    QList<QWidget*> targets;
    for (QLineEdit* field : window.form.findChildren<QLineEdit*>())
        targets.append(field);
    for (const char* name : {"picture", "VideoWindow", "panbanner", "sbtnPlayPreview", "cmbProfile", "tkbProgress"})
        targets.append(window.get<QWidget>(name));
    ASSERT_GE(targets.size(), 10);

    // With the window enabled, every target's drop loads the file and leaves the other fields as
    // they were. With it disabled, no target takes the drop and the source stays.
    for (bool enabled : {true, false}) {
        window.form.setEnabled(enabled);
        for (QWidget* target : targets) {
            const QString name = target->objectName();
            SCOPED_TRACE(name.toStdString() + (enabled ? "" : ", window disabled"));
            // Each drop gets its own file, named from the target and the enabled state, so a load
            // shows as a change of edtSource.
            const QString file = dummyFile(QStringLiteral("drop/%1%2.avi").arg(name).arg(enabled));
            const QString before = window.edit("edtSource")->text();
            const QStringList fields = window.otherFieldTexts();

            EXPECT_EQ(Window::dropOn(target, file), enabled);
            EXPECT_EQ(window.edit("edtSource")->text(), enabled ? file : before);
            EXPECT_EQ(window.otherFieldTexts(), fields);
        }
    }

    // Plain text is no file: a text field takes it as typed.
    window.form.setEnabled(true);
    const QString loaded = window.edit("edtSource")->text();
    QMimeData text;
    text.setText("typed");
    window.edit("edtOutputDir")->clear();
    // Text without a URL is not a file, so the field under it inserts the text and the source
    // stays loaded.
    EXPECT_TRUE(Window::dropOn(window.edit("edtOutputDir"), text));
    EXPECT_EQ(window.edit("edtOutputDir")->text(), "typed");
    EXPECT_EQ(window.edit("edtSource")->text(), loaded);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormPreviewTest, FileDroppedOnThePlayingPictureLoads)
{
    Window window(program.appDir(), {shortTestVideo()}, &MediaGraph::create);
    window.form.show();
    auto* renderer = window.form.findChild<QVideoWidget*>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->isVisible());

    // The renderer and every widget inside it are tried, since the platform sends a drag to
    // whichever of them is under the cursor.
    QList<QWidget*> targets = renderer->findChildren<QWidget*>();
    targets.prepend(renderer);
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->metaObject()->className());
        const QString file = dummyFile(QStringLiteral("drop/%1.avi").arg(targets.indexOf(target)));
        EXPECT_TRUE(Window::dropOn(target, file));
        EXPECT_EQ(window.edit("edtSource")->text(), file);
    }
}

TEST_F(MainFormPreviewTest, OpenVideoLoadsTheChosenNameWithoutCheckingIt)
{
    FakeFileDialogs files;
    QString answer = program.path("no such file.xyz");
    // The first click gets the name and the second gets nullopt, which the dialog gives as
    // cancelled.
    files.answers = {answer, std::nullopt};

    Window window(program.appDir(), {}, media.factory());
    window.click("sbtnOpen");
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(files.requests[0].owner, &window.form);
    // The dialog is opened as the form's Open dialog, with name filters built from the form's own
    // filter string.
    EXPECT_EQ(files.requests[0].nameFilters, fileDialogNameFilters(window.form.openDialogFilter()));
    EXPECT_EQ(window.edit("edtSource")->text(), answer);
    EXPECT_TRUE(window.form.sourceLoaded());
    EXPECT_TRUE(window.get<QWidget>("panbanner")->isHidden());

    // Cancelled: nothing changes.
    const QString loaded = answer;
    answer.clear();
    window.click("sbtnOpen");
    EXPECT_EQ(window.edit("edtSource")->text(), loaded);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormPreviewTest, OpenVideoRefusesANamedPipe)
{
    const QString pipe = program.path("pipe.mp4");
    // A named pipe with a video extension passes the name check, so only the file-type check can
    // refuse it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    FakeFileDialogs files;
    files.answers = {pipe};

    Window window(program.appDir(), {}, media.factory());
    window.click("sbtnOpen");
    EXPECT_TRUE(window.edit("edtSource")->text().isEmpty());
    EXPECT_FALSE(window.form.sourceLoaded());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // Nothing loads, and a single box shows notRegularFileText for the pipe's path.
    EXPECT_EQ(dialogs.boxes[0].text, notRegularFileText(pipe));
}

} // namespace
