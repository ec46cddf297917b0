/*
 * Exercises the split job with small shell scripts as the encoder. Each script is written to the
 * rig before start and runs once per encoder run, with its output path, run number and folder at
 * hand. The rig collects what the job signals: started labels, (current, total) progress pairs,
 * piece reports and the end report. The tests compare these with what the plan implies: argument
 * lists, overwrite questions, cancel and kill, failure reasons and last lines, start failures, and
 * chunked reading of large or odd output. Smart-cut pieces have their ends made by the encoder and
 * are joined by a joinPiece function passed in the options.
 */
#include "split/encoderinvocation.h"
#include "split/splitjob.h"
#include "splitjobrig.h"
#include "support/testtimelines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Result = PieceReport::Result;
using Kind = SplitJobEnd::Kind;

// Prints one progress line at half of a 5-second piece and writes its output.
const QByteArray kHalfwayEncoder = "printf 'frame= 1 fps=0 size= 1kB time=2.50 bitrate= 1k\\n'\n"
                                   "printf 'data' > \"$output\"";

// Prints one progress line, then stays silent until it is stopped.
const QByteArray kSilentEncoder = "printf 'frame= 1 time=1.00 bitrate= 1k\\n'\nexec sleep 30";

// The same, but on TERM it notes terminatedN, stops its sleep and ends; a kill leaves no note.
const QByteArray kSilentEncoderNotingTerm = "trap ': > \"$dir/terminated$run\"; kill $!; exit 143' TERM\n"
                                            "sleep 30 &\n"
                                            "printf 'frame= 1 time=1.00 bitrate= 1k\\n'\n"
                                            "wait";

// AddressSanitizer keeps freed memory in quarantine, so the peak says nothing about what the job keeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
// With neither __SANITIZE_ADDRESS__ nor __has_feature, the build counts as one without the
// sanitizer.
constexpr bool kAddressSanitizer = false;
#endif

// The process's peak resident memory in kB, from /proc; 0 where there is none.
qint64 peakMemoryKb()
{
    // Where /proc cannot be opened both readings are 0, so the memory check in the large-output
    // test compares zeros.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line reads like "VmHWM:    123456 kB": mid(6) drops the key, and the first word left
        // after trimming is the number, 123456.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

QList<Result> resultsOf(const QList<PieceReport>& pieces)
{
    QList<Result> results;
    for (const PieceReport& piece : pieces)
        results.append(piece.result);
    return results;
}

} // namespace

TEST(SplitJob, RunsTheSectionsInOrderWithLabelsProgressAndArguments)
{
    SplitJobRig rig;
    rig.encoder.write(kHalfwayEncoder);
    const QString switches = " -c:v libx264 -metadata \"title=a b\"";
    // Fifteen seconds in three sections of 5 s. The quoted metadata value must arrive as the
    // single argument title=a b.
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::EqualSections, "3"), switches);
    EXPECT_EQ(rig.job->SplitState(), SplitJob::Running);
    ASSERT_TRUE(rig.waitForEnd());

    EXPECT_EQ(rig.end->kind, Kind::Completed);
    EXPECT_TRUE(rig.end->failedPieces.isEmpty());
    EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle);
    EXPECT_EQ(rig.encoder.runs(), 3);
    const QString clip2 = rig.outputDir + "/a_Clip2.mp4";
    EXPECT_EQ(rig.encoder.arguments(2), QStringList({"-y", "-i", rig.sourcePath, "-ss", "5", "-t", "5", "-c:v",
                                                     "libx264", "-metadata", "title=a b", clip2}));
    // The shown command is the last piece's: it starts at 10 s and runs 5 s.
    EXPECT_EQ(rig.job->encoderCommand(),
              EncoderCommand({rig.sourcePath, "10", "5", switches, rig.outputDir + "/a_Clip3.mp4"}));
    EXPECT_EQ(rig.started, (QList<std::pair<int, QString>>{
                               {1, "Splitting: Section 1"}, {2, "Splitting: Section 2"}, {3, "Splitting: Section 3"}}));
    // Half of each piece: the total counts the pieces before as done.
    EXPECT_EQ(rig.progress, (QList<std::pair<int, int>>{{50, 17}, {50, 50}, {50, 83}}));
    EXPECT_EQ(resultsOf(rig.pieces), (QList<Result>{Result::Written, Result::Written, Result::Written}));
    EXPECT_EQ(rig.pieces[1].outputPath, clip2);
    // After the job the current bar is back at 0 while the total keeps its last value. At half of
    // piece n the total is (50 + 100 × (n − 1)) / 3, so 16.7, 50 and 83.3 round to 17, 50 and 83.
    EXPECT_EQ(rig.job->currentPosition(), 0);
    EXPECT_EQ(rig.job->totalPosition(), 83);
}

TEST(SplitJob, FastSeekHandsTheEncoderTheSeekBeforeTheInputForEveryPiece)
{
    SplitJobRig rig;
    rig.encoder.write(kHalfwayEncoder);
    rig.start(rig.plan("00:00:00", "00:00:10", SplitMode::EqualSections, "2"), " -c:v copy", {.fastSeek = true});
    ASSERT_TRUE(rig.waitForEnd());

    EXPECT_EQ(rig.end->kind, Kind::Completed);
    const QString clip1 = rig.outputDir + "/a_Clip1.mp4";
    const QString clip2 = rig.outputDir + "/a_Clip2.mp4";
    EXPECT_EQ(rig.encoder.arguments(1),
              QStringList({"-y", "-ss", "0", "-i", rig.sourcePath, "-t", "5", "-c:v", "copy", clip1}));
    EXPECT_EQ(rig.encoder.arguments(2),
              QStringList({"-y", "-ss", "5", "-i", rig.sourcePath, "-t", "5", "-c:v", "copy", clip2}));
    EXPECT_EQ(rig.job->encoderCommand(),
              QString(" -y -ss 5 -i \"%1\" -t 5 -c:v copy \"%2\"").arg(rig.sourcePath, clip2));
}

