/*
 * Runs the split job against the real ffmpeg on a 30-second test clip with sound made in SetUp. It
 * checks the pieces' lengths with ffprobe and their first pictures by MD5, and checks odd relative
 * names. It also covers pieces that fail after the output folder or source is removed, made
 * read-only or filled. Each test starts the job on a rig, waits for its end, then reads the end
 * report and the files. Every test is skipped where ffmpeg or ffprobe cannot be found.
 */
#include "split/splitjob.h"
#include "splitjobrig.h"
#include "support/currentfolder.h"
#include "support/scratchmount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One frame at the clip's 25 frames a second, used as the tolerance for every length.
constexpr double kFrame = 1.0 / 25;
const QString kSwitches = QStringLiteral(" -c:v libx264 -preset ultrafast -c:a aac");

// Waits at most a minute. A timeout, crash or nonzero exit gives false, and only standard output
// is kept, into output when one is given.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output != nullptr)
        *output = process.readAllStandardOutput();
    return true;
}

// Gives -1 when ffprobe fails, so a length check then misses by far; output that does not parse
// reads as 0.
double durationOf(const QString& ffprobe, const QString& path)
{
    QByteArray output;
    if (!runTool(ffprobe, {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path}, &output))
        return -1;
    return output.trimmed().toDouble();
}

// The MD5 of the first decoded picture at or after `from` seconds, decoding from the file's start.
QByteArray firstPictureDigest(const QString& ffmpeg, const QString& path, int from = 0)
{
    QByteArray output;
    if (!runTool(ffmpeg,
                 {"-v", "error", "-i", path, "-ss", QString::number(from), "-an", "-frames:v", "1", "-f", "md5", "-"},
                 &output))
        return "(failed)";
    return output.trimmed();
}

// The real encoder over a generated 30-second video with sound.
class RealEncoderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ffmpeg = QStandardPaths::findExecutable("ffmpeg");
        ffprobe = QStandardPaths::findExecutable("ffprobe");
        // GTEST_SKIP in SetUp skips the test body too.
        if (ffmpeg.isEmpty() || ffprobe.isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        // Linking ffmpeg at the rig's encoder path is how the tests here reach the real encoder.
        ASSERT_TRUE(QFile::link(ffmpeg, rig.context.EncoderPath));
        rig.sourcePath = rig.program.path("in/source.mp4");
        // 160×120 at 25 fps for 30 s with a 440 Hz tone; -shortest keeps the file no longer than
        // its shorter stream.
        ASSERT_TRUE(runTool(ffmpeg, {"-y",
                                     "-v",
                                     "error",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "testsrc=duration=30:size=160x120:rate=25",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "sine=frequency=440:duration=30",
                                     "-c:v",
                                     "libx264",
                                     "-preset",
                                     "ultrafast",
                                     "-pix_fmt",
                                     "yuv420p",
                                     "-c:a",
                                     "aac",
                                     "-shortest",
                                     rig.sourcePath}));
    }

    // A rig of its own with the real encoder and a copy of the source, for one case of a table.
    std::unique_ptr<SplitJobRig> rigForACase() const
    {
        auto other = std::make_unique<SplitJobRig>();
        other->sourcePath = other->program.path("in/source.mp4");
        // ADD_FAILURE rather than ASSERT, since an ASSERT can only return from a void function.
        // The case then runs on and fails where its files are missing.
        if (!QFile::link(ffmpeg, other->context.EncoderPath) || !QFile::copy(rig.sourcePath, other->sourcePath))
            ADD_FAILURE() << "cannot prepare the case's program folder";
        return other;
    }

    SplitJobRig rig;
    QString ffmpeg;
    QString ffprobe;
};

// Calls `change` once piece `n` has ended, before the next one starts.
void afterPiece(SplitJobRig& rig, int n, const std::function<void()>& change)
{
    // The job is the context object, so the connection goes away with the job. The number check
    // keeps change to the one piece.
    QObject::connect(rig.job.get(), &SplitJob::pieceEnded, rig.job.get(), [n, change](const PieceReport& report) {
        if (report.number == n)
            change();
    });
}

