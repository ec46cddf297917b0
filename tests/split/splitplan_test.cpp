/*
 * Checks SplitPlan::make, which turns typed split inputs into either a SplitRefusal or a
 * SplitPlan, and the per-piece queries of the plan it returns. Each fixture test starts from
 * validInputs, changes a few fields, and compares refusals, piece counts, encoder texts, paths and
 * frame-aligned spans. The fixture pins the locale decimal separator to a point for its lifetime,
 * so typed times read the same on any machine. Several tests hand in a SourceTimeline of frame and
 * keyframe times, then walk the pieces to show that each frame of the range falls in exactly one
 * piece.
 */
#include "platform/numbers.h"
#include "split/splitplan.h"
#include "support/currentfolder.h"
#include "support/tempprogramdir.h"
#include "support/testtimelines.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Sets the locale decimal separator that time parsing uses for as long as the guard lives. On
// destruction it passes std::nullopt, which drops the override.
class SeparatorGuard
{
public:
    explicit SeparatorGuard(QChar separator) { overrideLocaleDecimalSeparator(separator); }
    ~SeparatorGuard() { overrideLocaleDecimalSeparator(std::nullopt); }
};

// Expected refusals hold a caption, a message and the name of the input they refer to, which is
// empty for the time checks. EXPECT_EQ compares whole SplitRefusal values against these.
const SplitRefusal kBadSource{"Invalid File", "Please specify a valid input video file.", "edtSource"};
const SplitRefusal kBadStart{"Invalid Start Time", "Please varify the Start Time you selected.", ""};
const SplitRefusal kBadEnd{"Invalid End Time", "Please varify the End Time you selected.", ""};
const SplitRefusal kBadRange{"Invalid Time", "The End Time should be later than the Start Time.", ""};
const SplitRefusal kBadSections{"Invalid Section", "Please specify a valid section quantity.", "edtSectionQty"};
const SplitRefusal kBadProfile{"Invalid Output Path", "Please select a valid output profile.", "cmbProfile"};
const SplitRefusal kBadOutput{"Invalid Output Path", "Please specify a valid output path.", "edtOutputDir"};

class SplitPlanTest : public ::testing::Test
{
protected:
    // Lays out the files that let validInputs pass every check: a source file, a profile file and
    // an existing output folder, all under the temporary program folder.
    SplitPlanTest()
    {
        program.writeFile("in/holiday.trip.mp4", "video");
        program.writeFile("Profiles/MP4.apf", "[Main]\n");
        program.makeFolder("out");
    }

    // Every check passes: a 30-second source cut from 5 to 15 seconds.
    SplitInputs validInputs() const
    {
        SplitInputs inputs;
        inputs.sourcePath = program.path("in/holiday.trip.mp4");
        inputs.startText = "00:00:05";
        inputs.endText = "00:00:15";
        inputs.mode = SplitMode::OneClip;
        inputs.sectionText = "3";
        inputs.profilePath = program.path("Profiles/MP4.apf");
        inputs.outputDir = program.path("out");
        // 30 s. The start must lie below this value, while the end may run past it.
        inputs.durationMs = 30000;
        return inputs;
    }

    // Reports a refusal's text as a non-fatal failure. std::get then throws
    // std::bad_variant_access, so a refused plan never reaches the test's checks.
    static SplitPlan planOf(const SplitInputs& inputs)
    {
        const auto result = SplitPlan::make(inputs);
        if (const auto* refusal = std::get_if<SplitRefusal>(&result))
            ADD_FAILURE() << refusal->text.toStdString();
        return std::get<SplitPlan>(result);
    }

    // Makes every test read typed times with a point unless the test sets its own guard.
    SeparatorGuard point{QLatin1Char('.')};
    TempProgramDir program;
};

} // namespace