TEST(SplitJob, ParsesTheOutputInChunksOfAtMost4095Bytes)
{
    SplitJobRig rig;
    // One write: a first chunk of exactly 4095 bytes that says 1 second, then a line that says 2.5.
    rig.encoder.write("printf 'time=1.00 %4085stime=2.50 x\\n' ''\nprintf 'data' > \"$output\"");
    // "time=1.00 " is 10 bytes and %4085s adds 4085 blanks, 4095 in all, so the first chunk ends
    // right after the padding. That chunk's 1 of 5 s gives 20, and the second chunk's 2.50 gives
    // 50.
    rig.start(rig.plan("00:00:00", "00:00:05", SplitMode::OneClip));
    ASSERT_TRUE(rig.waitForEnd());
    EXPECT_EQ(rig.progress, (QList<std::pair<int, int>>{{20, 20}, {50, 50}}));
}

TEST(SplitJob, HandsOverOddFileNamesAsOneArgumentEach)
{
    const QString longName = QString(251, QLatin1Char('a')) + ".mp4"; // 255 bytes
    const QString longFolder = QString::fromUtf8("日").repeated(85);  // 255 bytes in UTF-8
    const QString longProfile = QString(251, QLatin1Char('p'));       // with ".apf", 255 bytes
    const struct
    {
        const char* what;
        QString source; // relative to the program folder, as are the two below
        QString outputDir;
        QString profile;
        Result result;
    } cases[] = {
        {"blanks, quotes, dollar, dash", "in put/-a \"b\" 'c' $d.mp4", "out put", "My \"best\" 'one' $x",
         Result::Written},
        {"backslashes and non-ASCII letters", QString::fromUtf8("in\\put/b\\ck é 日本.mp4"),
         QString::fromUtf8("out\\é 日本"), QString::fromUtf8("b\\ck é 日本"), Result::Written},
        {"leading dashes everywhere", "-in/-x.mp4", "-out", "-p", Result::Written},
        {"255-byte folder and profile names", "in/a.mp4", "out/" + longFolder, longProfile, Result::Written},
        // The output's name grows past the file system's limit: the piece fails, named, and nothing crashes.
        {"255-byte source name", "in/" + longName, "out", "Test", Result::Failed},
    };
    for (const auto& c : cases) {
        SplitJobRig rig;
        rig.program.writeFile(c.source, "video");
        rig.program.makeFolder(c.outputDir);
        rig.program.writeFile("Profiles/" + c.profile + ".apf", "[Main]\n");
        rig.sourcePath = rig.program.path(c.source);
        rig.outputDir = rig.program.path(c.outputDir);
        rig.profilePath = rig.program.path("Profiles/" + c.profile + ".apf");
        rig.encoder.write(kHalfwayEncoder);
        // From 5 s to 15 s: -ss 5 -t 10, with the profile's -b 800k split into two arguments.
        rig.start(rig.plan("00:00:05", "00:00:15", SplitMode::OneClip), " -b 800k");
        ASSERT_TRUE(rig.waitForEnd()) << c.what;

        const QString name = fileNamePart(c.source);
        // The output is the source's name without its extension plus _Clip1.mp4. For the 255-byte
        // source that is 251 + 10 = 261 bytes, past a 255-byte name limit.
        const QString output = rig.outputDir + "/" + NameWithoutExtension(name) + "_Clip1.mp4";
        EXPECT_EQ(rig.encoder.arguments(1),
                  QStringList({"-y", "-i", rig.sourcePath, "-ss", "5", "-t", "10", "-b", "800k", output}))
            << c.what;
        // A single clip is labelled with the source's file name rather than a section number.
        EXPECT_EQ(rig.started, (QList<std::pair<int, QString>>{{1, "Splitting: " + name}})) << c.what;
        ASSERT_EQ(resultsOf(rig.pieces), QList<Result>{c.result}) << c.what;
        EXPECT_EQ(QFileInfo(output).isFile(), c.result == Result::Written) << c.what;
        if (c.result == Result::Failed) {
            const PieceReport& failed = rig.end->failedPieces.value(0);
            EXPECT_EQ(failed.outputPath, output) << c.what;
            EXPECT_TRUE(failed.reason.startsWith("The encoder ended with exit code")) << failed.reason.toStdString();
            // The halfway script's redirection into the too-long name is what prints this message
            // and ends the run with a nonzero code.
            EXPECT_TRUE(failed.lastLines.contains("File name too long")) << failed.lastLines.toStdString();
        }
    }
}

