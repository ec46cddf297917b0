// Lossless profiles on the sources people have, checked by decoding: every frame of the range in exactly one
// piece, identical where it was copied and close where it was made again, every stream kept, the sound in
// step with the picture, and the source's own container.
#include "splittoolrig.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct LosslessSource
{
    const char* name;
    const char* file;
    int seconds;
    QStringList encoding;  // ffmpeg's switches for the picture and the container
    const char* clipStart; // a clip that holds frames to copy: from a keyframe to one, or to the end
    const char* clipEnd;
    int clipFirstFrame;
    int clipEndFrame;
};

void PrintTo(const LosslessSource& source, std::ostream* os)
{
    *os << source.name;
}

const LosslessSource kSources[] = {
    {"H264TwoSecondGops",
     "h264.mp4",
     12,
     {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "3", "-g", "50", "-c:s", "mov_text"},
     "3.32",
     "9.5",
     83,
     238},
    {"H264TenSecondGops",
     "h264.mkv",
     20,
     {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "3", "-g", "250", "-c:s", "srt"},
     "8.32",
     "20",
     208,
     500},
    // x265 opens its GOPs: their keyframes begin copies but cannot end them.
    {"Hevc10BitTwoSecondGops",
     "hevc.mp4",
     12,
     {"-c:v", "libx265", "-preset", "ultrafast", "-x265-params", "log-level=none:keyint=50:min-keyint=50", "-pix_fmt",
      "yuv420p10le", "-tag:v", "hvc1", "-c:s", "mov_text"},
     "3.32",
     "12",
     83,
     300},
    {"Hevc10BitTenSecondGops",
     "hevc.mkv",
     20,
     {"-c:v", "libx265", "-preset", "ultrafast", "-x265-params", "log-level=none:keyint=250:min-keyint=250", "-pix_fmt",
      "yuv420p10le", "-c:s", "srt"},
     "8.32",
     "20",
     208,
     500},
    {"TransportStream",
     "broadcast.ts",
     12,
     {"-c:v", "libx264", "-preset", "ultrafast", "-g", "50", "-sn"},
     "3.32",
     "9.5",
     83,
     238},
};

// ffmpeg's and ffprobe's output with their errors mixed in: a decode that complains says so.
QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr)
{
    return runProgram(program, arguments, ok, true);
}

QString probe(const QString& path, const QString& entries, const QString& streams = {})
{
    QStringList arguments{"-v", "error"};
    if (!streams.isEmpty())
        arguments << "-select_streams" << streams;
    arguments << "-show_entries" << entries << "-of"
              << "csv=p=0" << path;
    return QString::fromUtf8(runTool("ffprobe", arguments)).trimmed();
}

// How a piece's pictures compare with the source's, from the source's frame `first` on.
struct FrameMatch
{
    int frames = 0;
    int identical = 0;
    double lowestPsnr = 1000; // dB, over the frames that are not identical
};

FrameMatch compareFrames(const QString& piece, const QString& source, int first, const QString& scratch)
{
    FrameMatch match;
    const QString stats = scratch + "/psnr.log";
    QFile::remove(stats);
    runTool("ffmpeg", {"-v", "error", "-noautorotate", "-i", piece, "-noautorotate", "-i", source, "-lavfi",
                       QStringLiteral("[1:v]trim=start_frame=%1,setpts=PTS-STARTPTS[r];[0:v]setpts=PTS-STARTPTS[p];"
                                      "[p][r]psnr=stats_file=%2:shortest=1")
                           .arg(first)
                           .arg(stats),
                       "-f", "null", "-"});
    QFile file(stats);
    if (!file.open(QIODevice::ReadOnly))
        return match;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype at = line.indexOf("psnr_avg:");
        if (at < 0)
            continue;
        ++match.frames;
        const QByteArray value = line.mid(at + 9).split(' ').first();
        if (value == "inf")
            ++match.identical;
        else
            match.lowestPsnr = std::min(match.lowestPsnr, value.toDouble());
    }
    return match;
}

int frameCount(const QString& path)
{
    return runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                               "stream=nb_read_frames", "-of", "default=nw=1:nk=1", path})
        .split('\n')
        .first()
        .toInt();
}