// Three sections of two seconds, the second and third failing with `message` among the encoder's last lines.
void expectTheLaterPiecesFailed(const SplitJobRig& rig, const char* message, const char* what)
{
    // Failed pieces do not stop the job: it still ends Completed and idle, with piece 1 written
    // and pieces 2 and 3 failed.
    ASSERT_TRUE(rig.end.has_value()) << what;
    EXPECT_EQ(rig.end->kind, SplitJobEnd::Kind::Completed) << what;
    EXPECT_EQ(rig.job->SplitState(), SplitJob::Idle) << what;
    ASSERT_EQ(rig.pieces.size(), 3) << what;
    EXPECT_EQ(rig.pieces[0].result, PieceReport::Result::Written) << what;
    ASSERT_EQ(rig.end->failedPieces.size(), 2) << what;
    for (int i = 0; i < 2; ++i) {
        const PieceReport& failed = rig.end->failedPieces[i];
        EXPECT_EQ(failed.number, i + 2) << what;
        EXPECT_EQ(failed.reason, "The encoder ended with exit code 1.") << what;
        EXPECT_TRUE(failed.lastLines.contains(QLatin1String(message)))
            << what << ": " << failed.lastLines.toStdString();
    }
}

} // namespace

TEST_F(RealEncoderTest, EqualSectionsTileTheRange)
{
    // Three equal sections of the 30-second range, 10 s each.
    rig.start(rig.plan("00:00:00", "00:00:30", SplitMode::EqualSections, "3"), kSwitches);
    ASSERT_TRUE(rig.waitForEnd(120000));
    ASSERT_EQ(rig.end->kind, SplitJobEnd::Kind::Completed);
    ASSERT_TRUE(rig.end->failedPieces.isEmpty()) << describeFailedPieces(rig.end->failedPieces).toStdString();

    double sum = 0;
    for (int n = 1; n <= 3; ++n) {
        const double duration = durationOf(ffprobe, rig.outputDir + QStringLiteral("/source_Clip%1.mp4").arg(n));
        EXPECT_NEAR(duration, 10, kFrame) << "piece " << n;
        sum += duration;
    }
    // The sum may be off by one frame per piece.
    EXPECT_NEAR(sum, 30, 3 * kFrame);
}

TEST_F(RealEncoderTest, FastSeekCutsEachSectionAtItsFrame)
{
    // Lossless, so a piece's first picture is the source's picture at the piece's start, bit for bit.
    rig.start(rig.plan("00:00:03", "00:00:27", SplitMode::EqualSections, "3"),
              " -c:v libx264 -preset ultrafast -qp 0 -c:a aac", {.fastSeek = true});
    ASSERT_TRUE(rig.waitForEnd(120000));
    ASSERT_EQ(rig.end->kind, SplitJobEnd::Kind::Completed);
    ASSERT_TRUE(rig.end->failedPieces.isEmpty()) << describeFailedPieces(rig.end->failedPieces).toStdString();
    for (int n = 1; n <= 3; ++n) {
        const QString piece = rig.outputDir + QStringLiteral("/source_Clip%1.mp4").arg(n);
        EXPECT_NEAR(durationOf(ffprobe, piece), 8, kFrame) << "piece " << n;
        // Piece n starts at 3 + 8 × (n − 1) s: 3, 11 and 19, the 24 s from 3 to 27 split in three.
        EXPECT_EQ(firstPictureDigest(ffmpeg, piece), firstPictureDigest(ffmpeg, rig.sourcePath, 3 + 8 * (n - 1)))
            << "piece " << n;
    }
}

TEST_F(RealEncoderTest, OneClipHasTheRangesLength)
{
    // 12.25 s to 20 s is 7.75 s.
    rig.start(rig.plan("00:00:12.25", "00:00:20", SplitMode::OneClip), kSwitches);
    ASSERT_TRUE(rig.waitForEnd(120000));
    ASSERT_EQ(rig.end->kind, SplitJobEnd::Kind::Completed);
    ASSERT_TRUE(rig.end->failedPieces.isEmpty()) << describeFailedPieces(rig.end->failedPieces).toStdString();
    EXPECT_NEAR(durationOf(ffprobe, rig.outputDir + "/source_Clip1.mp4"), 7.75, kFrame);
}

TEST_F(RealEncoderTest, RelativeOddNamesReachTheEncoderWhole)
{
    // Relative as typed: "-out/..." would read as a switch, "a:b ..." as a protocol.
    const QString name = QString::fromUtf8("a:b \"c\" 'd' $e\\ é 日本");
    rig.program.makeFolder("-in");
    rig.program.makeFolder("-out");
    ASSERT_TRUE(QFile::rename(rig.sourcePath, rig.program.path("-in/" + name + ".mp4")));
    // The relative names are resolved against the program folder while the guard lives.
    const CurrentFolderGuard current(rig.program.path("."));
    rig.sourcePath = "-in/" + name + ".mp4";
    rig.outputDir = "-out";
    rig.start(rig.plan("00:00:01", "00:00:03", SplitMode::OneClip), kSwitches);
    ASSERT_TRUE(rig.waitForEnd(120000));
    ASSERT_TRUE(rig.end->failedPieces.isEmpty()) << describeFailedPieces(rig.end->failedPieces).toStdString();
    EXPECT_NEAR(durationOf(ffprobe, rig.program.path("-out/" + name + "_Clip1.mp4")), 2, kFrame);
}