TEST(SplitJob, AsksBeforeOverwritingAndActsOnTheAnswer)
{
    // Each row names an existing output, the overwrite preference and the host's queued answers.
    // It then gives the questions, encoder runs, results and end kind expected.
    const struct
    {
        const char* what;
        SplitMode mode;
        const char* existing;
        bool preference;
        std::deque<bool> answers;
        int questions;
        int runs;
        QList<Result> results;
        Kind end;
        QByteArray existingAfter; // what the existing output holds when the job is over
    } cases[] = {
        {"sections, No",
         SplitMode::EqualSections,
         "a_Clip2.mp4",
         false,
         {false},
         1,
         2,
         {Result::Written, Result::Skipped, Result::Written},
         Kind::Completed,
         "old"},
        {"sections, Yes",
         SplitMode::EqualSections,
         "a_Clip2.mp4",
         false,
         {true},
         1,
         3,
         {Result::Written, Result::Written, Result::Written},
         Kind::Completed,
         "data"},
        {"one clip, No", SplitMode::OneClip, "a_Clip1.mp4", false, {false}, 1, 0, {}, Kind::Stopped, "old"},
        {"one clip, Yes",
         SplitMode::OneClip,
         "a_Clip1.mp4",
         false,
         {true},
         1,
         1,
         {Result::Written},
         Kind::Completed,
         "data"},
        {"preference on",
         SplitMode::OneClip,
         "a_Clip1.mp4",
         true,
         {false},
         0,
         1,
         {Result::Written},
         Kind::Completed,
         "data"},
    };
    for (const auto& c : cases) {
        SplitJobRig rig;
        rig.encoder.write(kHalfwayEncoder);
        rig.program.writeFile(QStringLiteral("out/") + c.existing, "old");
        rig.host.overwritePreference = c.preference;
        rig.host.answers = c.answers;
        rig.start(rig.plan("00:00:00", "00:00:15", c.mode, "3"));
        ASSERT_TRUE(rig.waitForEnd()) << c.what;

        EXPECT_EQ(rig.host.questions.size(), c.questions) << c.what;
        if (c.questions > 0) {
            EXPECT_EQ(rig.host.questions.front(), rig.outputDir + "/" + c.existing) << c.what;
        }
        EXPECT_EQ(rig.encoder.runs(), c.runs) << c.what;
        EXPECT_EQ(resultsOf(rig.pieces), c.results) << c.what;
        // With sections, a No skips that piece alone and the job completes. With one clip, a No
        // stops the job before any run, so it ends Stopped. With the preference on, nobody is
        // asked.
        EXPECT_EQ(rig.end->kind, c.end) << c.what;
        EXPECT_TRUE(rig.end->failedPieces.isEmpty()) << c.what;
        EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle) << c.what;
        QFile existing(rig.outputDir + "/" + c.existing);
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly)) << c.what;
        // "old" where the answer kept the file, "data" where the halfway script wrote over it.
        EXPECT_EQ(existing.readAll(), c.existingAfter) << c.what;
    }
}

TEST(SplitJob, ReadsTheModeAndTheExtensionAgainForEveryPiece)
{
    SplitJobRig rig;
    rig.encoder.write(kHalfwayEncoder);
    const SplitPlan plan = rig.plan("00:00:00", "00:00:10", SplitMode::EqualSections, "2");
    // pieceStarted for piece 1 comes before piece 2 is set up, so the change reaches piece 2 only.
    // Piece 2 becomes one clip over the whole 10 s, named .mkv and labelled with the file name.
    QObject::connect(rig.job.get(), &SplitJob::pieceStarted, rig.job.get(), [&rig](int n) {
        if (n == 1) {
            rig.host.ext = ".mkv";
            rig.host.mode = SplitMode::OneClip;
        }
    });
    rig.start(plan);
    ASSERT_TRUE(rig.waitForEnd());

    // Entries 3 to 6 follow -y, -i and the source.
    EXPECT_EQ(rig.encoder.arguments(1).mid(3, 4), QStringList({"-ss", "0", "-t", "5"}));
    EXPECT_EQ(rig.encoder.arguments(1).last(), rig.outputDir + "/a_Clip1.mp4");
    EXPECT_EQ(rig.encoder.arguments(2).mid(3, 4), QStringList({"-ss", "0", "-t", "10"}));
    EXPECT_EQ(rig.encoder.arguments(2).last(), rig.outputDir + "/a_Clip2.mkv");
    EXPECT_EQ(rig.started.last(), (std::pair<int, QString>{2, "Splitting: a.mp4"}));
}

TEST(SplitJob, EndsAtOnceWhenThereIsNoPiece)
{
    for (const char* sections : {"0", "-2"}) {
        SplitJobRig rig;
        rig.encoder.write(kHalfwayEncoder);
        rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::EqualSections, sections));
        // No wait here: with no piece, the end is already set when start returns.
        ASSERT_TRUE(rig.end.has_value()) << sections;
        EXPECT_EQ(rig.end->kind, Kind::Completed) << sections;
        EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle) << sections;
        EXPECT_TRUE(rig.started.isEmpty()) << sections;
        EXPECT_EQ(rig.encoder.runs(), 0) << sections;
    }
}

TEST(SplitJob, CancelEndsASilentEncoderAtOnceAndLeavesNoProcess)
{
    SplitJobRig rig;
    rig.encoder.write(kSilentEncoderNotingTerm);
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::EqualSections, "3"));
    // waitForProgress returns once the script's one progress line has arrived, so the encoder is
    // running when cancel comes.
    ASSERT_TRUE(rig.waitForProgress());
    const qint64 pid = rig.encoder.pid(1);
    ASSERT_TRUE(processAlive(pid));

    rig.job->cancel();
    // The state shows the request until the encoder has ended.
    EXPECT_EQ(rig.job->SplitState(), SplitJob::CancelRequested);
    ASSERT_TRUE(rig.waitForEnd());
    // Ended by the request to end, not killed by the grace timer.
    EXPECT_TRUE(QFileInfo::exists(rig.program.path(QStringLiteral("terminated1"))));

    EXPECT_EQ(rig.end->kind, Kind::Cancelled);
    EXPECT_TRUE(rig.end->failedPieces.isEmpty());
    // The interrupted piece is reported as Cancelled, not Failed, and the two pieces never started
    // are not reported at all.
    EXPECT_EQ(resultsOf(rig.pieces), QList<Result>{Result::Cancelled});
    EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle);
    EXPECT_EQ(rig.encoder.runs(), 1);
    // The process itself is gone, not merely no longer watched.
    EXPECT_FALSE(processAlive(pid));
}

