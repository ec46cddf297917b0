// Every frame of the range in exactly one piece, checked by decoding: the pieces' frames, one after another,
// are the source's frames. The pieces are encoded losslessly, so a frame's digest survives the encoder.
#include "splittoolrig.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// One kind of source: the label that names its test cases, the file name under in/ (whose suffix
// picks the container unless the switches name one with -f), and the switches that turn the two
// lavfi inputs into it.
struct SourceKind
{
    const char* name;
    const char* file;
    QStringList encoding; // ffmpeg's switches between the test sources and the file
};

// Test names show the kind by its name.
void PrintTo(const SourceKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// 20 s at 25 frames a second gives the 500 pictures the kinds count with; the sound runs the same
// 20 s.
const QString kPicture = QStringLiteral("testsrc2=duration=20:size=128x96:rate=25");
const QString kSound = QStringLiteral("sine=frequency=440:duration=20");

// The sources people have: each 20 s long, 500 frames at 25 a second unless said otherwise.
const SourceKind kKinds[] = {
    {"H264LongGop",
     "long-gop.mp4",
     {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "3", "-g", "250", "-c:a", "aac"}},
    {"Mpeg2ProgramStream", "program.mpg", {"-c:v", "mpeg2video", "-g", "50", "-bf", "2", "-c:a", "mp2", "-f", "mpeg"}},
    {"DvdVob", "dvd.vob", {"-c:v", "mpeg2video", "-g", "15", "-bf", "2", "-c:a", "ac3", "-f", "vob"}},
    {"TransportStream", "broadcast.ts", {"-c:v", "libx264", "-preset", "ultrafast", "-g", "50", "-c:a", "aac"}},
    // The picture starts at 10 s; the sound a little before it.
    {"StartsAtTenSeconds",
     "offset.mp4",
     {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-output_ts_offset", "10"}},
    {"Hevc10Bit",
     "hevc.mp4",
     {"-c:v", "libx265", "-x265-params", "log-level=none", "-pix_fmt", "yuv420p10le", "-c:a", "aac"}},
    {"Avi", "old.avi", {"-c:v", "mpeg4", "-q:v", "3", "-g", "50", "-bf", "2", "-c:a", "libmp3lame"}},
    {"Wmv", "windows.wmv", {"-c:v", "wmv2", "-g", "50", "-c:a", "wmav2"}},
    {"Asf", "windows.asf", {"-c:v", "wmv2", "-g", "50", "-c:a", "wmav2", "-f", "asf"}},
    {"Mov", "phone.mov", {"-c:v", "libx264", "-preset", "ultrafast", "-g", "50", "-c:a", "aac"}},
    {"WebM", "web.webm", {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-g", "50", "-c:a", "libopus"}},
    // 100 frames at 25 a second, 100 at 10, 300 at 30: 24 s.
    {"VariableFrameRate",
     "variable.mkv",
     {"-vf", "setpts='if(lt(N,100),N/25,if(lt(N,200),4+(N-100)/10,14+(N-200)/30))/TB'", "-fps_mode", "vfr", "-c:v",
      "libx264", "-preset", "ultrafast", "-c:a", "aac"}},
};

// The digest of every picture of the file's first video stream, in the order they are shown.
QStringList frameDigests(const QString& path)
{
    // Reads ffmpeg's framemd5 listing: lines starting with '#' are its header, and every other
    // non-empty line is one frame whose last comma-separated field is the digest. -fps_mode
    // passthrough stops ffmpeg from dropping or repeating frames to hold a rate, so the
    // variable-rate source gives exactly one digest per decoded picture.
    QStringList digests;
    const QByteArray text = runProgram(
        "ffmpeg", {"-v", "error", "-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-f", "framemd5", "-"});
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            digests << QString::fromLatin1(line.split(',').last().trimmed());
    return digests;
}

// The pictures' times from the first one, in the order they are shown.
std::vector<double> frameTimes(const QString& path)
{
    // Takes each video packet's presentation time from ffprobe; +genpts asks it to fill in times a
    // container leaves out. Packets come in decoding order, so the sort below puts them in showing
    // order, the order framemd5 lists.
    std::vector<double> times;
    const QByteArray text = runProgram("ffprobe", {"-v", "error", "-fflags", "+genpts", "-select_streams", "v:0",
                                                   "-show_entries", "packet=pts_time", "-of", "csv=p=0", path});
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        while (line.endsWith(','))
            line.chop(1);
        bool ok = false;
        const double time = line.toDouble(&ok);
        if (ok)
            times.push_back(time);
    }
    std::sort(times.begin(), times.end());
    // Times become relative to the first picture, so StartsAtTenSeconds's 10 s offset drops out
    // and ranges are compared from 0; an empty list stays empty.
    const double first = times.empty() ? 0 : times.front();
    for (double& time : times)
        time -= first;
    return times;
}

// Parameters: the source kind, and whether the tool runs with --fast-seek (true) or --exact-seek
// (false).
class ExactPiecesTest : public ::testing::TestWithParam<std::tuple<SourceKind, bool>>
{
protected:
    void SetUp() override
    {
        if (!rig.useRealPrograms())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        // A profile of libx264 at -qp 0, which is lossless, so a piece's decoded frames give the
        // same digests as the source's when they are the same pictures.
        rig.program.writeFile(
            "Profiles/Lossless.apf",
            "[Main]\nType=mp4\nPara=3\n0=Video Codec\n1=Quantizer\n2=Preset\n"
            "[Video Codec]\nSort=1\nReadOnly=1\ncmd=-c:v\nList=0\nCaption=H.264\nValue=libx264\n"
            "[Quantizer]\nSort=1\nReadOnly=1\ncmd=-qp\nList=0\nCaption=Lossless\nValue=0\n"
            "[Preset]\nSort=3\nReadOnly=1\ncmd=-preset\nList=0\nCaption=Ultra Fast\nValue=ultrafast\n");
        const SourceKind& kind = std::get<0>(GetParam());
        source = rig.program.path(QStringLiteral("in/") + kind.file);
        rig.program.makeFolder("in");
        bool made = false;
        // made reports whether ffmpeg succeeded; without the file every later check would only
        // fail confusingly.
        runProgram("ffmpeg",
                   QStringList{"-y", "-v", "error", "-f", "lavfi", "-i", kPicture, "-f", "lavfi", "-i", kSound} +
                       kind.encoding + QStringList{source},
                   &made);
        ASSERT_TRUE(made) << kind.name;
        digests = frameDigests(source);
        times = frameTimes(source);
        // Digests and times must pair index by index, because TheOneClipHoldsTheFramesOfItsRange
        // picks digests by their time.
        ASSERT_FALSE(digests.isEmpty());
        ASSERT_EQ(static_cast<std::size_t>(digests.size()), times.size());
    }

    // Runs the job into a fresh folder and gives the digests of all its pieces' pictures, one after another.
    QStringList cut(const QStringList& range, const QString& folder)
    {
        const QString out = rig.program.path(folder);
        rig.program.makeFolder(folder);
        const bool fastSeek = std::get<1>(GetParam());
        const ToolRun run = rig.run(
            QStringList{source} + range +
                QStringList{"--profile", "Lossless", "--output-dir", out, fastSeek ? "--fast-seek" : "--exact-seek"},
            300000);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList all;
        // The tool prints one piece path a line. Their frames are concatenated in that order, so a
        // frame lost, repeated or moved between pieces shows up as a mismatch.
        for (const QByteArray& piece : run.out.split('\n'))
            if (!piece.isEmpty())
                all += frameDigests(QString::fromLocal8Bit(piece));
        return all;
    }

    SplitToolRig rig;
    QString source;
    QStringList digests;
    std::vector<double> times;
};

TEST_P(ExactPiecesTest, EverySectionHoldsItsOwnFramesAndNoOther)
{
    // 1 section is the whole source. 3, 7 and 13 do not divide 500 frames evenly, so boundaries
    // fall between frames: 20 s / 3 puts the first boundary at 6.667 s, between frame 166 (6.64 s)
    // and frame 167 (6.68 s).
    for (const int sections : {1, 3, 7, 13}) {
        const QStringList got = cut({"--sections", QString::number(sections)}, QStringLiteral("out%1").arg(sections));
        // The size check gives a readable count when frames are lost or repeated; the list
        // comparison then catches frames that differ or come in another order.
        EXPECT_EQ(got.size(), digests.size()) << sections << " sections";
        EXPECT_TRUE(got == digests) << sections << " sections: the frames differ";
    }
}

TEST_P(ExactPiecesTest, TheOneClipHoldsTheFramesOfItsRange)
{
    QStringList expected;
    // The range is [12.25 s, 20 s), with 1e-6 absorbing rounding in the probed times. At 25 frames
    // a second, frame 306 lies at 12.24 s and is left out, frame 307 at 12.28 s is the first in,
    // and frame 499 at 19.96 s is the last: 193 frames. In the variable-rate source 12.25 s falls
    // in the 10-a-second stretch, so frame 183 at 12.3 s is the first.
    for (std::size_t i = 0; i < times.size(); ++i)
        if (times[i] >= 12.25 - 1e-6 && times[i] < 20 - 1e-6)
            expected << digests[static_cast<qsizetype>(i)];
    const QStringList got = cut({"--start", "12.25", "--end", "20"}, "clip");
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the frames differ";
}

// Without its sound the encoder counts from the first frame, not from the sound that begins before it: the
// transport stream's sound begins two frames early.
TEST(ExactPiecesWithoutSound, BeginOnTheirOwnFrame)
{
    SplitToolRig rig;
    if (!rig.useRealPrograms())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    // The Silent profile puts the quantizer inside the codec's value and drops the sound with -an,
    // so the pieces are lossless and have no sound stream.
    rig.program.writeFile("Profiles/Silent.apf",
                          "[Main]\nType=mp4\nPara=2\n0=Video Codec\n1=Sound\n"
                          "[Video Codec]\nSort=1\nReadOnly=1\ncmd=-c:v\nList=0\nCaption=H.264\nValue=libx264 -qp 0\n"
                          "[Sound]\nSort=2\nReadOnly=1\ncmd=-an\nList=0\nCaption=None\nValue=\\\n");
    rig.program.makeFolder("in");
    rig.program.makeFolder("out");
    const QString source = rig.program.path("in/broadcast.ts");
    bool made = false;
    // 6 s at 25 a second makes 150 frames, with B-frames (-bf 3) and keyframes every 50 frames.
    runProgram("ffmpeg",
               {"-y",
                "-v",
                "error",
                "-f",
                "lavfi",
                "-i",
                "testsrc2=duration=6:size=128x96:rate=25",
                "-f",
                "lavfi",
                "-i",
                "sine=duration=6",
                "-c:v",
                "libx264",
                "-preset",
                "ultrafast",
                "-bf",
                "3",
                "-g",
                "50",
                "-c:a",
                "aac",
                source},
               &made);
    ASSERT_TRUE(made);
    const QStringList digests = frameDigests(source);
    // At least 100 frames, so mid(83, 17) below reads frames that exist.
    ASSERT_GE(digests.size(), 100);
    // --overwrite lets the second seek mode write over the piece the first one wrote under the
    // same name.
    for (const char* seek : {"--fast-seek", "--exact-seek"}) {
        const ToolRun run = rig.run({source, "--start", "3.32", "--end", "4", "--profile", "Silent", "--output-dir",
                                     rig.program.path("out"), "--overwrite", seek},
                                    120000);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // 3.32 s × 25 is frame 83 and 4 s is frame 100, so the piece must hold frames 83 to 99, 17
        // in all, whichever seek mode made it. The piece's path is the whole of standard output.
        EXPECT_EQ(frameDigests(QString::fromLocal8Bit(run.out.trimmed())), digests.mid(83, 17)) << seek;
    }
}

// Names a case by its kind and seek mode, e.g. "DvdVobFastSeek"; gtest takes only letters, digits
// and underscores here, and the kind names keep to them.
std::string caseName(const ::testing::TestParamInfo<std::tuple<SourceKind, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "FastSeek" : "ExactSeek");
}

// 12 kinds times both seek modes gives 24 cases for each TEST_P.
INSTANTIATE_TEST_SUITE_P(Sources, ExactPiecesTest, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Bool()),
                         caseName);

} // namespace