TEST_F(SplitPlanTest, RefusesAtTheFirstFailingCheckOrGivesThePieceCount)
{
    const QString missing = program.path("nothing-here");
    const QString aFile = program.path("in/holiday.trip.mp4");
    const QString aFolder = program.path("in");
    const QString aPipe = program.path("in/pipe.mp4");
    // A FIFO exists on disk but is not a regular file, and the table expects it to be refused just
    // like a missing source.
    ASSERT_EQ(::mkfifo(QFile::encodeName(aPipe).constData(), 0600), 0);
    // Each row holds a description for failure messages, an edit applied to valid inputs, and
    // either the expected refusal or, when that is empty, the expected piece count.
    const struct
    {
        const char* what;
        std::function<void(SplitInputs&)> change;
        std::optional<SplitRefusal> refusal;
        int pieceCount;
    } cases[] = {
        {"all valid", [](SplitInputs&) {}, std::nullopt, 1},
        {"source missing", [&](SplitInputs& in) { in.sourcePath = missing; }, kBadSource, 0},
        {"source is a folder", [&](SplitInputs& in) { in.sourcePath = aFolder; }, kBadSource, 0},
        {"source empty", [](SplitInputs& in) { in.sourcePath.clear(); }, kBadSource, 0},
        {"source is a named pipe", [&](SplitInputs& in) { in.sourcePath = aPipe; }, kBadSource, 0},
        {"start unreadable", [](SplitInputs& in) { in.startText = "5"; }, kBadStart, 0},
        {"start reads as -1", [](SplitInputs& in) { in.startText = "00:00:-1"; }, kBadStart, 0},
        {"start at the duration",
         [](SplitInputs& in) {
             // A start equal to the 30 s duration is refused. The end is moved as well, so that
             // only the start check can fail.
             in.startText = "00:00:30";
             in.endText = "00:00:40";
         },
         kBadStart, 0},
        {"start 1 ms before the duration, end beyond it",
         [](SplitInputs& in) {
             // 29.999 s is 1 ms under the duration, so it passes even though the end lies 10 s
             // past the duration.
             in.startText = "00:00:29.999";
             in.endText = "00:00:40";
         },
         std::nullopt, 1},
        {"start and end 0",
         [](SplitInputs& in) {
             // With both times at 0, the end check fires before the range check, so the result is
             // the end refusal rather than the range one.
             in.startText = "00:00:00";
             in.endText = "00:00:00";
         },
         kBadEnd, 0},
        {"end unreadable", [](SplitInputs& in) { in.endText = "00:15"; }, kBadEnd, 0},
        {"end before start", [](SplitInputs& in) { in.endText = "00:00:04"; }, kBadRange, 0},
        {"end equals start", [](SplitInputs& in) { in.endText = "00:00:05"; }, kBadRange, 0},
        {"sections empty",
         [](SplitInputs& in) {
             in.mode = SplitMode::EqualSections;
             in.sectionText.clear();
         },
         kBadSections, 0},
        {"sections with letters, equal mode",
         [](SplitInputs& in) {
             in.mode = SplitMode::EqualSections;
             in.sectionText = "3x";
         },
         kBadSections, 0},
        {"sections with letters, one clip", [](SplitInputs& in) { in.sectionText = "abc"; }, std::nullopt, 1},
        {"sections 0",
         [](SplitInputs& in) {
             // Zero and negative quantities are not refused; the plan reports them as its piece
             // count as they stand.
             in.mode = SplitMode::EqualSections;
             in.sectionText = "0";
         },
         std::nullopt, 0},
        {"sections -2",
         [](SplitInputs& in) {
             in.mode = SplitMode::EqualSections;
             in.sectionText = "-2";
         },
         std::nullopt, -2},
        {"sections in hexadecimal",
         [](SplitInputs& in) {
             // A leading space and a $ prefix are both accepted, and the text is read as
             // hexadecimal, so $10 gives 16 pieces.
             in.mode = SplitMode::EqualSections;
             in.sectionText = " $10";
         },
         std::nullopt, 16},
        {"profile missing", [&](SplitInputs& in) { in.profilePath = missing; }, kBadProfile, 0},
        {"profile is a folder", [&](SplitInputs& in) { in.profilePath = aFolder; }, kBadProfile, 0},
        {"output folder empty", [](SplitInputs& in) { in.outputDir.clear(); }, kBadOutput, 0},
        {"output folder missing", [&](SplitInputs& in) { in.outputDir = missing; }, kBadOutput, 0},
        {"output folder is a file", [&](SplitInputs& in) { in.outputDir = aFile; }, kBadOutput, 0},
        {"source and start both bad",
         [&](SplitInputs& in) {
             // Both the source and the start fail here. The source refusal wins because the source
             // is checked first.
             in.sourcePath = missing;
             in.startText = "x";
         },
         kBadSource, 0},
        {"end and output both bad",
         [&](SplitInputs& in) {
             // The end check comes before the output folder check, so the end refusal is the one
             // reported.
             in.endText = "x";
             in.outputDir = missing;
         },
         kBadEnd, 0},
    };
    // Every case starts from fresh valid inputs, so no edit carries over into the next case.
    for (const auto& c : cases) {
        SplitInputs inputs = validInputs();
        c.change(inputs);
        const auto result = SplitPlan::make(inputs);
        // ASSERT stops the test on the wrong variant before std::get could throw.
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<SplitRefusal>(result)) << c.what;
            EXPECT_EQ(std::get<SplitRefusal>(result), *c.refusal) << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<SplitPlan>(result)) << c.what;
            EXPECT_EQ(std::get<SplitPlan>(result).PieceCount(), c.pieceCount) << c.what;
        }
    }
}

