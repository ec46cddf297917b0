#include "probe/sourceprobe.h"
#include "support/tempprogramdir.h"
#include "support/testmedia.h"

#include <QFile>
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

} // namespace
