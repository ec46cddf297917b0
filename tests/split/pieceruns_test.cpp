#include "split/pieceruns.h"
#include "support/tempprogramdir.h"
#include "support/testtimelines.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// A one-clip plan from 3.32 s to 9.5 s, or `sections` equal sections from 3.32 s to the end, over 12 s of
// HEVC with a keyframe every 2 s.
SplitPlan smartPlan(const TempProgramDir& program, CutRule cut, int sections = 0)
{
    auto timeline = evenFrames(300, 0.04, 50);
    timeline->videoCodec = "hevc";
    timeline->videoProfile = 2;
    timeline->pixelFormat = "yuv420p10le";
    SplitInputs inputs;
    inputs.sourcePath = program.path("in/phone.mov");
    inputs.startText = "00:00:03.32";
    inputs.endText = sections > 0 ? "00:00:12" : "00:00:09.5";
    if (sections > 0) {
        inputs.mode = SplitMode::EqualSections;
        inputs.sectionText = QString::number(sections);
    }
    inputs.profilePath = program.path("Profiles/Lossless.apf");
    inputs.outputDir = program.path("out");
    inputs.durationMs = 12000;
    inputs.timeline = timeline;
    inputs.cut = cut;
    return std::get<SplitPlan>(SplitPlan::make(inputs));
}

class PieceRunsTest : public ::testing::Test
{
protected:
    PieceRunsTest()
    {
        program.writeFile("in/phone.mov", "video");
        program.writeFile("Profiles/Lossless.apf", "[Main]\n");
        program.makeFolder("out");
    }

    QList<PieceRun> runs(CutRule cut, const QString& switches = {}) const
    {
        return pieceRuns(smartPlan(program, cut), 1, SplitMode::OneClip, switches, {}, "ffmpeg", "out.mov", "work");
    }

    TempProgramDir program;
};

TEST_F(PieceRunsTest, ASmartPieceMakesBothEndsAgainInTheSourcesFormatThenJoins)
{
    const QList<PieceRun> got = runs(CutRule::Smart);
    ASSERT_EQ(got.size(), 3);
    const QString source = program.path("in/phone.mov");
    // The frames before the keyframe at 4 s, from the keyframe at 2 s, kept as stored and on their own times.
    EXPECT_EQ(got[0].program, "ffmpeg");
    EXPECT_EQ(got[0].command, " -y -copyts -start_at_zero -noaccurate_seek -ss 2 -noautorotate -i \"" + source +
                                  "\" -ss 3.319 -t 0.68 -fps_mode vfr -map 0:v:0 -map 0:a? -c:a copy -sn -dn -c:v "
                                  "libx265 -preset ultrafast -crf 16 -x265-params bframes=0:log-level=error -pix_fmt "
                                  "yuv420p10le -profile:v main10 \"work/head1.mov\"");
    EXPECT_DOUBLE_EQ(got[0].length, 0.68);
    EXPECT_TRUE(got[1].arguments.contains("7.999")); // the frames from the keyframe at 8 s on
    // The join, shown as brindlecut-join's command line for the same piece.
    ASSERT_TRUE(got[2].join);
    EXPECT_EQ(got[2].command, " -i \"" + source +
                                  "\" -from 3.32 -to 9.52 -copy-from 4 -copy-to 8 -head \"work/head1.mov\" -tail "
                                  "\"work/tail1.mov\" \"out.mov\"");
    EXPECT_EQ(got[2].arguments.last(), "out.mov");
    EXPECT_DOUBLE_EQ(got[2].length, 6.2);
    const JoinRequest& join = *got[2].join;
    EXPECT_EQ(std::tuple(join.start, join.end, join.copyFrom, join.copyTo), std::tuple(3.32, 9.52, 4.0, 8.0));
    EXPECT_EQ(std::tuple(join.headPath, join.tailPath, join.outputPath),
              std::tuple(QString("work/head1.mov"), QString("work/tail1.mov"), QString("out.mov")));
}

TEST_F(PieceRunsTest, KeyframeCutsAndPiecesWithoutVideoOnlyCopy)
{
    const QList<PieceRun> keyframes = runs(CutRule::Keyframes, " -c:v copy -an -sn");
    ASSERT_EQ(keyframes.size(), 1);
    // Moved to the keyframes at 4 s and 10 s; the profile's choices leave the sound and subtitles out.
    EXPECT_EQ(keyframes[0].arguments,
              QStringList({"-i", program.path("in/phone.mov"), "-from", "4", "-to", "10", "-an", "-sn", "out.mov"}));
    const QList<PieceRun> soundOnly = runs(CutRule::Smart, " -vn");
    ASSERT_EQ(soundOnly.size(), 1);
    ASSERT_TRUE(soundOnly[0].join);
    EXPECT_FALSE(soundOnly[0].arguments.contains("-head"));
    EXPECT_TRUE(soundOnly[0].join->headPath.isEmpty());
    // The profile's choices reach the join itself.
    EXPECT_EQ(std::tuple(keyframes[0].join->video, keyframes[0].join->audio, keyframes[0].join->subtitles),
              std::tuple(true, false, false));
    EXPECT_FALSE(soundOnly[0].join->video);
}

TEST_F(PieceRunsTest, OneRunMakesBothSidesOfABoundaryBetweenKeyframes)
{
    // Two sections meeting at 7.68 s (the frame at 7.66 s), between the keyframes at 6 s and 8 s.
    const SplitPlan plan = smartPlan(program, CutRule::Smart, 2);
    const auto runsOf = [&](int n, const std::optional<MadeHead>& made) {
        return pieceRuns(plan, n, SplitMode::EqualSections, {}, {}, "ffmpeg", "out.mov", "work", made);
    };
    const QList<PieceRun> first = runsOf(1, std::nullopt);
    ASSERT_EQ(first.size(), 3);
    // The tail's run decodes from 6 s once for both outputs: the tail, then the second piece's head.
    const PieceRun& boundary = first[1];
    EXPECT_EQ(boundary.arguments.count("-i"), 1);
    EXPECT_EQ(boundary.arguments.filter("work/").join(' '), "work/tail1.mov work/head2.mov");
    EXPECT_TRUE(boundary.command.endsWith(" -ss 7.679 -t 0.32 -fps_mode vfr" + remadeFrameSwitches(*plan.timeline()) +
                                          " \"work/head2.mov\""))
        << boundary.command.toStdString();
    EXPECT_DOUBLE_EQ(boundary.length, 1.68 + 0.32);
    ASSERT_TRUE(boundary.nextHead);
    EXPECT_EQ(boundary.nextHead->path, "work/head2.mov");

    struct Case
    {
        const char* name;
        std::optional<MadeHead> made;
        qsizetype runs;
    };
    const Case cases[] = {
        {"made by the run before", boundary.nextHead, 1},
        {"nothing made", std::nullopt, 2},
        {"made for another boundary", MadeHead{7.6, 8, "work/head2.mov"}, 2},
    };
    for (const Case& c : cases) {
        const QList<PieceRun> second = runsOf(2, c.made);
        ASSERT_EQ(second.size(), c.runs) << c.name;
        ASSERT_TRUE(second.last().join) << c.name;
        EXPECT_EQ(second.last().join->headPath, "work/head2.mov") << c.name;
        // Otherwise the piece makes its head itself.
        EXPECT_EQ(second[0].arguments.last() == "work/head2.mov", c.runs == 2) << c.name;
    }
}

} // namespace