TEST_F(SplitPlanTest, WritesStartsAndLengthsAtFullPrecisionWithThePoint)
{
    // Each row gives the typed range, the mode, every piece's expected start text and the length
    // text they share. With the fixture's section text of 3, EqualSections yields three pieces.
    const struct
    {
        const char* start;
        const char* end;
        SplitMode mode;
        QStringList startTexts;
        const char* lengthText;
    } cases[] = {
        {"00:00:12.25", "00:00:20", SplitMode::OneClip, {"12.25"}, "7.75"},
        {"00:00:00",
         "00:00:01",
         SplitMode::EqualSections,
         {"0", "0.333333333333333", "0.666666666666667"},
         "0.333333333333333"},
        {"00:00:00",
         "00:00:10",
         SplitMode::EqualSections,
         {"0", "3.33333333333333", "6.66666666666667"},
         "3.33333333333333"},
        {"00:01:00", "00:01:30", SplitMode::EqualSections, {"60", "70", "80"}, "10"},
        // Written out in full: the encoder refuses "1e-05" and "3.33333333333333e-05".
        {"00:00:00.00001", "00:00:01", SplitMode::OneClip, {"0.00001"}, "0.99999"},
        {"00:00:00",
         "00:00:00.0001",
         SplitMode::EqualSections,
         {"0", "0.0000333333333333333", "0.0000666666666666667"},
         "0.0000333333333333333"},
    };
    for (const auto& c : cases) {
        SplitInputs inputs = validInputs();
        inputs.startText = c.start;
        inputs.endText = c.end;
        inputs.mode = c.mode;
        // An hour, so starts of up to 60 s pass the check that the start lies below the duration.
        inputs.durationMs = 3600000;
        const SplitPlan plan = planOf(inputs);
        // The counts must match first, because startTexts is indexed by piece number.
        ASSERT_EQ(plan.PieceCount(), c.startTexts.size()) << c.start;
        for (int n = 1; n <= plan.PieceCount(); ++n)
            EXPECT_EQ(plan.startText(n, c.mode), c.startTexts[n - 1]) << c.start << " piece " << n;
        // The pieces here are equal, so only the first length is checked. For example, 1 s in 3
        // sections gives 0.333333333333333, which is fifteen significant digits.
        EXPECT_EQ(plan.lengthText(1, c.mode), QString::fromLatin1(c.lengthText)) << c.start;
    }
}

TEST_F(SplitPlanTest, ReadsTypedTimesInTheLocaleButHandsTheEncoderThePoint)
{
    // Overrides the fixture's point for this test only. 12,25 must read as 12.25 seconds, yet the
    // texts handed to the encoder still use a point.
    SeparatorGuard comma(QLatin1Char(','));
    SplitInputs inputs = validInputs();
    inputs.startText = "00:00:12,25";
    inputs.endText = "00:00:20";
    const SplitPlan plan = planOf(inputs);
    EXPECT_EQ(plan.startText(1, SplitMode::OneClip), "12.25");
    EXPECT_EQ(plan.lengthText(1, SplitMode::OneClip), "7.75");
}

TEST_F(SplitPlanTest, ValuesFollowTheModeGivenForEachPiece)
{
    SplitInputs inputs = validInputs();
    inputs.mode = SplitMode::EqualSections;
    // 5 to 15 s in 3 sections makes each section 10/3 s long, so piece 2 starts at 5 + 3.333… =
    // 8.33333333333333.
    const SplitPlan plan = planOf(inputs);
    ASSERT_EQ(plan.PieceCount(), 3);
    EXPECT_EQ(plan.startText(2, SplitMode::EqualSections), "8.33333333333333");
    EXPECT_EQ(plan.processingLabel(2, SplitMode::EqualSections), "Splitting: Section 2");
    // The count stays; a switch to one clip makes every later piece the whole range.
    EXPECT_EQ(plan.startText(2, SplitMode::OneClip), "5");
    EXPECT_EQ(plan.lengthText(1, SplitMode::OneClip), "10");
    // In one-clip mode the label names the source file rather than a section number.
    EXPECT_EQ(plan.processingLabel(2, SplitMode::OneClip), "Splitting: holiday.trip.mp4");
}

