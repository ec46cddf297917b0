/*
 * Runs the split tool as its own process through SplitToolRig and checks its exit status: 0 when
 * every piece was written, 1 when a piece failed, 2 when it refused before writing, and 128 plus
 * the signal number when stopped. It also checks what the tool lists on standard output, one piece
 * path a line or each ended with a NUL, and its messages on standard error. The encoder the tool
 * starts is a shell script set with rig.encoder.write: SetUp places the source and installs
 * kWritingEncoder, and tests put lines in front of it that act on one run through $run and
 * $output. Afterwards rig.encoder.runs(), arguments(n) and pid(n), numbered from 1, tell what the
 * tool asked of it.
 */
#include "splittoolrig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <tuple>

namespace {

// Splits as local 8-bit text and drops empty parts, so a final newline adds no empty last line; a
// blank line in the middle is dropped too.
QStringList lines(const QByteArray& text)
{
    return QString::fromLocal8Bit(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class SplitToolTest : public ::testing::Test
{
protected:
    // Without ffmpeg on the path every test of this fixture is skipped; the plain TEST cases below
    // build their own rig and place no source.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            GTEST_SKIP() << "ffmpeg is needed to make the source";
        ASSERT_TRUE(rig.placeSource());
        rig.encoder.write(kWritingEncoder);
    }

    // Where piece n goes in the fixed output folder: the source's base name "clip", then _Clip and
    // the number, so output(2) ends in clip_Clip2.mp4.
    QString output(int n) const { return rig.outputDir + QStringLiteral("/clip_Clip%1.mp4").arg(n); }

    SplitToolRig rig;
};

} // namespace

TEST_F(SplitToolTest, RefusesWithTheWindowsTextsBeforeAnythingIsWritten)
{
    rig.program.writeFile("in/broken.mp4", "no video in here");
    rig.program.writeFile("out/clip_Clip2.mp4", "old");
    const QString existing = output(2);
    // Each case must be refused with status 2, a first error line worded as the window words it,
    // and nothing listed. The source is 6 s long, so a start of 7 lies past it, and an end of 0 is
    // not after the start of 0. Three sections would write clip_Clip2.mp4, which already exists,
    // so even the overwrite check happens before any encoding.
    const struct
    {
        QStringList arguments;
        QString firstLine;
    } cases[] = {
        {{rig.program.path("in/missing.mp4")}, "Invalid File: Please specify a valid input video file."},
        {{rig.program.path("in/broken.mp4")}, "Invalid File: Please specify a valid input video file."},
        {{rig.program.path("in")}, "Invalid File: Please specify a valid input video file."},
        {{rig.sourcePath, "--start", "7"}, "Invalid Start Time: Please varify the Start Time you selected."},
        {{rig.sourcePath, "--start", "0:0:x"}, "Invalid Start Time: Please varify the Start Time you selected."},
        {{rig.sourcePath, "--end", "0"}, "Invalid End Time: Please varify the End Time you selected."},
        {{rig.sourcePath, "--start", "4", "--end", "3"},
         "Invalid Time: The End Time should be later than the Start Time."},
        {{rig.sourcePath, "--sections", "three"}, "Invalid Section: Please specify a valid section quantity."},
        {{rig.sourcePath, "--sections", "0"}, "Invalid Section: Please specify a valid section quantity."},
        {{rig.sourcePath, "--profile", "Missing"}, "Invalid Output Path: Please select a valid output profile."},
        {{rig.sourcePath, "--output-dir", rig.program.path("none")},
         "Invalid Output Path: Please specify a valid output path."},
        {{rig.sourcePath, "--sections", "3"},
         "Overwrite: The output file is existent: " + existing + ". Add --overwrite to overwrite it."},
        {{rig.sourcePath, "--set", "Bit Rate=800k"}, "Brindlecut: The profile has no parameter \"Bit Rate\"."},
        {{rig.sourcePath, "--bogus"}, "brindlecut-split: unknown option --bogus"},
    };
    for (const auto& c : cases) {
        // rig.outputDir comes first so every case has a valid folder; a case's own --output-dir
        // follows it.
        const ToolRun run = rig.run(QStringList{"--output-dir", rig.outputDir} + c.arguments);
        ASSERT_TRUE(run.finished) << c.firstLine.toStdString();
        EXPECT_EQ(run.exitCode, 2) << c.firstLine.toStdString();
        EXPECT_EQ(lines(run.err).value(0).toStdString(), c.firstLine.toStdString());
        EXPECT_TRUE(run.out.isEmpty()) << c.firstLine.toStdString();
    }
    // Across all fourteen cases the encoder never ran, and the file that was there still holds
    // "old".
    EXPECT_EQ(rig.encoder.runs(), 0);
    EXPECT_EQ(rig.outputs(), QStringList{"clip_Clip2.mp4"});
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// The range 1 s to 4 s in three sections gives 1-s pieces starting at 1, 2 and 3 s. In exact-seek
// mode -ss follows -i, and section 2 starts at 1.999, a thousandth of a second before 2 s. --set
// Preset=Fast becomes "-preset fast", and --overwrite lets piece 1 replace the "old" file.
TEST_F(SplitToolTest, RunsTheSectionsWithTheProfilesSwitchesAndListsThePieces)
{
    rig.program.writeFile("out/clip_Clip1.mp4", "old");
    const ToolRun run = rig.run({rig.sourcePath, "--start", "1", "--end", "00:00:04", "--sections", "3", "--set",
                                 "Preset=Fast", "--output-dir", rig.outputDir, "--overwrite", "--exact-seek"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out), QStringList({output(1), output(2), output(3)}));
    EXPECT_EQ(rig.encoder.runs(), 3);
    EXPECT_EQ(rig.encoder.arguments(2),
              QStringList({"-y", "-i", rig.sourcePath, "-ss", "1.999", "-t", "1", "-preset", "fast", output(2)}));
    QFile replaced(output(1));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // "ftyp" is the first box of an MP4, so the replaced piece is the encoder's file and not the
    // old text.
    EXPECT_TRUE(replaced.readAll().contains("ftyp"));

    // Standard error is no terminal here: plain lines, nothing redrawn.
    const QStringList err = lines(run.err);
    EXPECT_FALSE(run.err.contains('\r'));
    // Total counts the whole sections before plus the current one's share, but a section's 0% line
    // repeats the total last shown. Section 1 at 50% is 0.5 / 3, 17%; section 2 begins still at
    // 17%; section 3 at 50% is 2.5 / 3, 83%.
    for (const char* line : {"[1/3] Splitting: Section 1  Current: 0%  Total: 0%  Elapsed: ",
                             "[1/3] Splitting: Section 1  Current: 50%  Total: 17%  Elapsed: ",
                             "[2/3] Splitting: Section 2  Current: 0%  Total: 17%  Elapsed: ",
                             "[3/3] Splitting: Section 3  Current: 50%  Total: 83%  Elapsed: "})
        EXPECT_EQ(err.filter(line).size(), 1) << line;
    // Three lines at 50%, one per section, since the encoder reports each piece's half once.
    EXPECT_EQ(err.filter("Current: 50%").size(), 3) << run.err.toStdString();
    EXPECT_EQ(err.last(), "Splitting is completed successfully.");
}

TEST_F(SplitToolTest, TakesOddNamesWholeAndHandsTheEncoderAbsolutePaths)
{
    QFile testProfile(rig.program.path("Profiles/Test.apf"));
    ASSERT_TRUE(testProfile.open(QIODevice::ReadOnly));
    const QByteArray profileText = testProfile.readAll();
    // 251 letters and ".mp4" make 255 bytes, the usual limit for one name; with _Clip1.mp4 in
    // place of .mp4, the piece's name would be 261 bytes.
    const QString longName = QString(251, QLatin1Char('a')) + ".mp4"; // 255 bytes
    // Each 日 is three bytes in UTF-8, so 85 of them make 255.
    const QString longFolder = QString::fromUtf8("日").repeated(85);  // 255 bytes in UTF-8
    const QString longProfile = QString(251, QLatin1Char('p'));       // with ".apf", 255 bytes
    const struct
    {
        const char* what;
        QString source; // relative to the program folder, where the tool runs, as are the two below
        QString outputDir;
        QString profile;
        bool outputDirFromPreferences;
        int exitCode;
    } cases[] = {
        {"blanks, quotes, dollar", "in put/a \"b\" 'c' $d.mp4", "out put/\"x\" 'y' $z", "My \"best\" 'one' $x", false,
         0},
        {"backslashes and non-ASCII letters", QString::fromUtf8("in\\put/b\\ck é 日本.mp4"),
         QString::fromUtf8("out\\é 日本"), QString::fromUtf8("b\\ck é 日本"), false, 0},
        {"leading dashes", "-in/-x.mp4", "-out", "-p", false, 0},
        {"leading dash in the preferences' output folder", "in/clip.mp4", "-fixed", "Test", true, 0},
        {"255-byte folder and profile names", "in/clip.mp4", "out/" + longFolder, longProfile, false, 0},
        // The piece's name grows past the file system's limit: the piece fails by name, nothing crashes.
        {"255-byte source name", "in/" + longName, "out", "Test", false, 1},
    };
    // The tool runs in the program folder, so every relative path below resolves there.
    rig.workingDir = rig.program.path(".");
    int runs = 0;
    for (const auto& c : cases) {
        // in/clip.mp4 is the placed source itself; QFile::copy does not write over an existing
        // file, so the source is not copied onto itself.
        if (rig.program.path(c.source) != rig.sourcePath) {
            ASSERT_TRUE(QDir().mkpath(rig.program.path(QFileInfo(c.source).path()))) << c.what;
            ASSERT_TRUE(QFile::copy(rig.sourcePath, rig.program.path(c.source))) << c.what;
        }
        rig.program.makeFolder(c.outputDir);
        // Every profile is a copy of Test, so each run hands the encoder the same "-preset slow".
        rig.program.writeFile("Profiles/" + c.profile + ".apf", profileText);
        // The output folder goes into the preferences in every case, but only the case marked
        // outputDirFromPreferences leaves --output-dir out and relies on it.
        rig.program.writeFile("Preferences.ini", "[Main]\nAptotic=1\nOutput Dir=" + c.outputDir.toUtf8() + "\n");
        // Relative, as typed: the dash-led source after "--", the dash-led folder and profile as option values.
        QStringList arguments{"--end", "2", "--profile", c.profile};
        if (!c.outputDirFromPreferences)
            arguments << "--output-dir" << c.outputDir;
        // "--" ends the options, so a source such as -in/-x.mp4 is taken as the source and not as
        // an option.
        arguments << "--" << c.source;
        const ToolRun run = rig.run(arguments);
        ASSERT_TRUE(run.finished) << c.what;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.toStdString();

        const QString source = rig.program.path(c.source);
        const QString output =
            rig.program.path(c.outputDir + "/" + QFileInfo(c.source).completeBaseName() + "_Clip1.mp4");
        // Checked in the failing case too: the encoder runs with the overlong name, and the
        // failure comes from writing the file.
        EXPECT_EQ(rig.encoder.arguments(++runs),
                  QStringList({"-y", "-i", source, "-ss", "0", "-t", "2", "-preset", "slow", output}))
            << c.what;
        if (c.exitCode == 0) {
            EXPECT_EQ(QString::fromUtf8(run.out), output + "\n") << c.what;
            EXPECT_TRUE(QFileInfo(output).isFile()) << c.what;
        } else {
            EXPECT_TRUE(run.out.isEmpty()) << c.what;
            const QString err = QString::fromUtf8(run.err);
            // The error names the piece and the encoder's status, and quotes the system's own
            // "File name too long" from the encoder's last lines.
            EXPECT_TRUE(err.contains("Piece 1: " + output + "\nThe encoder ended with exit code")) << err.toStdString();
            EXPECT_TRUE(err.contains("File name too long")) << err.toStdString();
        }
    }
}

// Whether a piece's file exists is checked again before each piece: piece 2 is refused and skipped
// without an encoder run, piece 3 is still written, and the status is 1.
TEST_F(SplitToolTest, WithoutOverwriteLeavesAPieceThatAppearedDuringTheJobAlone)
{
    // The first run puts a file where the second piece goes, after the checks have passed.
    rig.encoder.write("if [ \"$run\" = 1 ]; then printf 'late' > \"$(dirname \"$output\")/clip_Clip2.mp4\"; fi\n" +
                      kWritingEncoder);
    const ToolRun run = rig.run({rig.sourcePath, "--sections", "3", "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    // Two runs, for pieces 1 and 3.
    EXPECT_EQ(rig.encoder.runs(), 2);
    EXPECT_EQ(lines(run.out), QStringList({output(1), output(3)}));
    EXPECT_TRUE(lines(run.err).contains("Overwrite: The output file is existent: " + output(2) +
                                        ". Add --overwrite to overwrite it."))
        << run.err.toStdString();
    QFile late(output(2));
    ASSERT_TRUE(late.open(QIODevice::ReadOnly));
    EXPECT_EQ(late.readAll(), "late");
}

// With no Fast Seek key the mode is exact. The key's value applies when no option names a mode,
// and either option overrides it in both directions.
TEST_F(SplitToolTest, TakesTheSeekModeFromThePreferenceUnlessTheCommandLineNamesOne)
{
    const struct
    {
        const char* preference;
        const char* option;
        bool fastSeek;
    } cases[] = {
        {"", nullptr, false},
        {"Fast Seek=1\n", nullptr, true},
        {"Fast Seek=1\n", "--exact-seek", false},
        {"Fast Seek=0\n", "--fast-seek", true},
    };
    int runs = 0;
    for (const auto& c : cases) {
        // Rewritten each case without an output folder; --overwrite is needed because every case
        // writes the same in/clip_Clip1.mp4.
        rig.program.writeFile("Preferences.ini", QByteArray("[Main]\nAptotic=0\n") + c.preference);
        QStringList arguments{rig.sourcePath, "--end", "2", "--overwrite"};
        if (c.option != nullptr)
            arguments << c.option;
        const ToolRun run = rig.run(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // No fixed output folder: the pieces go beside the source, as in the window.
        const QString piece = rig.program.path("in/clip_Clip1.mp4");
        // Fast seek puts -ss before -i, with -copyts, -start_at_zero and -noaccurate_seek, and
        // repeats -ss after it; a start of 0 is passed as 0, not a thousandth earlier.
        const QStringList seekFirst{"-y",
                                    "-copyts",
                                    "-start_at_zero",
                                    "-noaccurate_seek",
                                    "-ss",
                                    "0",
                                    "-i",
                                    rig.sourcePath,
                                    "-ss",
                                    "0",
                                    "-t",
                                    "2",
                                    "-preset",
                                    "slow",
                                    piece};
        const QStringList inputFirst{"-y", "-i", rig.sourcePath, "-ss", "0", "-t", "2", "-preset", "slow", piece};
        EXPECT_EQ(rig.encoder.arguments(++runs), c.fastSeek ? seekFirst : inputFirst) << c.preference << c.option;
    }
}

TEST_F(SplitToolTest, AFailedPieceGivesStatusOneAndIsNamedWithTheEncodersLastLines)
{
    // Only the second run prints a failure and exits 1; the others write as usual.
    rig.encoder.write("if [ \"$run\" = 2 ]; then echo 'Conversion failed: disk full'; exit 1; fi\n" + kWritingEncoder);
    const ToolRun run = rig.run({rig.sourcePath, "--sections", "3", "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(rig.encoder.runs(), 3); // the job goes on after the failed piece
    EXPECT_EQ(lines(run.out), QStringList({output(1), output(3)}));
    const QString err = QString::fromLocal8Bit(run.err);
    // The summary counts the failed pieces, then names each one with its path, the encoder's
    // status and its last lines.
    EXPECT_TRUE(err.contains("One piece could not be written.\n\nPiece 2: " + output(2) +
                             "\nThe encoder ended with exit code 1. The encoder's last lines:\n"
                             "Conversion failed: disk full"))
        << err.toStdString();
    // Pieces that were written are not named among the failures.
    EXPECT_FALSE(err.contains("Piece 1:") || err.contains("Piece 3:"));
    EXPECT_FALSE(err.contains("completed successfully"));
}

// Each case writes a bad second piece and exits 0, so only the tool's look at the result can find
// it.
TEST_F(SplitToolTest, APieceThatIsNotWhatWasPlannedFailsAndAnUnusableOneIsRemoved)
{
    // Each encoder ends with status 0, as ffmpeg may after writing an unusable file.
    const struct
    {
        const char* name;
        QByteArray body;
        // The start of the message after the piece's line. In "too short", 0.32 s is 8 frames at
        // 25 a second, against the 2 s planned for the piece.
        const char* reason;
        bool kept; // a piece merely shorter than planned is left for the user
    } cases[] = {
        {"unreadable", kWriteRealPiece + "head -c 262 \"$output\" > \"$output.part\"; mv \"$output.part\" \"$output\"",
         "The piece cannot be read: ", false},
        {"no picture", "ffmpeg -v error -y -f lavfi -i sine=duration=2 -c:a aac -f mp4 \"$output\"",
         "The piece holds no video.", false},
        {"too short",
         "ffmpeg -v error -y -f lavfi -i testsrc2=duration=0.3:size=64x48:rate=25 -c:v libx264 -preset ultrafast -f "
         "mp4 \"$output\"",
         "The piece lasts 0.32 s of the 2 s planned.", true},
    };
    for (const auto& c : cases) {
        // The case's body replaces only the encoder's second run.
        rig.encoder.write("if [ \"$run\" = 2 ]; then " + c.body + "; exit 0; fi\n" + kWritingEncoder);
        QFile::remove(rig.program.path("runs"));
        const ToolRun run = rig.run({rig.sourcePath, "--sections", "3", "--output-dir", rig.outputDir, "--overwrite"});
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(lines(run.out), QStringList({output(1), output(3)})) << c.name;
        const QString err = QString::fromLocal8Bit(run.err);
        EXPECT_TRUE(err.contains("Piece 2: " + output(2) + "\n" + c.reason)) << err.toStdString();
        // The unreadable piece and the one with no video are removed; the one that is merely short
        // is kept.
        EXPECT_EQ(QFileInfo::exists(output(2)), c.kept) << c.name;
    }
}

// On the 6 s source, 2 s to 12 s in two sections gives 5-s sections. The first, 2 s to 7 s, is cut
// back to the video's end with -t 4; the second starts at 7 s, after the end, and fails before any
// encoder run.
TEST_F(SplitToolTest, APieceAfterTheEndOfTheVideoFailsWithoutAnEncoderRun)
{
    const ToolRun run =
        rig.run({rig.sourcePath, "--start", "2", "--end", "12", "--sections", "2", "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(rig.encoder.runs(), 1);
    EXPECT_EQ(lines(run.out), QStringList({output(1)}));
    // Piece 1 runs from 2 s to the video's end at 6 s.
    EXPECT_EQ(rig.encoder.arguments(1).mid(3, 4), QStringList({"-ss", "1.999", "-t", "4"}));
    EXPECT_TRUE(QString::fromLocal8Bit(run.err).contains("Piece 2: " + output(2) + "\nThe range ends after the video."))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(output(2)));
}

// -movflags +faststart puts the index before the frames, so the first half of the bytes keeps a
// header that still promises 20 s while many of the frames are gone.
TEST_F(SplitToolTest, ATruncatedSourceIsCutAsFarAsItsFramesGo)
{
    // Its header, at the front, promises 20 s; half of the file is there.
    const QString whole = rig.program.path("in/whole.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=20:size=160x120:rate=25", "-c:v",
                            "libx264", "-preset", "ultrafast", "-movflags", "+faststart", whole});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString truncated = rig.program.path("in/clip.mp4");
    // The placed source is removed first, so in/clip.mp4 holds only the truncated bytes.
    QFile::remove(truncated);
    rig.program.writeFile("in/clip.mp4", file.read(file.size() / 2));

    const ToolRun run = rig.run({truncated, "--end", "20", "--sections", "3", "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(lines(run.out), QStringList({output(1), output(2)}));
    EXPECT_TRUE(QString::fromLocal8Bit(run.err).contains("Piece 3: " + output(3) + "\nThe range ends after the video."))
        << run.err.toStdString();
    // The second piece ends where the frames do, short of the 13.333 s planned.
    const QStringList second = rig.encoder.arguments(2);
    // 20 s in three sections plans 6.667 s a piece. Piece 2, planned from 6.667 s to 13.333 s, is
    // given less than that; piece 3, from 13.333 s, starts after the frames and fails.
    const double length = second.value(second.indexOf("-t") + 1).toDouble();
    EXPECT_GT(length, 0);
    EXPECT_LT(length, 20.0 / 3);
}

TEST_F(SplitToolTest, ASourceWhoseHeaderStatesNoLengthIsCutByItsFrames)
{
    // An ASF written to a pipe has no length in its header.
    const QString wmv = rig.program.path("in/streamed.wmv");
    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(wmv);
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=duration=4:size=160x120:rate=25", "-c:v",
                            "wmv2", "-f", "asf", "-"});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    // With --start 0 and no --end, the range is the whole 4 s, taken from the frames; two sections
    // make piece 2 start at 2 s, passed as 1.999, and last 2 s.
    const ToolRun run = rig.run({wmv, "--start", "0", "--sections", "2", "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out).size(), 2);
    EXPECT_EQ(rig.encoder.arguments(2).mid(3, 4), QStringList({"-ss", "1.999", "-t", "2"}));
}

TEST_F(SplitToolTest, CtrlCEndsTheEncoderAndExitsWith130)
{
    rig.encoder.write("exec sleep 30"); // silent: nothing from it wakes the tool
    QProcess tool;
    rig.start(tool, {rig.sourcePath, "--sections", "2", "--output-dir", rig.outputDir});
    // The encoder's pid is known once its first run has started; exec makes sleep take over the
    // shell's process, so that pid is the one still running.
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig.encoder.pid(1) > 0; }, 10000));
    const qint64 encoder = rig.encoder.pid(1);
    ASSERT_TRUE(processAlive(encoder));

    // SIGINT goes to the tool alone, so the tool must end the encoder itself, then exit normally
    // with 128 + 2 = 130 rather than die of the signal.
    ASSERT_EQ(::kill(static_cast<pid_t>(tool.processId()), SIGINT), 0);
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 130);
    EXPECT_FALSE(processAlive(encoder));
    EXPECT_EQ(rig.encoder.runs(), 1); // the second piece never started
    EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(lines(tool.readAllStandardError()).contains("Splitting was cancelled."));
}

TEST_F(SplitToolTest, HangUpAndTerminateEndTheEncoderLikeCtrlC)
{
    rig.encoder.write("exec sleep 30");
    // SIGHUP is 1 and SIGTERM is 15, so the expected statuses are 129 and 143.
    for (const int signalNumber : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        QProcess tool;
        // Runs are counted across both rounds, so this round's encoder run is the one after all
        // earlier runs.
        const int run = rig.encoder.runs() + 1;
        rig.start(tool, {rig.sourcePath, "--sections", "2", "--output-dir", rig.outputDir, "--overwrite"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.encoder.pid(run) > 0; }, 10000));
        const qint64 encoder = rig.encoder.pid(run);

        ASSERT_EQ(::kill(static_cast<pid_t>(tool.processId()), signalNumber), 0);
        ASSERT_TRUE(tool.waitForFinished(10000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 128 + signalNumber);
        EXPECT_FALSE(processAlive(encoder));
        EXPECT_EQ(rig.encoder.runs(), run);
        EXPECT_TRUE(lines(tool.readAllStandardError()).contains("Splitting was cancelled."));
    }
}

TEST_F(SplitToolTest, RefusesANamedPipeAsTheSourceWithoutOpeningIt)
{
    // Opened, the pipe would hold the tool until something writes to it.
    const QString pipe = rig.program.path("in/pipe.mp4");
    // A named pipe takes the source's place; the tool must reject it by its type alone, with
    // status 2 and no encoder run.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const ToolRun run = rig.run({pipe, "--output-dir", rig.outputDir}, 10000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(lines(run.err).value(0), "brindlecut-split: " + pipe + " is not a regular file.");
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(rig.encoder.runs(), 0);
}

TEST_F(SplitToolTest, GoesOnWhenTheReaderOfItsListGoesAway)
{
    // As in "brindlecut-split ... | head -1": the reader ends before the list is written.
    QProcess tool;
    QProcess reader;
    // The tool's standard output goes to a reader that has already exited, so every write to it
    // meets a closed pipe.
    tool.setStandardOutputProcess(&reader);
    reader.start("true", QStringList{});
    ASSERT_TRUE(reader.waitForFinished(10000));
    rig.start(tool, {rig.sourcePath, "--sections", "3", "--output-dir", rig.outputDir});
    ASSERT_TRUE(tool.waitForFinished(30000));
    // NormalExit shows the tool was not killed by the broken pipe, and all three pieces are still
    // written.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(rig.outputs(), QStringList({"clip_Clip1.mp4", "clip_Clip2.mp4", "clip_Clip3.mp4"}));
}

TEST_F(SplitToolTest, AnEncoderThatCannotStartGivesStatusOne)
{
    // Without this file in the program folder the tool cannot start the encoder, and reports it
    // with status 1 and nothing listed.
    QFile::remove(rig.program.path("wmaspi.dll"));
    const ToolRun run = rig.run({rig.sourcePath, "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(lines(run.err).contains("Error. Please re-install Brindlecut")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// The version comes from the Version key of the preferences and is 1.8 when there is none; nothing
// goes to standard error.
TEST(SplitToolWithoutSource, PrintsTheVersionTheWindowShows)
{
    const struct
    {
        QByteArray preferences;
        const char* out;
    } cases[] = {
        {"[Main]\nVersion=2.5 beta\n", "brindlecut-split (Brindlecut) 2.5 beta\n"},
        {"[Main]\nAptotic=0\n", "brindlecut-split (Brindlecut) 1.8\n"},
    };
    SplitToolRig rig;
    for (const auto& c : cases) {
        rig.program.writeFile("Preferences.ini", c.preferences);
        const ToolRun run = rig.run({"--version"});
        ASSERT_TRUE(run.finished) << c.out;
        EXPECT_EQ(run.exitCode, 0) << c.out;
        EXPECT_EQ(run.out.toStdString(), c.out);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST(SplitToolWithoutSource, ListsTheProfilesOneALineOrEachEndingWithANul)
{
    SplitToolRig rig;
    // Only .apf files are profiles, so notes.txt is not listed; the profile whose name holds a
    // line break is the one plain lines cannot carry.
    rig.program.writeFile("Profiles/alpha.apf", "[Main]\nType=mkv\nPara=0\n");
    rig.program.writeFile("Profiles/Zed\none.apf", "[Main]\nType=mkv\nPara=0\n");
    rig.program.writeFile("Profiles/notes.txt", "not a profile");
    // The order alpha, Test, Zed ignores case, since by byte value the capitals would come before
    // alpha. sizeof nulEnded - 1 leaves out the array's own terminating NUL and keeps the three
    // written ones.
    const char nulEnded[] = "alpha\0Test\0Zed\none\0";
    const struct
    {
        QStringList arguments;
        QByteArray out;
    } cases[] = {
        {{"--list-profiles"}, QByteArray("alpha\nTest\nZed\none\n")},
        {{"--list-profiles", "-0"}, QByteArray(nulEnded, sizeof nulEnded - 1)},
        {{"--null", "--list-profiles"}, QByteArray(nulEnded, sizeof nulEnded - 1)},
    };
    for (const auto& c : cases) {
        const ToolRun run = rig.run(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST_F(SplitToolTest, NamesAnUnknownProfileWithTheProfilesThereAre)
{
    // Lookup is by exact name: "test" does not find Test, and the profiles that are there are
    // listed after it, two spaces in.
    rig.program.writeFile("Profiles/MP4 - H.264 and AAC.apf", "[Main]\nType=mp4\nPara=0\n");
    const QString window = "Invalid Output Path: Please select a valid output profile.";
    const ToolRun run = rig.run({rig.sourcePath, "--profile", "test", "--output-dir", rig.outputDir});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(
        lines(run.err),
        QStringList({window, "There is no profile \"test\". The profiles are:", "  MP4 - H.264 and AAC", "  Test"}));

    // No profile at all: where they were looked for.
    QDir(rig.program.path("Profiles")).removeRecursively();
    rig.program.makeFolder("Profiles");
    // Runs with --profile Test and with no profile named; the latter says only where profiles were
    // looked for.
    for (const QStringList& profile : {QStringList{"--profile", "Test"}, QStringList{}}) {
        const ToolRun none = rig.run(profile + QStringList{rig.sourcePath, "--output-dir", rig.outputDir});
        ASSERT_TRUE(none.finished);
        EXPECT_EQ(none.exitCode, 2);
        const QString where = "There are no profiles in " + rig.program.path("Profiles/") + ".";
        EXPECT_EQ(lines(none.err),
                  QStringList({window, profile.isEmpty() ? where : "There is no profile \"Test\". " + where}));
    }
    EXPECT_EQ(rig.encoder.runs(), 0);
}

TEST_F(SplitToolTest, WithNullEndsEachPieceWithANulSoANameMayHoldALineBreak)
{
    // A source whose name holds a line break, so each piece's name does too.
    const QString source = rig.program.path("in/two\nlines.mp4");
    ASSERT_TRUE(QFile::copy(rig.sourcePath, source));
    const QString first = rig.outputDir + "/two\nlines_Clip1.mp4";
    const QString second = rig.outputDir + "/two\nlines_Clip2.mp4";
    for (const char* option : {"-0", "--null"}) {
        const ToolRun run =
            rig.run({source, "--end", "2", "--sections", "2", "--output-dir", rig.outputDir, "--overwrite", option});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Each name, with its line break kept, ends with one NUL; 2 s in two sections gives two
        // pieces.
        EXPECT_EQ(run.out, (first + QChar(0) + second + QChar(0)).toLocal8Bit()) << option;
    }
}

TEST_F(SplitToolTest, WithJsonProgressEveryLineOnStandardErrorIsAnObject)
{
    const ToolRun run = rig.run({rig.sourcePath, "--start", "1", "--end", "0:04", "--sections", "3", "--output-dir",
                                 rig.outputDir, "--progress=json"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out), QStringList({output(1), output(2), output(3)}));

    // Each non-empty line of standard error must parse on its own as one JSON object.
    QList<QJsonObject> objects;
    for (const QByteArray& line : run.err.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        ASSERT_TRUE(document.isObject()) << line.toStdString() << ": " << error.errorString().toStdString();
        objects.append(document.object());
    }
    // The encoder reports half of each one-second piece once.
    const auto progress = [](int piece, int current, int total) {
        // Every progress object says 3 pieces; current and total are percentages, and total
        // follows the same rule as in the plain lines.
        return std::tuple{piece, 3, current, total};
    };
    QList<std::tuple<int, int, int, int>> shown;
    // All but the last object are progress reports, with elapsed and remaining given as strings.
    for (const QJsonObject& object : objects.mid(0, objects.size() - 1)) {
        ASSERT_TRUE(object["elapsed"].isString() && object["remaining"].isString());
        shown.append(
            {object["piece"].toInt(), object["pieces"].toInt(), object["current"].toInt(), object["total"].toInt()});
    }
    for (const auto& expected : {progress(1, 0, 0), progress(1, 50, 17), progress(2, 0, 17), progress(2, 50, 50),
                                 progress(3, 0, 50), progress(3, 50, 83)})
        EXPECT_EQ(shown.count(expected), 1) << std::get<0>(expected) << " " << std::get<2>(expected);
    ASSERT_FALSE(objects.isEmpty());
    // The last object holds only the closing message.
    EXPECT_EQ(objects.last(), QJsonObject({{"message", "Splitting is completed successfully."}}));
}