// Each source is made once for all its tests; an empty path when ffmpeg cannot make it.
QString madeSource(const LosslessSource& kind)
{
    static QTemporaryDir folder;
    static QHash<QString, QString> made;
    if (made.contains(kind.file))
        return made[kind.file];
    const QString source = folder.filePath(kind.file);
    const QString length = QString::number(kind.seconds);
    QFile srt(folder.filePath("lines.srt"));
    if (!srt.open(QIODevice::WriteOnly))
        return {};
    srt.write("1\n00:00:01,000 --> 00:00:02,500\nFirst\n\n2\n00:00:04,000 --> 00:00:09,000\nSecond\n");
    srt.close();
    bool ok = false;
    // Two sounds, one at 22 kHz, and a subtitle track.
    runTool("ffmpeg",
            QStringList{"-y",
                        "-v",
                        "error",
                        "-f",
                        "lavfi",
                        "-i",
                        "testsrc2=size=1280x720:rate=25:duration=" + length,
                        "-f",
                        "lavfi",
                        "-i",
                        "sine=frequency=440:duration=" + length,
                        "-f",
                        "lavfi",
                        "-i",
                        "sine=frequency=660:sample_rate=22050:duration=" + length,
                        "-i",
                        srt.fileName(),
                        "-map",
                        "0",
                        "-map",
                        "1",
                        "-map",
                        "2",
                        "-map",
                        "3",
                        "-c:a",
                        "aac"} +
                kind.encoding + QStringList{source},
            &ok);
    made[kind.file] = ok ? source : QString();
    return made[kind.file];
}

class LosslessPiecesTest : public ::testing::TestWithParam<LosslessSource>
{
protected:
    void SetUp() override
    {
        if (!rig.useRealPrograms())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        const LosslessSource& kind = GetParam();
        source = madeSource(kind);
        ASSERT_FALSE(source.isEmpty()) << kind.name;
        frames = kind.seconds * 25;
    }

    // Cuts with the profile into a fresh folder; the pieces' paths in order.
    QStringList cut(const QString& profile, const QStringList& range, const QString& folder,
                    QByteArray* report = nullptr)
    {
        const QString out = rig.program.path(folder);
        rig.program.makeFolder(folder);
        const ToolRun run =
            rig.run(QStringList{source} + range + QStringList{"--profile", profile, "--output-dir", out}, 600000);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        if (report != nullptr)
            *report = run.err;
        QStringList pieces;
        for (const QByteArray& piece : run.out.split('\n'))
            if (!piece.isEmpty())
                pieces << QString::fromLocal8Bit(piece);
        return pieces;
    }

    // Every piece exact to the frame from the source's frame `first` on, in the source's container with every
    // stream, the sound in step; gives the frame after the last piece's and the identical frames.
    std::pair<int, int> checkPieces(const QStringList& pieces, int first)
    {
        const QString suffix = QFileInfo(source).suffix();
        const QString streams = probe(source, "stream=codec_type");
        int next = first;
        int identical = 0;
        for (const QString& piece : pieces) {
            const std::string name = QFileInfo(piece).fileName().toStdString();
            EXPECT_EQ(QFileInfo(piece).suffix(), suffix) << name;
            EXPECT_EQ(probe(piece, "stream=codec_type").toStdString(), streams.toStdString()) << name;
            EXPECT_EQ(runTool("ffmpeg", {"-v", "error", "-i", piece, "-map", "0:v", "-map", "0:a", "-f", "null", "-"})
                          .toStdString(),
                      "")
                << name << " decodes with errors";
            const FrameMatch match = compareFrames(piece, source, next, rig.program.path("."));
            const int count = frameCount(piece);
            EXPECT_GT(count, 0) << name;
            EXPECT_EQ(match.frames, count) << name;
            EXPECT_GE(match.lowestPsnr, 35) << name << ": a frame made again is far from the source's";
            identical += match.identical;
            // Both sounds keep their place by the picture: each begins with its first packet in the piece, less
            // than a sound frame (46 ms at 22 kHz) after the picture, and ends with it as closely.
            const double pictureStart = probe(piece, "stream=start_time", "v:0").toDouble();
            const double pictureLength = count / 25.0;
            for (const char* sound : {"a:0", "a:1"}) {
                const QStringList times =
                    probe(piece, "stream=start_time,duration", sound).split('\n').first().split(',');
                EXPECT_EQ(times.size(), 2) << name;
                if (times.size() != 2)
                    continue;
                EXPECT_NEAR(times[0].toDouble(), pictureStart, 0.05) << name << " " << sound;
                if (times[1] != "N/A") {
                    EXPECT_NEAR(times[1].toDouble(), pictureLength, 0.05) << name << " " << sound;
                }
            }
            next += count;
        }
        return {next, identical};
    }

    SplitToolRig rig;
    QString source;
    int frames = 0;
};