TEST_F(SplitPlanTest, MakesTheSourceAndTheOutputFolderAbsolute)
{
    program.makeFolder("-out");
    program.makeFolder("out put é");
    // Relative paths are resolved against the current folder. The guard sets it to the program
    // folder for this test and restores it afterwards.
    const CurrentFolderGuard current(program.path("."));
    const struct
    {
        const char* outputDir;
        const char* folder;
    } cases[] = {
        {"out", "out/"},
        {"-out", "-out/"},
        {"-out/", "-out/"},
        {"out put é", "out put é/"},
    };
    for (const auto& c : cases) {
        SplitInputs inputs = validInputs();
        // A relative source path, which the plan must make absolute.
        inputs.sourcePath = "in/holiday.trip.mp4";
        inputs.outputDir = QString::fromUtf8(c.outputDir);
        const SplitPlan plan = planOf(inputs);
        EXPECT_EQ(plan.sourcePath(), program.path("in/holiday.trip.mp4")) << c.outputDir;
        // The folder comes back with exactly one trailing separator: both -out and -out/ give
        // -out/, and spaces and é are kept.
        EXPECT_EQ(plan.outputFolder(), program.path(QString::fromUtf8(c.folder))) << c.outputDir;
        // Only the last extension is dropped from the source name, so holiday.trip.mp4 gives
        // holiday.trip_Clip1.mp4.
        EXPECT_EQ(plan.outputPath(1, ".mp4"), program.path(QString::fromUtf8(c.folder) + "holiday.trip_Clip1.mp4"))
            << c.outputDir;
    }
}

TEST(SplitPlanOutputPath, JoinsFolderNameClipNumberAndExtension)
{
    // Each row gives the path style, output folder, source path, clip number, extension and
    // expected path.
    const struct
    {
        PathStyle style;
        const char* folder;
        const char* source;
        int n;
        const char* ext;
        const char* path;
    } cases[] = {
        {PathStyle::Windows, "D:\\out", "C:\\v\\holiday.trip.wmv", 1, ".wmv", "D:\\out\\holiday.trip_Clip1.wmv"},
        {PathStyle::Windows, "D:\\out", "C:\\v\\holiday.trip.wmv", 3, ".wmv", "D:\\out\\holiday.trip_Clip3.wmv"},
        {PathStyle::Windows, "D:\\out\\", "C:holiday.wmv", 12, ".mp4", "D:\\out\\holiday_Clip12.mp4"},
        {PathStyle::Posix, "/out", "/v/holiday.trip.wmv", 2, ".wmv", "/out/holiday.trip_Clip2.wmv"},
        {PathStyle::Posix, "/out/", "/v/a b.mp4", 1, "", "/out/a b_Clip1"},
        {PathStyle::Posix, "/out", "/v/noext", 1, ".mkv", "/out/noext_Clip1.mkv"},
    };
    // outputPathFor is static and takes the path style explicitly, so Windows paths are checked on
    // any host. The folder gets exactly one separator, the source's own folder or drive (as in
    // C:holiday.wmv) is dropped, and an empty extension leaves the name without one.
    for (const auto& c : cases)
        EXPECT_EQ(SplitPlan::outputPathFor(c.folder, c.source, c.n, c.ext, c.style), QString::fromLatin1(c.path))
            << c.path;
}

namespace {

// 100 frames at 25 a second, 100 at 10, then 100 at 30: 17.3 seconds.
std::shared_ptr<SourceTimeline> unevenFrames()
{
    // Frame times build up gap by gap: 100 × 0.04 reaches 4 s, then 100 × 0.1 reaches 14 s, then
    // 100 gaps of 1/30 s reach about 17.33 s.
    auto timeline = std::make_shared<SourceTimeline>();
    double time = 0;
    for (const double gap : {0.04, 0.1, 1.0 / 30})
        for (int i = 0; i < 100; ++i) {
            timeline->frameTimes.push_back(time);
            time += gap;
        }
    // Keyframes sit at 0 and at the points where each new rate begins, 4 s and 14 s.
    timeline->keyframeTimes = {0, 4, 14};
    // The end is the time after the last frame, one 1/30 s gap past it.
    timeline->end = time;
    timeline->hasVideo = true;
    return timeline;
}

} // namespace

