#include "probe/sourceprobe.h"
#include "support/tempprogramdir.h"
#include "support/testmedia.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(SourceProbeTest, ReadsTheDurationTheFileStates)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the videos";
    const TempProgramDir folder;
    const std::optional<SourceProbe> video = probeSource(makeTestVideo(folder.path("clip.mp4"), 1.5));
    ASSERT_TRUE(video && video->durationMs);
    EXPECT_NEAR(static_cast<double>(*video->durationMs), 1500, 100); // within a frame

    // A raw stream is media, but states no length.
    const std::optional<SourceProbe> raw = probeSource(makeTestVideo(folder.path("clip.h264"), 1));
    ASSERT_TRUE(raw);
    EXPECT_FALSE(raw->durationMs);
}

TEST(SourceProbeTest, GivesNothingForWhatIsNoMediaFile)
{
    const TempProgramDir folder;
    folder.writeFile("garbage.mp4", "no video in here");
    folder.makeFolder("folder.mp4");
    // Opening a named pipe would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path("pipe.mp4")).constData(), 0600), 0);
    for (const QString& path : {QString(), folder.path("missing.mp4"), folder.path("garbage.mp4"),
                                folder.path("folder.mp4"), folder.path("pipe.mp4")}) {
        EXPECT_FALSE(probeSource(path)) << path.toStdString();
    }
}

// Runs ffmpeg over lavfi sources; false when it fails.
bool makeMedia(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-y", "-v", "error"} + arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

TEST(SourceProbeTest, ReadsTheFramesOnTheClockOfTheFirstFrame)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the videos";
    const TempProgramDir folder;
    // The picture starts at 10 s and runs 4 s at 25 frames a second, a keyframe every second; the sound, which
    // an AAC encoder starts a little early, stops after 2 s.
    const QString offset = folder.path("offset.mp4");
    ASSERT_TRUE(makeMedia({"-f",
                           "lavfi",
                           "-i",
                           "testsrc=duration=4:size=64x48:rate=25",
                           "-f",
                           "lavfi",
                           "-i",
                           "sine=duration=2",
                           "-c:v",
                           "libx264",
                           "-preset",
                           "ultrafast",
                           "-g",
                           "25",
                           "-bf",
                           "2",
                           "-c:a",
                           "aac",
                           "-output_ts_offset",
                           "10",
                           offset}));
    const std::optional<SourceProbe> probe = probeSource(offset, ProbeDepth::Frames);
    ASSERT_TRUE(probe && probe->timeline);
    const SourceTimeline& timeline = *probe->timeline;
    ASSERT_EQ(timeline.frameTimes.size(), 100u);
    EXPECT_EQ(timeline.frameTimes.front(), 0);
    EXPECT_NEAR(timeline.frameTimes[50], 2.0, 1e-6);
    EXPECT_NEAR(timeline.end, 4.0, 1e-6);
    EXPECT_EQ(probe->jobDurationMs(), 4000);
    ASSERT_EQ(timeline.keyframeTimes.size(), 4u);
    EXPECT_NEAR(timeline.keyframeTimes[3], 3.0, 1e-6);
    // The file starts with its sound, before the first frame.
    EXPECT_GT(timeline.encoderOffset, 0);
    EXPECT_LT(timeline.encoderOffset, 0.1);
    EXPECT_TRUE(timeline.hasVideo && timeline.hasAudio);
    EXPECT_NEAR(timeline.soundEnd, 2.0, 0.05);
    EXPECT_FALSE(timeline.variableFrameRate());
    EXPECT_TRUE(timeline.seeksByIndex);

    // An MPEG program stream states a time on some packets only, and is found only by its timestamps.
    const QString program = folder.path("program.mpg");
    ASSERT_TRUE(makeMedia({"-f", "lavfi", "-i", "testsrc=duration=2:size=64x48:rate=25", "-c:v", "mpeg2video", "-g",
                           "12", "-bf", "2", "-f", "mpeg", program}));
    const std::optional<SourceProbe> mpeg = probeSource(program, ProbeDepth::Frames);
    ASSERT_TRUE(mpeg && mpeg->timeline);
    EXPECT_EQ(mpeg->timeline->frameTimes.size(), 50u);
    EXPECT_NEAR(mpeg->timeline->frameTimes.back(), 1.96, 1e-6);
    EXPECT_FALSE(mpeg->timeline->seeksByIndex);
    EXPECT_FALSE(mpeg->timeline->hasAudio);
}

TEST(SourceProbeTest, APlayersClockRunsAheadByWhereItCountsFrom)
{
    const struct
    {
        const char* name;
        std::int64_t fileStart;
        std::optional<std::int64_t> streamsEnd;
        std::optional<std::int64_t> firstFrame;
        std::int64_t playerDuration;
        std::int64_t offset;
    } cases[] = {
        // An MP4 whose edit list starts it at 10 s: the player counts from zero and shows nothing for 10 s.
        {"delayed MP4", 9976, 30000, 10000, 30000, 10000},
        // A transport stream starting at 1.4 s: the player counts from the file's start.
        {"transport stream", 1400, 21423, 1423, 20025, 23},
        {"from zero", 0, 30000, 0, 30000, 0},
        {"no picture", 2000, 7000, std::nullopt, 7000, 2000},
        {"no length stated", 1400, std::nullopt, 1423, 20000, 23},
    };
    for (const auto& c : cases) {
        SourceProbe probe;
        probe.fileStartMs = c.fileStart;
        probe.streamsEndMs = c.streamsEnd;
        probe.firstFrameMs = c.firstFrame;
        EXPECT_EQ(probe.playerOffsetMs(c.playerDuration), c.offset) << c.name;
    }
}

TEST(BackgroundProbeTest, GivesTheReadingOfTheFileAsItIsNow)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the videos";
    const TempProgramDir folder;
    const QString clip = makeTestVideo(folder.path("clip.mp4"), 2);
    const QString other = makeTestVideo(folder.path("other.mp4"), 3);
    const auto lengthOf = [](const std::optional<SourceProbe>& probe) {
        return probe ? probe->jobDurationMs().value_or(-1) : -2;
    };

    BackgroundProbe background;
    background.start(clip);
    EXPECT_EQ(lengthOf(background.result(clip)), 2000);
    EXPECT_EQ(lengthOf(background.result(clip)), 2000); // kept
    // Another path than the one being read is read at once.
    EXPECT_EQ(lengthOf(background.result(other)), 3000);
    // A file replaced after its reading began is read again.
    background.start(clip);
    ASSERT_TRUE(QFile::remove(clip));
    ASSERT_TRUE(QFile::copy(other, clip));
    EXPECT_EQ(lengthOf(background.result(clip)), 3000);
    // A reading dropped for the next one does not stand in for it.
    background.start(other);
    background.start(clip);
    EXPECT_EQ(lengthOf(background.result(clip)), 3000);
}

} // namespace
