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

// A piece with picture lasts as long as its picture: a sound encoder's padding may stretch what the container
// states by a sound frame (WMA2 in ASF by two of 43 ms), more than a video frame.
TEST(SourceProbeTest, APieceWithPictureLastsAsLongAsItsPicture)
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        GTEST_SKIP() << "ffmpeg is needed to make the pieces";
    const TempProgramDir folder;
    const struct
    {
        const char* file;
        QStringList codecs;
        double picture;
        double planned;
        bool usable;
    } cases[] = {
        {"piece.wmv", {"-c:v", "wmv2", "-c:a", "wmav2"}, 3.003, 3.003, true},
        {"piece.mp4", {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}, 3.003, 3.003, true},
        {"short.wmv", {"-c:v", "wmv2", "-c:a", "wmav2"}, 2.9, 3.003, false},
    };
    for (const auto& c : cases) {
        const QString path = folder.path(c.file);
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
        ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i",
                                           "testsrc2=duration=4:size=64x48:rate=30000/1001", "-f", "lavfi", "-i",
                                           "sine=duration=4:sample_rate=48000", "-t", QString::number(c.picture)} +
                                   c.codecs + QStringList{path});
        ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0) << ffmpeg.readAll().toStdString();
        const PieceExpectation expectation{path, true, true, c.planned, 1 / 29.97 + 0.001};
        const std::optional<QString> fault = checkWrittenPiece(expectation);
        EXPECT_EQ(!fault, c.usable) << c.file << ": " << fault.value_or("usable").toStdString();
    }
}

} // namespace