TEST_P(LosslessPiecesTest, SmartCutSectionsAreExactToTheFrameAndCopyWhatTheyCan)
{
    EXPECT_EQ(checkPieces(cut("Settings of the source file.", {"--sections", "7"}, "seven"), 0).first, frames);
}

TEST_P(LosslessPiecesTest, TheSmartCutClipHoldsTheFramesOfItsRange)
{
    const LosslessSource& kind = GetParam();
    const QStringList pieces =
        cut("Settings of the source file.", {"--start", kind.clipStart, "--end", kind.clipEnd}, "clip");
    ASSERT_EQ(pieces.size(), 1);
    const auto [end, identical] = checkPieces(pieces, kind.clipFirstFrame);
    EXPECT_EQ(end, kind.clipEndFrame);
    // The frames between its keyframes come from the source untouched.
    EXPECT_GT(identical, 0);
}

TEST_P(LosslessPiecesTest, KeyframeCutsCopyEveryFrameOnceAndSayWhereTheBoundariesWent)
{
    QByteArray report;
    const QStringList pieces =
        cut("Settings of the source file, cut at keyframes.", {"--sections", "3"}, "keyframes", &report);
    ASSERT_FALSE(pieces.isEmpty());
    const auto [end, identical] = checkPieces(pieces, 0);
    EXPECT_EQ(end, frames);
    EXPECT_EQ(identical, frames) << "a keyframe cut made frames again";
    // 3 sections of 12 s begin at 0, 4 and 8 s: no keyframe lies there in any source but the 2-s ones.
    EXPECT_TRUE(report.contains("Piece 2 begins") || pieces.size() == 3) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sources, LosslessPiecesTest, ::testing::ValuesIn(kSources),
                         [](const auto& source) { return std::string(source.param.name); });

TEST(LosslessPieces, APhoneVideoStaysAnUprightMovFromTheJobAndFromTheJoiner)
{
    SplitToolRig rig;
    if (!rig.useRealPrograms())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    rig.program.makeFolder("in");
    const QString upright = rig.program.path("in/upright.mov");
    const QString phone = rig.program.path("in/phone.mov");
    bool made = false;
    runTool("ffmpeg",
            {"-y",
             "-v",
             "error",
             "-f",
             "lavfi",
             "-i",
             "testsrc2=size=640x360:rate=30:duration=6",
             "-f",
             "lavfi",
             "-i",
             "sine=duration=6",
             "-c:v",
             "libx264",
             "-preset",
             "ultrafast",
             "-g",
             "60",
             "-c:a",
             "aac",
             upright},
            &made);
    ASSERT_TRUE(made);
    // A phone stores its picture sideways and says how to turn it.
    runTool("ffmpeg", {"-y", "-v", "error", "-i", upright, "-c", "copy", "-metadata:s:v:0", "rotate=90", phone}, &made);
    ASSERT_TRUE(made);
    ASSERT_EQ(probe(phone, "stream_side_data=rotation", "v:0"), "90");

    rig.program.makeFolder("out");
    const ToolRun run = rig.run({phone, "--start", "1.5", "--end", "4.5", "--profile", "Settings of the source file.",
                                 "--output-dir", rig.program.path("out")},
                                300000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString piece = QString::fromLocal8Bit(run.out.trimmed());
    EXPECT_TRUE(piece.endsWith("phone_Clip1.mov"));
    EXPECT_EQ(probe(piece, "stream_side_data=rotation", "v:0"), "90");
    EXPECT_TRUE(probe(piece, "stream=width,height", "v:0").startsWith("640,360")) << "turned upright";
    const FrameMatch match = compareFrames(piece, phone, 45, rig.program.path("."));
    EXPECT_EQ(match.frames, 90);
    EXPECT_GT(match.identical, 0);
    EXPECT_GE(match.lowestPsnr, 35);

    // brindlecut-join writes such a piece by hand: here the keyframes at 2 s and 4 s and what lies between.
    const QString byHand = rig.program.path("out/by hand.mov");
    bool joined = false;
    const QByteArray said = runTool(BRINDLECUT_JOIN_PATH, {"-i", phone, "-from", "2", "-to", "4", byHand}, &joined);
    ASSERT_TRUE(joined) << said.toStdString();
    EXPECT_EQ(probe(byHand, "stream_side_data=rotation", "v:0"), "90");
    const FrameMatch copied = compareFrames(byHand, phone, 60, rig.program.path("."));
    EXPECT_EQ(copied.frames, 60);
    EXPECT_EQ(copied.identical, 60);
}

} // namespace