TEST(SplitJob, KillsAnEncoderThatIgnoresTheRequestToEnd)
{
    SplitJobRig rig;
    rig.encoder.write("trap '' TERM\n" + kSilentEncoder);
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::OneClip));
    ASSERT_TRUE(rig.waitForProgress());
    const qint64 pid = rig.encoder.pid(1);

    rig.job->cancel();
    // One turn of the event loop: the ignored TERM leaves the encoder alive and the job waiting.
    QTest::qWait(0);
    EXPECT_TRUE(processAlive(pid));
    EXPECT_FALSE(rig.end.has_value());

    // Called directly instead of waiting out the grace timer; the kill then ends the encoder
    // within a second.
    rig.job->killTimerTimeout();
    ASSERT_TRUE(rig.waitForEnd(1000));
    EXPECT_EQ(rig.end->kind, Kind::Cancelled);
    EXPECT_FALSE(processAlive(pid));
}

TEST(SplitJob, DestroyedWhileTheEncoderRunsLeavesNoProcess)
{
    SplitJobRig rig;
    rig.encoder.write(kSilentEncoder);
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::OneClip));
    ASSERT_TRUE(rig.waitForProgress());
    const qint64 pid = rig.encoder.pid(1);
    ASSERT_TRUE(processAlive(pid));

    rig.job->cancel();
    // Destroying the job after cancel must end the encoder before reset returns, as the check
    // right after shows.
    rig.job.reset();
    EXPECT_FALSE(processAlive(pid));
}

TEST(SplitJob, GoesOnAfterAFailedPieceAndReportsItWithTheEncodersLastLines)
{
    SplitJobRig rig;
    // Only run 2 fails, with 40 noise lines, then an error ending in \r\n, then exit 1. Runs 1 and
    // 3 fall through to the halfway script.
    rig.encoder.write("if [ \"$run\" = 2 ]; then\n"
                      "  i=1; while [ $i -le 40 ]; do echo \"noise line $i\"; i=$((i + 1)); done\n"
                      "  printf 'Error opening output file\\r\\n'\n"
                      "  exit 1\n"
                      "fi\n" +
                      kHalfwayEncoder);
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::EqualSections, "3"));
    ASSERT_TRUE(rig.waitForEnd());

    EXPECT_EQ(rig.encoder.runs(), 3);
    EXPECT_EQ(resultsOf(rig.pieces), (QList<Result>{Result::Written, Result::Failed, Result::Written}));
    EXPECT_TRUE(QFileInfo(rig.outputDir + "/a_Clip1.mp4").isFile());
    EXPECT_TRUE(QFileInfo(rig.outputDir + "/a_Clip3.mp4").isFile());
    ASSERT_EQ(rig.end->kind, Kind::Completed);
    ASSERT_EQ(rig.end->failedPieces.size(), 1);
    const PieceReport& failed = rig.end->failedPieces.front();
    EXPECT_EQ(failed.number, 2);
    EXPECT_EQ(failed.outputPath, rig.outputDir + "/a_Clip2.mp4");
    EXPECT_EQ(failed.reason, "The encoder ended with exit code 1.");
    // What went wrong leads; the last lines before it follow.
    const QStringList lines = failed.lastLines.split('\n');
    // Twelve lines: the error, the gap, and the ten last lines before it, noise 31 to 40.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Error opening output file");
    EXPECT_EQ(lines[1], "...");
    EXPECT_EQ(lines[2], "noise line 31");
    EXPECT_EQ(lines.back(), "noise line 40");

    const QString described = describeFailedPieces(rig.end->failedPieces);
    EXPECT_TRUE(described.contains("Piece 2: " + failed.outputPath)) << described.toStdString();
    EXPECT_TRUE(described.contains(failed.reason));
    EXPECT_TRUE(described.endsWith(failed.lastLines));
}

TEST(SplitJob, TheReportKeepsTheErrorThatTheEncodersStatisticsPushedOut)
{
    SplitJobRig rig;
    // As ffmpeg on a full disk: the error, then the codec's closing statistics.
    rig.encoder.write("echo 'frame= 50 time=2.00 bitrate= 1k'\n"
                      "echo \"Error writing trailer of $output: No space left on device\"\n"
                      "i=1; while [ $i -le 12 ]; do echo \"[libx264 @ 0x1] statistics line $i\"; i=$((i + 1)); done\n"
                      "echo 'Conversion failed!'; exit 1");
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::OneClip));
    ASSERT_TRUE(rig.waitForEnd());
    ASSERT_EQ(rig.end->failedPieces.size(), 1);
    const QStringList lines = rig.end->failedPieces.front().lastLines.split('\n');
    // The error, the gap, statistics 4 to 12 and the closing line make ten last lines. Statistics
    // 1 to 3 and the progress line are left out.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Error writing trailer of " + rig.outputDir + "/a_Clip1.mp4: No space left on device");
    EXPECT_EQ(lines[1], "...");
    EXPECT_EQ(lines[2], "[libx264 @ 0x1] statistics line 4");
    EXPECT_EQ(lines.back(), "Conversion failed!");
}

