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

constexpr int kMediaTimeout = 20000;

class MediaGraphTest : public ::testing::Test
{
protected:
    MediaGraphTest() { videoWindow.resize(359, 232); }

    bool waitForDuration(std::int32_t expected)
    {
        return QTest::qWaitFor([&] { return graph.duration() == expected; }, kMediaTimeout);
    }

    QWidget videoWindow;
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
    EXPECT_EQ(videoWindow.findChild<QVideoWidget*>(), nullptr);
}

TEST_F(MediaGraphTest, PlaysARenderedFileIntoTheVideoWindow)
{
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
    ASSERT_EQ(playing.size(), 1);
    EXPECT_TRUE(playing[0][0].toBool());
    graph.showVideo();
    EXPECT_FALSE(video->isHidden());

    graph.pause();
    ASSERT_EQ(playing.size(), 2);
    EXPECT_FALSE(playing[1][0].toBool());
    graph.seek(100000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph.currentPosition() >= 100000; }, kMediaTimeout));
    EXPECT_LT(graph.currentPosition(), 101000);

    // Clearing drops the source but keeps the one video widget for the next.
    graph.clear();
    EXPECT_TRUE(waitForDuration(0));
    graph.activate();
    EXPECT_EQ(videoWindow.findChildren<QVideoWidget*>().size(), 1);
    graph.renderFile(shortTestVideo());
    graph.play();
    EXPECT_TRUE(waitForDuration(20000)) << graph.duration();
    graph.stop();
    EXPECT_FALSE(playing.last()[0].toBool());
}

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

TEST_F(MediaGraphTest, MeasuresWhereTheFirstFrameIsShown)
{
    QTemporaryDir folder;
    // A picture whose timestamps start at 10 s, and one whose start at 0. (Four seconds: GStreamer loads no MP4
    // whose first timestamp lies five times its length in.)
    const QString shifted = folder.filePath("shifted.mp4");
    {
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=duration=4:size=64x48:rate=25",
                                "-c:v", "libx264", "-preset", "ultrafast", "-output_ts_offset", "10", shifted});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().data();
    }
    const struct
    {
        QString path;
        std::int64_t firstFrame;
    } cases[] = {{shifted, 10000}, {shortTestVideo(), 0}};

    int shown = 0;
    QObject::connect(&graph, &MediaGraph::firstFrameShown, &graph, [&shown] { ++shown; });
    graph.activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        shown = 0;
        graph.clear();
        EXPECT_EQ(graph.firstFramePosition(), 0);
        graph.renderFile(c.path);
        graph.play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return graph.duration() > 0; }, kMediaTimeout)) << c.path.toStdString();
        // Paused, the media shows a frame even where it cannot play the sound.
        graph.pause();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, kMediaTimeout));
        EXPECT_NEAR(static_cast<double>(graph.firstFramePosition()), static_cast<double>(c.firstFrame), 40.0);
        EXPECT_EQ(shown, 1);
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