TEST_F(SplitPlanTest, PiecesBeginOnFramesAndTakeEveryFrameOfTheRangeOnce)
{
    // firstFrame and endFrame are indexes into frameTimes. For example, one clip from 12.25 to 20
    // at 0.04 s gaps begins on frame 307 at 12.28 and stops before frame 500 at 20.00.
    const struct
    {
        const char* name;
        std::shared_ptr<SourceTimeline> timeline;
        const char* start;
        const char* end;
        SplitMode mode;
        const char* sections;
        std::size_t firstFrame; // the range's first frame and the one after its last
        std::size_t endFrame;
    } cases[] = {
        {"30 s at 25 fps in 7", evenFrames(750, 0.04, 250), "00:00:00", "00:00:30", SplitMode::EqualSections, "7", 0,
         750},
        {"in 13", evenFrames(750, 0.04, 250), "00:00:00", "00:00:30", SplitMode::EqualSections, "13", 0, 750},
        {"one clip 12.25 to 20", evenFrames(750, 0.04, 250), "00:00:12.25", "00:00:20", SplitMode::OneClip, "", 307,
         500},
        {"29.97 fps in 3", evenFrames(300, 1001.0 / 30000, 15), "00:00:01.5", "00:00:09", SplitMode::EqualSections, "3",
         45, 270},
        {"uneven frames in 7", unevenFrames(), "00:00:00", "00:00:17.4", SplitMode::EqualSections, "7", 0, 300},
        {"a range past the last frame", evenFrames(100, 0.04, 25), "00:00:02", "00:00:09", SplitMode::OneClip, "", 50,
         100},
    };
    for (const auto& c : cases) {
        SplitInputs inputs = validInputs();
        inputs.timeline = c.timeline;
        inputs.startText = QString::fromLatin1(c.start);
        inputs.endText = QString::fromLatin1(c.end);
        inputs.mode = c.mode;
        inputs.sectionText = QString::fromLatin1(c.sections);
        const SplitPlan plan = planOf(inputs);
        // For 1001/30000 s gaps, 1.5 s lies between frame 44 at 1.468 and frame 45 at 1.5015, so
        // that range starts on frame 45. Likewise 9 s falls just before frame 270 at 9.009.
        const std::vector<double>& frames = c.timeline->frameTimes;
        // Walk the pieces: each begins on a frame exactly where the one before ended.
        std::size_t next = c.firstFrame;
        for (int n = 1; n <= plan.PieceCount(); ++n) {
            const PieceSpan span = plan.pieceSpan(n, c.mode);
            // No piece in these cases may lie past the source's end. The range that runs past the
            // last frame is clipped at frame 100 instead.
            ASSERT_FALSE(span.pastEnd) << c.name << " piece " << n;
            ASSERT_LT(next, frames.size()) << c.name << " piece " << n;
            EXPECT_DOUBLE_EQ(span.start, frames[next]) << c.name << " piece " << n;
            const double end = span.start + span.length;
            // Skips every frame that starts before this piece's end. A frame within 1e-9 of the
            // end counts for the next piece, which absorbs rounding in start plus length.
            while (next < frames.size() && frames[next] < end - 1e-9)
                ++next;
        }
        // Reaching endFrame after the last piece shows that no frame was skipped or taken twice.
        EXPECT_EQ(next, c.endFrame) << c.name;
        const PieceSpan last = plan.pieceSpan(plan.PieceCount(), c.mode);
        // The last piece may not run past the timeline's end, beyond the same slack.
        EXPECT_LE(last.start + last.length, c.timeline->end + 1e-9) << c.name;
    }
}