TEST(SplitJob, CountsAPieceFailedUnlessTheEncoderEndedWellWithOutput)
{
    const struct
    {
        const char* body;
        Result result;
        const char* reason;
    } cases[] = {
        {"printf 'data' > \"$output\"", Result::Written, ""},
        {"printf 'data' > \"$output\"; exit 3", Result::Failed, "The encoder ended with exit code 3."},
        {"echo 'nothing written'", Result::Failed, "The encoder wrote no output file."},
        {": > \"$output\"", Result::Failed, "The encoder wrote an empty output file."},
        {"printf 'data' > \"$output\"; kill -KILL $$", Result::Failed, "The encoder crashed."},
    };
    // An exit code of 3, no file, an empty file and a kill by signal each fail with their own
    // reason, even where data was written.
    for (const auto& c : cases) {
        SplitJobRig rig;
        rig.encoder.write(c.body);
        rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::OneClip));
        ASSERT_TRUE(rig.waitForEnd()) << c.body;
        ASSERT_EQ(rig.pieces.size(), 1) << c.body;
        EXPECT_EQ(rig.pieces[0].result, c.result) << c.body;
        EXPECT_EQ(rig.pieces[0].reason, QString::fromLatin1(c.reason)) << c.body;
        EXPECT_EQ(rig.end->kind, Kind::Completed) << c.body;
        EXPECT_EQ(rig.end->failedPieces.size(), c.result == Result::Failed ? 1 : 0) << c.body;
        // What a failed encoder wrote is removed.
        EXPECT_EQ(QFile::exists(rig.pieces[0].outputPath), c.result == Result::Written) << c.body;
    }
}

TEST(SplitJob, AFailedEncoderLeavesAnOlderFileItNeverTouchedAsItWas)
{
    SplitJobRig rig;
    rig.host.overwritePreference = true;
    const QString older = rig.outputDir + "/a_Clip1.mp4";
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("older");
    file.flush();
    // Set a minute back, so the file is older than the run; the failing script never writes to it.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    rig.encoder.write("echo 'cannot open the source'; exit 1");
    rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::OneClip));
    ASSERT_TRUE(rig.waitForEnd());
    ASSERT_EQ(rig.pieces.size(), 1);
    EXPECT_EQ(rig.pieces[0].outputPath, older);
    EXPECT_EQ(rig.pieces[0].result, Result::Failed);
    // "older" is 5 bytes: the file keeps its content rather than being removed as a failed output.
    EXPECT_EQ(QFileInfo(older).size(), 5);
}

