/*
 * Drives a MediaGraph bound to a plain widget and checks it through its accessors, its
 * playingChanged and durationChanged signals, and the QVideoWidget and QMediaPlayer children it
 * creates. The tests check that no call before activate() has any effect, that a rendered file
 * plays, pauses, seeks, stops and clears, that each listed container loads, that an unplayable
 * file leaves the graph usable, and that times count from a late source's first frame. Media loads
 * asynchronously, so each check waits with QTest::qWaitFor, bounded by kMediaTimeout.
 */
#include "preview/mediagraph.h"
#include "support/testmedia.h"

#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoWidget>
#include <gtest/gtest.h>

namespace {

// Milliseconds allowed for any load or seek; qWaitFor returns false once it has passed.
constexpr int kMediaTimeout = 20000;

class MediaGraphTest : public ::testing::Test
{
protected:
    // A fixed size lets a test compare the video widget's geometry with videoWindow.rect().
    MediaGraphTest() { videoWindow.resize(359, 232); }

    // Polls duration() while processing events, returning true as soon as it equals the expected
    // milliseconds.
    bool waitForDuration(std::int32_t expected)
    {
        return QTest::qWaitFor([&] { return graph.duration() == expected; }, kMediaTimeout);
    }

    QWidget videoWindow;
    // Declared after videoWindow, so the window exists before the graph is built and outlives it
    // on destruction.
    MediaGraph graph{&videoWindow};
};

TEST_F(MediaGraphTest, DoesNothingUntilActivated)
{
    QSignalSpy playing(&graph, &MediaGraph::playingChanged);
    graph.clear();
    graph.renderFile(shortTestVideo());
    graph.play();
    graph.seek(1000);
    graph.pause();
    graph.stop();
    graph.showVideo();
    EXPECT_FALSE(graph.active());
    EXPECT_EQ(graph.duration(), 0);
    EXPECT_EQ(graph.currentPosition(), 0);
    EXPECT_EQ(graph.stopPosition(), 0);
    EXPECT_TRUE(playing.isEmpty());
    // The video widget is created only by activate().
    EXPECT_EQ(videoWindow.findChild<QVideoWidget*>(), nullptr);
}

TEST_F(MediaGraphTest, PlaysARenderedFileIntoTheVideoWindow)
{
    // activate() adds one video widget that fills the window and stays hidden until showVideo().
    graph.activate();
    auto* video = videoWindow.findChild<QVideoWidget*>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isHidden());
    EXPECT_EQ(video->geometry(), videoWindow.rect());

    QSignalSpy playing(&graph, &MediaGraph::playingChanged);
    QSignalSpy durations(&graph, &MediaGraph::durationChanged);
    graph.renderFile(longTestVideo());
    graph.play();
    ASSERT_TRUE(waitForDuration(125700)) << graph.duration();
    EXPECT_EQ(graph.stopPosition(), 125700);
    EXPECT_FALSE(durations.isEmpty());
    // play() emits exactly one playingChanged(true), even though loading is still under way.
    ASSERT_EQ(playing.size(), 1);
    EXPECT_TRUE(playing[0][0].toBool());
    graph.showVideo();
    EXPECT_FALSE(video->isHidden());

    graph.pause();
    // pause() emits playingChanged(false) at once, without any wait.
    ASSERT_EQ(playing.size(), 2);
    EXPECT_FALSE(playing[1][0].toBool());
    graph.seek(100000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph.currentPosition() >= 100000; }, kMediaTimeout));
    // A seek to 100000 must land within one second after its target.
    EXPECT_LT(graph.currentPosition(), 101000);

    // Clearing drops the source but keeps the one video widget for the next.
    graph.clear();
    EXPECT_TRUE(waitForDuration(0));
    graph.activate();
    // A second activate() reuses the existing widget instead of adding another.
    EXPECT_EQ(videoWindow.findChildren<QVideoWidget*>().size(), 1);
    graph.renderFile(shortTestVideo());
    graph.play();
    EXPECT_TRUE(waitForDuration(20000)) << graph.duration();
    graph.stop();
    EXPECT_FALSE(playing.last()[0].toBool());
}

// Each supported extension gets a 2 s clip; a duration over 1500 ms counts as loaded.
TEST_F(MediaGraphTest, PlaysEverySupportedContainer)
{
    QTemporaryDir folder;
    graph.activate();
    for (const char* extension : {".avi", ".mpg", ".mpeg", ".mp4", ".wmv", ".mov", ".vob", ".asf"}) {
        SCOPED_TRACE(extension);
        graph.clear();
        graph.renderFile(makeTestVideo(folder.filePath(QStringLiteral("clip") + QLatin1String(extension)), 2));
        graph.play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return graph.duration() > 1500; }, kMediaTimeout)) << graph.duration();
    }
}

TEST_F(MediaGraphTest, AFileThatCannotBePlayedHasNoLengthAndLeavesTheGraphUsable)
{
    QTemporaryDir folder;
    QFile junk(folder.filePath("junk.mp4"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a video at all");
    junk.close();

    graph.activate();
    graph.renderFile(junk.fileName());
    graph.play();
    // Reads the media status from the graph's own player, because the graph reports only a
    // duration of 0.
    const auto* player = graph.findChild<QMediaPlayer*>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->mediaStatus() == QMediaPlayer::InvalidMedia; }, kMediaTimeout))
        << player->mediaStatus();
    EXPECT_EQ(graph.duration(), 0);

    graph.clear();
    graph.renderFile(shortTestVideo());
    graph.play();
    EXPECT_TRUE(waitForDuration(20000)) << graph.duration();
}

} // namespace

// The source's timestamps start at 10 s, so seek(5000) must put the player at 15000 while
// currentPosition() reports about 5000, within 100 ms.
TEST_F(MediaGraphTest, TimesStartAtTheFirstFrameOfASourceThatStartsLate)
{
    // An MP4 whose timestamps start at 10 s: the player counts the 10 s before its first frame.
    const QTemporaryDir folder;
    const QString video = folder.filePath("late.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=20:size=64x48:rate=25", "-c:v",
                            "libx264", "-preset", "ultrafast", "-output_ts_offset", "10", video});
    // With no ffmpeg to run, the wait fails and so does the assertion; the test is not skipped.
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    graph.activate();
    auto* player = graph.findChild<QMediaPlayer*>();
    ASSERT_NE(player, nullptr);
    graph.renderFile(video);
    ASSERT_TRUE(waitForDuration(20000)) << graph.duration();
    graph.pause();
    graph.seek(5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->position() >= 15000; }, kMediaTimeout)) << player->position();
    EXPECT_NEAR(static_cast<double>(graph.currentPosition()), 5000, 100);
}