TEST_F(SplitPlanTest, TheEncoderStartsAHairBeforeTheFirstFrameOnItsOwnClock)
{
    SplitInputs inputs = validInputs();
    // The file starts 0.024 s before its first frame, as an MP4 whose sound comes first; keyframes every 2 s.
    inputs.timeline = evenFrames(750, 0.04, 50, 0.024);
    inputs.startText = "00:00:12.25";
    inputs.endText = "00:00:20";
    SplitPlan plan = planOf(inputs);
    EXPECT_EQ(plan.startText(1, SplitMode::OneClip), "12.303"); // frame 12.28 + 0.024 - 0.001
    EXPECT_EQ(plan.lengthText(1, SplitMode::OneClip), "7.72");  // 193 frames
    EXPECT_EQ(plan.seekText(1, SplitMode::OneClip), "12.024");  // the keyframe at 12 s
    EXPECT_FALSE(plan.keepsFrameTimes());
    // Without the sound the encoder's clock starts at the first frame.
    EXPECT_EQ(plan.startText(1, SplitMode::OneClip, true), "12.279");

    // Without an index the seek may land late: it aims a keyframe earlier.
    auto stream = evenFrames(750, 0.04, 50, 0.024);
    stream->seeksByIndex = false;
    inputs.timeline = stream;
    EXPECT_EQ(planOf(inputs).seekText(1, SplitMode::OneClip), "10.024");

    // A piece on the very first frame starts at 0, never before it.
    inputs.timeline = evenFrames(750, 0.04, 50);
    inputs.startText = "00:00:00";
    plan = planOf(inputs);
    EXPECT_EQ(plan.startText(1, SplitMode::OneClip), "0");
    EXPECT_EQ(plan.seekText(1, SplitMode::OneClip), "0");

    inputs.timeline = unevenFrames();
    // Frame times that change rate give true here, unlike the even timelines above.
    EXPECT_TRUE(planOf(inputs).keepsFrameTimes());
}

TEST_F(SplitPlanTest, APieceAfterTheLastFrameLiesPastTheEnd)
{
    SplitInputs inputs = validInputs();
    inputs.timeline = evenFrames(250, 0.04, 25); // 10 s
    inputs.startText = "00:00:04";
    inputs.endText = "00:00:16";
    inputs.mode = SplitMode::EqualSections;
    inputs.sectionText = "3";
    // 4 to 16 s in 3 sections gives nominal pieces of 4–8, 8–12 and 12–16 against a 10 s source.
    const SplitPlan plan = planOf(inputs);
    EXPECT_FALSE(plan.pieceSpan(1, SplitMode::EqualSections).pastEnd);
    const PieceSpan second = plan.pieceSpan(2, SplitMode::EqualSections);
    EXPECT_FALSE(second.pastEnd);
    EXPECT_DOUBLE_EQ(second.length, 2); // 8 s to the source's end at 10 s
    // Piece 3 starts at 12 s, after the last frame, so it is marked as past the end rather than
    // given a length.
    EXPECT_TRUE(plan.pieceSpan(3, SplitMode::EqualSections).pastEnd);
}

TEST_F(SplitPlanTest, PiecesOfAGivenLengthLeaveTheRestToTheLastPiece)
{
    const struct
    {
        // The range is the fixture's 5 to 15 s. For example, 4 s pieces start at 5, 9 and 13, and
        // the last keeps the 2 s that remain.
        const char* length;
        QStringList startTexts;
        QStringList lengthTexts;
    } cases[] = {
        {"4", {"5", "9", "13"}, {"4", "4", "2"}},
        {"2.5", {"5", "7.5", "10", "12.5"}, {"2.5", "2.5", "2.5", "2.5"}},
        {"0:0:3", {"5", "8", "11", "14"}, {"3", "3", "3", "1"}},
        {"00:00:10", {"5"}, {"10"}},
        {"60", {"5"}, {"10"}}, // longer than the range: one piece of the whole range
        {"9.9999999", {"5"}, {"10"}},
    };
    // 9.9999999 would leave a remainder of 0.0000001 s, yet the plan still yields a single 10 s
    // piece.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        SplitInputs inputs = validInputs();
        inputs.mode = SplitMode::PiecesOfLength;
        inputs.pieceLengthText = c.length;
        const SplitPlan plan = planOf(inputs);
        ASSERT_EQ(plan.PieceCount(), c.startTexts.size());
        for (int n = 1; n <= plan.PieceCount(); ++n) {
            EXPECT_EQ(plan.startText(n, SplitMode::PiecesOfLength), c.startTexts[n - 1]) << n;
            EXPECT_EQ(plan.lengthText(n, SplitMode::PiecesOfLength), c.lengthTexts[n - 1]) << n;
            // Pieces of a set length are labelled by section number, as equal sections are.
            EXPECT_EQ(plan.processingLabel(n, SplitMode::PiecesOfLength),
                      QStringLiteral("Splitting: Section %1").arg(n));
        }
    }
}