TEST(SplitJob, ReportsAnEncoderThatCannotStartAsAStartFailure)
{
    const auto notExecutable = [](SplitJobRig& rig) {
        rig.encoder.write(kHalfwayEncoder);
        QFile::setPermissions(rig.context.EncoderPath, QFile::ReadOwner | QFile::WriteOwner);
    };
    const auto missingInterpreter = [](SplitJobRig& rig) {
        rig.program.writeFile("wmaspi.dll", "#!/nonexistent/interpreter\n");
        QFile::setPermissions(rig.context.EncoderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const struct
    {
        const char* what;
        std::function<void(SplitJobRig&)> prepare;
    } cases[] = {
        {"missing",
         [](SplitJobRig&) {
         }},
        {"not executable", notExecutable},
        {"a folder",
         [](SplitJobRig& rig) {
             rig.program.makeFolder("wmaspi.dll");
         }},
        {"a script whose interpreter is missing", missingInterpreter},
    };
    // Each of the four ways the encoder cannot start ends the whole job as StartFailed before any
    // piece is reported.
    for (const auto& c : cases) {
        SplitJobRig rig;
        c.prepare(rig);
        rig.start(rig.plan("00:00:00", "00:00:15", SplitMode::EqualSections, "3"));
        ASSERT_TRUE(rig.waitForEnd()) << c.what;
        EXPECT_EQ(rig.end->kind, Kind::StartFailed) << c.what;
        EXPECT_EQ(rig.end->message, "Error. Please re-install Brindlecut") << c.what;
        EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle) << c.what;
        EXPECT_TRUE(rig.pieces.isEmpty()) << c.what;
        // pieceStarted has gone out for piece 1 before the encoder failed to start.
        EXPECT_EQ(rig.started.size(), 1) << c.what;
        EXPECT_EQ(rig.encoder.runs(), 0) << c.what;
    }
}

TEST(SplitJob, KeepsUpWithMegabytesOfOutputAndReportsOnlyItsLastLines)
{
    // Each run prints 100000 progress lines (about 6 MB) from 0 to 5 seconds at once; the second then fails.
    constexpr int kLines = 100000;
    SplitJobRig rig;
    // awk prints n lines, line i at time i × 5 / n, so the last reads time=5.00000, the end of a
    // 5-second section.
    rig.encoder.write("awk -v n=" + QByteArray::number(kLines) +
                      " 'BEGIN { for (i = 1; i <= n; i++)"
                      " printf \"frame=%d fps=250 size= %dkB time=%.5f bitrate= 1k speed=10x\\n\", i, i, i * 5 / n }'\n"
                      "if [ \"$run\" = 2 ]; then echo 'Conversion failed!'; exit 1; fi\n"
                      "printf 'data' > \"$output\"");
    // Read before start, so the difference is what the job took on while it ran.
    const qint64 peakBefore = peakMemoryKb();
    rig.start(rig.plan("00:00:00", "00:00:10", SplitMode::EqualSections, "2"));
    ASSERT_TRUE(rig.waitForEnd(60000));
    // Nothing keeps the output beyond the tail of the report: the peak grows by far less than one run's output.
    if (!kAddressSanitizer) {
        // Under 3 MB, while one run alone prints about 6 MB.
        EXPECT_LT(peakMemoryKb() - peakBefore, 3 * 1024);
    }

    EXPECT_EQ(rig.end->kind, Kind::Completed);
    EXPECT_EQ(resultsOf(rig.pieces), (QList<Result>{Result::Written, Result::Failed}));
    // Every chunk moved the bars, none by more than 4095 bytes, and they only went forward to the end.
    EXPECT_GT(rig.progress.size(), 2 * 6'000'000 / SplitJob::kChunkBytes);
    int piece = 1;
    std::pair<int, int> before{0, 0};
    // A current value that drops marks the next piece. The total may only grow, and both stay
    // within 0 to 100.
    for (const auto& [current, total] : rig.progress) {
        if (current < before.first)
            ++piece; // the second piece starts again from 0
        ASSERT_LE(piece, 2);
        ASSERT_TRUE(current >= 0 && current <= 100 && total >= before.second && total <= 100)
            << current << " " << total << " after " << before.first << " " << before.second;
        before = {current, total};
    }
    EXPECT_EQ(piece, 2);
    // Both bars end full: the second piece reaches 5.00000 s before it fails, and the total is
    // (100 + 100) / 2 = 100.
    EXPECT_EQ(rig.progress.last(), (std::pair<int, int>{100, 100}));

    // The report holds the last ten lines only, whatever came before them.
    ASSERT_EQ(rig.end->failedPieces.size(), 1);
    QStringList expected;
    // kLines − 8 to kLines is nine lines, and the closing line makes ten; %.5f matches awk's
    // format.
    for (int i = kLines - 8; i <= kLines; ++i)
        expected << QString::asprintf("frame=%d fps=250 size= %dkB time=%.5f bitrate= 1k speed=10x", i, i,
                                      i * 5.0 / kLines);
    expected << "Conversion failed!";
    EXPECT_EQ(rig.end->failedPieces[0].lastLines, expected.join('\n'));
}

TEST(SplitJob, OddTimeValuesNeverMoveTheBarsWrong)
{
    // Each value in a chunk of its own: 4095 bytes a write, as the job reads them.
    const struct
    {
        const char* format; // for printf, padded to 4095 bytes
        const char* text;
        int current; // of a 5-second piece
    } chunks[] = {
        {"%-4095s", "time=-3.00 x", 0},
        {"%-4095s", "time=N/A x", 0},
        {"%-4095s", "time=1e12 x", 0},
        {"%-4095s", "time=1e400 x", 0},
        {"%-4095s", "time=nan x", 0},
        {"%-4095s", "time=00:00:02.00 x", 40},
        {"%-4095s", "time=-00:00:04.00 x", 40},
        {"%-4095s", "time=99999999:00:00 x", 40},
        {"%4095s", "time=4.50", 40}, // cut at the chunk's end: "4.50" and "0 x" are never joined
        {"%-4095s", "0 x", 40},
        {"%-4095s", "time=3.00 x", 60},
    };
    // Times before 2.00 are all refused and leave 0. 2.00 of 5 s gives 40, and nothing after moves
    // it until 3.00 gives 60.
    QByteArray body;
    QList<std::pair<int, int>> expected;
    for (const auto& chunk : chunks) {
        // %-4095s puts the text first and blanks after, so each value ends in a blank. %4095s puts
        // the blanks first, leaving time=4.50 flush at the chunk's end.
        body += QByteArray("printf '") + chunk.format + "' '" + chunk.text + "'\n";
        // Every chunk reports, even one that leaves the bars where they were, so the list has one
        // pair per chunk.
        expected.append({chunk.current, chunk.current});
    }
    SplitJobRig rig;
    rig.encoder.write(body + "printf 'data' > \"$output\"");
    rig.start(rig.plan("00:00:00", "00:00:05", SplitMode::OneClip));
    ASSERT_TRUE(rig.waitForEnd());
    EXPECT_EQ(rig.progress, expected);
    // None of the odd values fails the piece.
    EXPECT_EQ(resultsOf(rig.pieces), QList<Result>{Result::Written});
}

namespace {

// A smart-cut plan over the rig's source: 3.32 s to 9.5 s of H.264 with a keyframe every 2 s, so the piece
// is made again at both ends and joined; or `sections` equal sections from `from` to the end.
SplitPlan smartPlan(SplitJobRig& rig, int sections = 0, const char* from = "00:00:03.32")
{
    auto timeline = evenFrames(300, 0.04, 50);
    timeline->videoCodec = "h264";
    SplitInputs inputs;
    inputs.sourcePath = rig.sourcePath;
    inputs.startText = QString::fromLatin1(from);
    inputs.endText = sections > 0 ? "00:00:12" : "00:00:09.5";
    inputs.profilePath = rig.profilePath;
    inputs.outputDir = rig.outputDir;
    inputs.durationMs = 12000;
    inputs.timeline = timeline;
    inputs.cut = CutRule::Smart;
    inputs.mode = sections > 0 ? SplitMode::EqualSections : SplitMode::OneClip;
    inputs.sectionText = QString::number(std::max(sections, 1));
    // The job reads the mode from the host for each piece, so the host must agree with the plan.
    rig.host.mode = inputs.mode;
    return std::get<SplitPlan>(SplitPlan::make(inputs));
}

} // namespace

TEST(SplitJob, ASmartPieceRunsTheEncoderForEachEndThenJoinsOnAThreadOfItsOwn)
{
    SplitJobRig rig;
    rig.encoder.write("printf 'time=0.50 \\n'\nprintf 'data' > \"$output\"");
    QList<JoinRequest> joins;
    bool endsMadeFirst = false;
    bool offTheWindowsThread = false;
    SplitJobOptions options;
    options.joinPiece = [&](const JoinRequest& request, const std::function<void(double)>& progress,
                            const std::atomic<bool>*) {
        joins.append(request);
        // The join may only start once both ends exist on disk.
        endsMadeFirst = QFileInfo::exists(request.headPath) && QFileInfo::exists(request.tailPath);
        // qApp's thread runs the event loop here; the join must run on another one.
        offTheWindowsThread = QThread::currentThread() != qApp->thread();
        // The value counts seconds into the joined piece, 0.5 s here, as the expected percentages
        // show.
        progress(0.5);
        QFile output(request.outputPath);
        output.open(QIODevice::WriteOnly);
        output.write("data");
        // No join error, and one stream left out, which comes back as the end's note.
        return JoinResult{{}, {"#4 (bin_data)"}};
    };
    rig.start(smartPlan(rig), {}, options);
    ASSERT_TRUE(rig.waitForEnd());

    ASSERT_EQ(rig.encoder.runs(), 2);
    EXPECT_TRUE(rig.encoder.arguments(1).contains("-noautorotate"));
    ASSERT_EQ(joins.size(), 1);
    EXPECT_TRUE(endsMadeFirst);
    EXPECT_TRUE(offTheWindowsThread);
    // The piece keeps the source's container.
    EXPECT_EQ(joins[0].outputPath, rig.outputDir + "/a_Clip1.mp4");
    // The shown command is now the join's, starting with the source's -i.
    EXPECT_EQ(rig.job->encoderCommand().left(4), " -i ");
    // Half a second into each run, counted over the whole piece: 0.68 s, then 1.52 s, then 6.2 s of 8.4.
    EXPECT_EQ(rig.progress, (QList<std::pair<int, int>>{{6, 6}, {14, 14}, {32, 32}}));
    EXPECT_EQ(resultsOf(rig.pieces), QList<Result>{Result::Written});
    EXPECT_EQ(rig.end->notes,
              QStringList{"The pieces' container cannot hold stream #4 (bin_data) of the source: it is left out."});
}

TEST(SplitJob, TheRunThatMakesATailMakesTheNextHeadAndEachPiecesFramesGoWhenItEnds)
{
    // Two sections meeting between keyframes: piece 1 makes its head, then its tail with piece 2's head.
    for (const bool boundaryRunFails : {false, true}) {
        SplitJobRig rig;
        // In the failing variant, run 2 exits 1; that is the boundary run making piece 1's tail
        // and piece 2's head. Other runs write their output.
        rig.encoder.write(boundaryRunFails ? "[ $run = 2 ] && exit 1\nprintf 'data' > \"$output\""
                                           : "printf 'data' > \"$output\"");
        QList<JoinRequest> joins;
        QList<bool> headsThere;
        bool earlierFramesLeft = false;
        SplitJobOptions options;
        options.joinPiece = [&](const JoinRequest& request, const std::function<void(double)>&,
                                const std::atomic<bool>*) {
            // Checked when the second join starts, after piece 1 has ended.
            if (!joins.isEmpty())
                earlierFramesLeft = QFileInfo::exists(joins[0].headPath) || QFileInfo::exists(joins[0].tailPath);
            joins.append(request);
            // Piece 2's head must exist when its join starts, whether the boundary run or piece 2
            // itself made it.
            headsThere.append(QFileInfo::exists(request.headPath));
            QFile output(request.outputPath);
            output.open(QIODevice::WriteOnly);
            output.write("data");
            return JoinResult{};
        };
        rig.start(smartPlan(rig, 2), {}, options);
        ASSERT_TRUE(rig.waitForEnd());
        if (!boundaryRunFails) {
            EXPECT_EQ(rig.encoder.runs(), 2);
            EXPECT_EQ(rig.encoder.arguments(2).filter("head2.mp4").size(), 1);
            EXPECT_EQ(resultsOf(rig.pieces), (QList<Result>{Result::Written, Result::Written}));
        } else {
            // Piece 1 fails; piece 2 makes its own head.
            EXPECT_EQ(rig.encoder.runs(), 3);
            EXPECT_EQ(resultsOf(rig.pieces), (QList<Result>{Result::Failed, Result::Written}));
        }
        ASSERT_FALSE(joins.isEmpty());
        EXPECT_TRUE(joins.last().headPath.endsWith("/head2.mp4"));
        EXPECT_EQ(headsThere.last(), true) << boundaryRunFails;
        // The frames made again for piece 1 are gone once it has ended.
        EXPECT_FALSE(earlierFramesLeft);
    }
}

TEST(SplitJob, TheNextPiecesFirstRunGoesAlongsideThisPieceAndStopsWithTheJob)
{
    // Three sections from 0.5 s meet at 4.32 s and 8.16 s, both between keyframes. The run that makes piece 2's
    // tail needs nothing of piece 1 but its own head, made with piece 1's tail: it runs while piece 1 does.
    // Here piece 1's boundary run waits for it, so it can only end if the two run side by side.
    for (const bool cancel : {false, true}) {
        SplitJobRig rig;
        // Each run logs its pid and output. The run naming tail2.mp4 leaves a marker, and the run
        // naming tail1.mp4 polls for it up to 300 times at 10 ms, about 3 s, before it fails.
        rig.encoder.write(QByteArray("echo $$ >> \"$dir/pids\"\n"
                                     "echo \"$output\" >> \"$dir/started\"\n"
                                     "case \"$*\" in *tail2.mp4*) : > \"$dir/second boundary\";; esac\n"
                                     "case \"$*\" in *tail1.mp4*) i=0; while [ ! -e \"$dir/second boundary\" ]; do\n"
                                     "  i=$((i+1)); [ $i -gt 300 ] && exit 1; sleep 0.01; done;; esac\n") +
                          (cancel ? "while :; do sleep 0.01; done\n" : "") + "printf 'data' > \"$output\"");
        SplitJobOptions options;
        options.joinPiece = [](const JoinRequest& request, const std::function<void(double)>&,
                               const std::atomic<bool>*) {
            QFile output(request.outputPath);
            output.open(QIODevice::WriteOnly);
            output.write("data");
            return JoinResult{};
        };
        rig.start(smartPlan(rig, 3, "00:00:00.5"), {}, options);
        if (cancel) {
            // Cancel only once both boundary runs are under way, both then looping forever.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(rig.program.path("second boundary")); }, 5000));
            rig.job->cancel();
        }
        ASSERT_TRUE(rig.waitForEnd(10000));
        QFile started(rig.program.path("started"));
        ASSERT_TRUE(started.open(QIODevice::ReadOnly));
        QStringList outputs;
        for (const QByteArray& line : started.readAll().trimmed().split('\n'))
            outputs << QFileInfo(QString::fromUtf8(line)).fileName();
        // Sorted, since the runs of neighbouring pieces go side by side and log in either order.
        outputs.sort();
        QFile pids(rig.program.path("pids"));
        ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
        // Whether cancelled or not, no encoder the job started may outlive it.
        for (const QByteArray& pid : pids.readAll().trimmed().split('\n'))
            EXPECT_FALSE(processAlive(pid.toLongLong())) << pid.toStdString();
        if (cancel) {
            EXPECT_EQ(rig.end->kind, Kind::Cancelled);
            continue;
        }
        // Each run once: piece 1's head, then the two boundaries, whose runs make the next heads too.
        EXPECT_EQ(outputs, QStringList({"head1.mp4", "head2.mp4", "head3.mp4"}));
        EXPECT_EQ(resultsOf(rig.pieces), (QList<Result>{Result::Written, Result::Written, Result::Written}));
    }
}

TEST(SplitJob, ASmartPieceFailsWithTheErrorOfTheRunThatFailed)
{
    struct Case
    {
        const char* encoder;
        const char* joinError;
        int joins;
        const char* reason;
        const char* lastLines;
    };
    const Case cases[] = {
        // An end that cannot be made stops the piece before the join.
        {"echo 'Unknown encoder'; exit 3", "", 0, "The encoder ended with exit code 3.", "Unknown encoder"},
        {"printf 'data' > \"$output\"", "out.mp4: No space left on device", 1, "The encoder ended with exit code 1.",
         "No space left on device"},
    };
    // With a working encoder the join's own error fails the piece. The reason is then the
    // exit-code-1 text, with the join's message among the last lines.
    for (const Case& c : cases) {
        SplitJobRig rig;
        rig.encoder.write(c.encoder);
        int joins = 0;
        SplitJobOptions options;
        options.joinPiece = [&](const JoinRequest&, const std::function<void(double)>&, const std::atomic<bool>*) {
            ++joins;
            // Every join returns the case's error; an empty one means it worked.
            return JoinResult{QString::fromUtf8(c.joinError), {}};
        };
        rig.start(smartPlan(rig), {}, options);
        ASSERT_TRUE(rig.waitForEnd());
        EXPECT_EQ(joins, c.joins) << c.reason;
        ASSERT_EQ(rig.end->failedPieces.size(), 1);
        EXPECT_EQ(rig.end->failedPieces[0].reason, c.reason);
        EXPECT_TRUE(rig.end->failedPieces[0].lastLines.contains(c.lastLines))
            << rig.end->failedPieces[0].lastLines.toStdString();
    }
}

TEST(SplitJob, CancelOrTheJobsEndStopsAJoinThatRuns)
{
    for (const bool destroy : {false, true}) {
        SplitJobRig rig;
        rig.encoder.write("printf 'data' > \"$output\"");
        // Atomic, since the join runs on another thread.
        std::atomic<bool> joining{false};
        std::atomic<bool> stopped{false};
        SplitJobOptions options;
        options.joinPiece = [&](const JoinRequest&, const std::function<void(double)>& progress,
                                const std::atomic<bool>* cancel) {
            joining = true;
            progress(0.1);
            // A long piece: it ends only when asked to.
            while (!cancel->load())
                QThread::msleep(1);
            stopped = true;
            return JoinResult{};
        };
        rig.start(smartPlan(rig), {}, options);
        // Wait until the join runs on its thread before cancel or destruction.
        ASSERT_TRUE(QTest::qWaitFor([&] { return joining.load(); }, 5000));
        if (destroy) {
            // stopped is read right after reset, so destroying the job must have ended the join by
            // then.
            rig.job.reset();
            EXPECT_TRUE(stopped);
            continue;
        }
        rig.job->cancel();
        ASSERT_TRUE(rig.waitForEnd());
        EXPECT_TRUE(stopped);
        EXPECT_EQ(rig.end->kind, Kind::Cancelled);
        EXPECT_EQ(resultsOf(rig.pieces), QList<Result>{Result::Cancelled});
        EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle);
    }
}