TEST_F(RealEncoderTest, LaterPiecesFailWhenTheOutputFolderOrTheSourceIsRemoved)
{
    const struct
    {
        const char* what;
        // Each remover returns whether it worked, which the check after piece 1 expects to be
        // true.
        std::function<bool(SplitJobRig&)> remove;
    } cases[] = {
        {"output folder removed",
         [](SplitJobRig& r) {
             return QDir(r.outputDir).removeRecursively();
         }},
        {"source deleted",
         [](SplitJobRig& r) {
             return QFile::remove(r.sourcePath);
         }},
    };
    for (const auto& c : cases) {
        // A rig per case, since each case destroys the source or the output folder it works on.
        const std::unique_ptr<SplitJobRig> caseRig = rigForACase();
        SplitJobRig& r = *caseRig;
        afterPiece(r, 1, [&] { EXPECT_TRUE(c.remove(r)) << c.what; });
        r.start(r.plan("00:00:00", "00:00:06", SplitMode::EqualSections, "3"), kSwitches);
        ASSERT_TRUE(r.waitForEnd(120000)) << c.what;
        expectTheLaterPiecesFailed(r, "No such file or directory", c.what);
    }
}

TEST_F(RealEncoderTest, LaterPiecesFailWhenTheOutputFolderTurnsReadOnly)
{
    // Root passes over permissions, so a read-only remount of a tmpfs stands in for them where it may.
    const ScratchMount mount(rig.outputDir, 64 * 1024);
    // Where no tmpfs could be mounted, permissions make the folder read-only instead, provided
    // they bind this process at all, which the probe folder tests.
    const bool byPermissions = !mount.mounted();
    if (byPermissions && !permissionsBindThisProcess(rig.program.path("probe")))
        GTEST_SKIP() << "no folder can be made read-only here: mounting a tmpfs is not allowed, and permissions do "
                        "not bind this process";
    // Gives write permission back whenever the test leaves, even after a failed assertion.
    struct Writable
    {
        QString folder;
        ~Writable() { setFolderWritable(folder, true); }
    } restore{rig.outputDir};

    afterPiece(rig, 1,
               [&] { EXPECT_TRUE(byPermissions ? setFolderWritable(rig.outputDir, false) : mount.makeReadOnly()); });
    rig.start(rig.plan("00:00:00", "00:00:06", SplitMode::EqualSections, "3"), kSwitches);
    ASSERT_TRUE(rig.waitForEnd(120000));
    // The message follows the means used: permissions give "Permission denied", a read-only
    // remount gives "Read-only file system".
    expectTheLaterPiecesFailed(rig, byPermissions ? "Permission denied" : "Read-only file system", "read-only");
    // Piece 1, written before the change, stays whole at 2 s.
    EXPECT_NEAR(durationOf(ffprobe, rig.outputDir + "/source_Clip1.mp4"), 2, kFrame);
}

TEST_F(RealEncoderTest, AFullDiskFailsThePieceWithTheEncodersMessage)
{
    // A lossless piece of ten seconds is far bigger than 256 KB.
    const ScratchMount mount(rig.outputDir, 256);
    if (!mount.mounted()) {
        // No tmpfs may be mounted here: an encoder that fails as the real one does on a full disk.
        QFile::remove(rig.context.EncoderPath);
        rig.encoder.write("echo \"Error writing trailer of $output: No space left on device\"\n"
                          "echo 'Conversion failed!'; exit 1");
    }
    // -qp 0 makes the ten seconds lossless and -an leaves the sound out, so the video alone
    // outgrows the 256 KB.
    rig.start(rig.plan("00:00:00", "00:00:10", SplitMode::OneClip), " -c:v libx264 -preset ultrafast -qp 0 -an");
    ASSERT_TRUE(rig.waitForEnd(120000));
    ASSERT_EQ(rig.end->kind, SplitJobEnd::Kind::Completed);
    ASSERT_EQ(rig.end->failedPieces.size(), 1);
    const PieceReport& failed = rig.end->failedPieces.front();
    EXPECT_EQ(failed.outputPath, rig.outputDir + "/source_Clip1.mp4");
    EXPECT_EQ(failed.reason, "The encoder ended with exit code 1.");
    EXPECT_TRUE(failed.lastLines.contains("No space left on device")) << failed.lastLines.toStdString();
}