TEST_F(SplitPlanTest, APieceLengthThatIsNoPositiveTimeIsRefused)
{
    const SplitRefusal badLength{"Invalid Piece Length", "Please specify a valid piece length in seconds.",
                                 "edtPieceLength"};
    // Refused: empty text, zero, a negative value, 0.0001 s, words, a two-field time, a zero time
    // code, a comma while the point is the separator, and 1e400, which overflows a double.
    for (const char* length : {"", "0", "-4", "0.0001", "four", "1:30", "00:00:00", "4,5", "1e400"}) {
        SCOPED_TRACE(length);
        SplitInputs inputs = validInputs();
        inputs.mode = SplitMode::PiecesOfLength;
        inputs.pieceLengthText = length;
        const auto result = SplitPlan::make(inputs);
        ASSERT_TRUE(std::holds_alternative<SplitRefusal>(result));
        EXPECT_EQ(std::get<SplitRefusal>(result), badLength);
    }
    // The section quantity is not read in this mode, nor the piece length in the others.
    SplitInputs inputs = validInputs();
    inputs.mode = SplitMode::PiecesOfLength;
    inputs.sectionText = "none";
    inputs.pieceLengthText = "5";
    // A 10 s range in 5 s pieces gives 2, and the section text of none is never read.
    EXPECT_EQ(planOf(inputs).PieceCount(), 2);
    inputs.mode = SplitMode::EqualSections;
    inputs.sectionText = "3";
    inputs.pieceLengthText = "none";
    EXPECT_EQ(planOf(inputs).PieceCount(), 3);
}

TEST_F(SplitPlanTest, PiecesOfAGivenLengthBeginOnFramesAndTakeEveryFrameOnce)
{
    SplitInputs inputs = validInputs();
    inputs.timeline = evenFrames(750, 0.04, 25);
    // At 25 fps the range from 0.52 to 30 s begins on frame 13, at 0.52 s.
    inputs.startText = "00:00:00.52";
    inputs.endText = "00:00:30";
    inputs.mode = SplitMode::PiecesOfLength;
    inputs.pieceLengthText = "7.01";
    const SplitPlan plan = planOf(inputs);
    // The nominal boundaries fall at 0.52 + 7.01k, that is 7.53, 14.54, 21.55 and 28.56, which
    // makes five pieces with a last piece of 1.44 s.
    ASSERT_EQ(plan.PieceCount(), 5);
    const std::vector<double>& frames = inputs.timeline->frameTimes;
    std::size_t next = 13;
    for (int n = 1; n <= plan.PieceCount(); ++n) {
        const PieceSpan span = plan.pieceSpan(n, SplitMode::PiecesOfLength);
        ASSERT_LT(next, frames.size()) << n;
        EXPECT_DOUBLE_EQ(span.start, frames[next]) << n;
        while (next < frames.size() && frames[next] < span.start + span.length - 1e-9)
            ++next;
    }
    // All 750 frames from frame 13 onwards are each covered once.
    EXPECT_EQ(next, 750u);
    // 7.01 s from 0.52 is 7.53, which is no frame: the second piece begins on the next one, 7.56.
    EXPECT_DOUBLE_EQ(plan.pieceSpan(2, SplitMode::PiecesOfLength).start, 7.56);
    EXPECT_NEAR(plan.pieceSpan(5, SplitMode::PiecesOfLength).length, 30 - 28.56, 1e-9);
}

namespace {

// 12 s at 25 fps with a keyframe every 2 s; the one at 6 s opens a GOP whose leading frames show before it.
std::shared_ptr<SourceTimeline> twoSecondGops()
{
    // A keyframe every 50 frames puts them at 0, 2, 4, 6, 8 and 10 s. Leaving 6 out of
    // closedKeyframeTimes marks it as the open one.
    auto timeline = evenFrames(300, 0.04, 50);
    timeline->closedKeyframeTimes = {0, 2, 4, 8, 10};
    timeline->videoCodec = "h264";
    return timeline;
}

} // namespace

TEST_F(SplitPlanTest, KeyframeCutsMoveEveryBoundaryToTheNearestKeyframeAndSaySo)
{
    SplitInputs inputs = validInputs();
    inputs.timeline = twoSecondGops();
    inputs.cut = CutRule::Keyframes;
    inputs.startText = "00:00:00";
    inputs.endText = "00:00:12";
    inputs.mode = SplitMode::EqualSections;
    inputs.sectionText = "7";
    const SplitPlan plan = planOf(inputs);
    // Nominal starts 0, 1.71, 3.43, 5.14, 6.86, 8.57, 10.29; the open keyframe at 6 s is no boundary. Two
    // pieces lose both ends to one keyframe: the pieces still meet with no gap.
    const double starts[] = {0, 2, 4, 4, 8, 8, 10};
    // The zero lengths come from collapsed pieces. Piece 3's start at 3.43 and its end at 5.14
    // both move to the keyframe at 4, and piece 5 likewise collapses onto 8.
    const double lengths[] = {2, 2, 0, 4, 0, 2, 2};
    for (int n = 1; n <= 7; ++n) {
        const PieceSpan span = plan.pieceSpan(n, SplitMode::EqualSections);
        EXPECT_DOUBLE_EQ(span.start, starts[n - 1]) << n;
        EXPECT_DOUBLE_EQ(span.length, lengths[n - 1]) << n;
        EXPECT_FALSE(span.pastEnd) << n;
    }
    const QStringList moves = plan.keyframeMoves(SplitMode::EqualSections);
    // Six boundaries move, with one message each for pieces 2 to 7. For example, piece 2 moves
    // from 12/7 ≈ 1.714 to 2, which is 0.286 s later.
    ASSERT_EQ(moves.size(), 6);
    EXPECT_EQ(moves[0], "Piece 2 begins 0.286 s later, at 00:00:02.000.");
    EXPECT_EQ(moves[3], "Piece 5 begins 1.143 s later, at 00:00:08.000.");
    EXPECT_TRUE(plan.cutNote().isEmpty());

    // A range end between keyframes moves too; frames-true cuts move nothing.
    inputs.mode = SplitMode::OneClip;
    inputs.startText = "00:00:04";
    inputs.endText = "00:00:07.5";
    // 7.5 lies 0.5 from 8 and 3.5 from 4, so the end moves to 8.
    EXPECT_EQ(planOf(inputs).keyframeMoves(SplitMode::OneClip),
              QStringList{"The last piece ends 0.5 s later, at 00:00:08.000."});
    inputs.cut = CutRule::Smart;
    // Smart cuts keep the typed boundaries, so no move is reported.
    EXPECT_TRUE(planOf(inputs).keyframeMoves(SplitMode::OneClip).isEmpty());
}

TEST_F(SplitPlanTest, SmartCutsCopyFromTheFirstKeyframeToTheLastOneNoEarlierFrameNeeds)
{
    const struct
    {
        const char* start;
        const char* end;
        double copyFrom;
        double copyTo; // both the piece's end when every frame is made again
        double pieceEnd;
    } cases[] = {
        {"00:00:03.32", "00:00:09.5", 4, 8, 9.52},      // made again at both ends
        {"00:00:04", "00:00:08", 4, 8, 8},              // all copied
        {"00:00:04.5", "00:00:05.5", 5.52, 5.52, 5.52}, // no keyframe inside
        {"00:00:05", "00:00:07.5", 7.52, 7.52, 7.52},   // the keyframe at 6 s opens a GOP the piece must end inside
        {"00:00:09", "00:00:12", 10, 12, 12},           // to the video's end
    };
    // The same inputs serve every row; only the typed range changes.
    SplitInputs inputs = validInputs();
    inputs.timeline = twoSecondGops();
    inputs.cut = CutRule::Smart;
    for (const auto& c : cases) {
        inputs.startText = QString::fromLatin1(c.start);
        inputs.endText = QString::fromLatin1(c.end);
        // copyFrom is the first closed keyframe at or after the piece's start, or the piece's end
        // when none qualifies. For example, 3.32 to 9.5 copies 4 to 8 and makes 3.32–4 and 8–9.52
        // again, since 9.52 is the first frame at or past 9.5.
        const LosslessSegments segments = planOf(inputs).losslessSegments(1, SplitMode::OneClip);
        EXPECT_NEAR(segments.copyFrom, c.copyFrom, 1e-9) << c.start;
        EXPECT_NEAR(segments.copyTo, c.copyTo, 1e-9) << c.start;
        EXPECT_NEAR(segments.end, c.pieceEnd, 1e-9) << c.start;
    }

    // The encoder makes H.264 and HEVC frames again to match; other video is cut at keyframes.
    for (const char* codec : {"hevc", "mpeg2video", "mpeg4"}) {
        auto timeline = twoSecondGops();
        timeline->videoCodec = codec;
        inputs.timeline = timeline;
        const SplitPlan plan = planOf(inputs);
        // Only hevc keeps the smart rule in this loop. The other codecs fall back to keyframe cuts
        // and carry a note.
        const bool smart = std::string(codec) == "hevc";
        EXPECT_EQ(plan.cutRule(), smart ? CutRule::Smart : CutRule::Keyframes) << codec;
        EXPECT_EQ(plan.cutNote().isEmpty(), smart) << codec;
    }
}
