#include "platform/errors.h"
#include "probe/sourceprobe.h"
#include "profiles/profilemodel.h"
#include "profiles/profileswitches.h"
#include "profiles/videosize.h"
#include "qtprinters.h"
#include "split/encoderinvocation.h"
#include "split/windowscommandline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

// Every profile that ships runs through the real encoder, with the arguments the job gives it: on a short clip
// made here with its stored choices and with every caption of every list parameter chosen once, and on sources
// of every kind people have (sizes, rates, orientations, channels, codecs) with the choices that meet them.
// Every output is probed for the streams, the picture's size and orientation and the length the choices ask
// for.

namespace {

const QString kShippedDir = QStringLiteral(BRINDLECUT_SOURCE_DIR "/data/Profiles");

// The choices that make the encoders fast, taken as the ground for every other caption where a profile
// offers them; a row takes the first of its captions that is named here.
const std::map<QString, QStringList> kFastChoices = {
    {"Preset", {"Ultra Fast", "13 (fastest)"}},
    {"Deadline", {"Real Time"}},
    {"CPU Used", {"8"}},
};

// What ffprobe names the stream an encoder writes; a copy keeps the clip's own.
const std::map<QString, QString> kCodecNames = {
    {"libx264", "h264"},          {"libvpx-vp9", "vp9"}, {"mpeg4", "mpeg4"},  {"wmv2", "wmv2"},
    {"mpeg2video", "mpeg2video"}, {"aac", "aac"},        {"libopus", "opus"}, {"libmp3lame", "mp3"},
    {"wmav2", "wmav2"},           {"mp2", "mp2"},        {"libx265", "hevc"}, {"libsvtav1", "av1"},
};
// A sound frame, which a sound encoder may add to a piece's container.
constexpr double kSoundFrame = 0.1;
// Audio encoders that hold two channels at most.
const QSet<QString> kStereoAtMost = {"libmp3lame", "wmav2", "mp2"};
const QString kClipVideoCodec = QStringLiteral("h264");
const QString kClipAudioCodec = QStringLiteral("aac");

QStringList shippedProfiles()
{
    QStringList names;
    for (const QString& file : QDir(kShippedDir).entryList({QStringLiteral("*.apf")}, QDir::Files, QDir::Name))
        names.append(file.chopped(4));
    return names;
}

struct Choice
{
    ProfileGrid grid;
    QString row;
    QString text;
};

// What a file holds, as ffprobe reads it; sizes are as shown, after any rotation the file asks for.
struct Probe
{
    bool opened = false;
    QString error;
    double duration = 0;
    std::vector<QJsonObject> video;
    std::vector<QJsonObject> audio;
};

// A source to cut, and what it holds.
struct Source
{
    QString name;
    QString file;
    int width = 0; // as shown; 0 without picture
    int height = 0;
    int channels = 0; // 0 without sound
};

// Runs a program to its end; the empty text when it exited with 0, else what it printed.
QString run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("did not finish");
    }
    if (output)
        *output = process.readAllStandardOutput();
    const QString printed = QString::fromUtf8(output ? process.readAllStandardError() : process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(printed.right(800));
    return {};
}

// The size a video stream is shown at: a quarter turn swaps width and height.
std::pair<int, int> shownSize(const QJsonObject& stream)
{
    const int width = stream.value("width").toInt();
    const int height = stream.value("height").toInt();
    for (const QJsonValue& data : stream.value("side_data_list").toArray()) {
        if (std::abs(data.toObject().value("rotation").toInt()) % 180 == 90)
            return {height, width};
    }
    return {width, height};
}

// The value after `option` among the arguments; empty when it is not there.
QString valueOf(const QStringList& arguments, const QString& option)
{
    const qsizetype at = arguments.lastIndexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

// Loads a shipped profile, makes choices, runs the encoder as the job would, and checks what it wrote.
class ProfileRunner
{
public:
    ProfileRunner(QString ffmpeg, QString ffprobe, QString folder)
        : m_ffmpeg(std::move(ffmpeg)), m_ffprobe(std::move(ffprobe)), m_folder(std::move(folder))
    {}

    static QString pathOf(const QString& profile) { return kShippedDir + QLatin1Char('/') + profile + ".apf"; }

    // The fast choices of the profile, to which a run adds its own.
    static std::vector<Choice> fastChoices(const ProfileModel& model)
    {
        std::vector<Choice> fast;
        for (ProfileGrid grid : kProfileGrids) {
            const ValueListRows& rows = model.rows(grid);
            for (int row = 0; row < rows.count(); ++row) {
                const auto found = kFastChoices.find(rows.name(row));
                if (found == kFastChoices.end() || rows.style(row) != ValueListRows::EditStyle::PickList)
                    continue;
                for (const QString& caption : found->second) {
                    if (rows.pickList(row).contains(caption)) {
                        fast.push_back({grid, rows.name(row), caption});
                        break;
                    }
                }
            }
        }
        return fast;
    }

    // Encodes `seconds` of the source with the choices and checks the output, unless the same switches ran on
    // that source before; `decode` decodes the whole output as well.
    void encode(const QString& profile, const Source& source, double seconds, const std::vector<Choice>& choices,
                bool decode)
    {
        const QString path = pathOf(profile);
        ProfileModel model;
        ASSERT_TRUE(model.LoadProfile(path));
        for (const Choice& choice : choices)
            ASSERT_TRUE(model.chooseShownText(choice.grid, choice.row, choice.text)) << choice.row.toStdString();
        QString switches;
        try {
            BuildProfileSwitches(path, model, switches);
        } catch (const BrindlecutError& error) {
            FAIL() << error.text().toStdString();
        }
        // A caption that builds the same switches as one run before gives the same file.
        if (!m_built.insert(profile + source.file + switches).second)
            return;
        const QString output = m_folder + QStringLiteral("/out%1").arg(++m_runs) + model.OutputExt();
        const EncoderInvocation invocation{source.file, "0", QString::number(seconds), switches, output};
        const QStringList arguments = QStringList{"-nostdin", "-v", "error"} + encoderArguments(invocation);
        const std::string what = QString(profile + " on " + source.name + ":" + switches).toStdString();
        const QStringList profileArguments = splitWindowsCommandLine(switches);
        const bool wantsVideo = source.width > 0 && !profileArguments.contains(QStringLiteral("-vn"));
        const bool wantsAudio = source.channels > 0 && !profileArguments.contains(QStringLiteral("-an"));
        const QString error = run(m_ffmpeg, arguments);
        // Sound alone from a silent video: there is nothing to write, and the encoder says so.
        if (!wantsVideo && !wantsAudio) {
            EXPECT_TRUE(error.contains("does not contain any stream")) << what << "\n" << error.toStdString();
            return;
        }
        ASSERT_TRUE(error.isEmpty()) << what << "\n" << error.toStdString();

        const Probe result = probe(output);
        ASSERT_TRUE(result.opened) << what << "\n" << result.error.toStdString();
        // The job's own check of a written piece: the streams asked for, and as long as planned within a frame,
        // measured by the picture where there is one. A copy of the picture cannot be cut between keyframes by
        // the encoder's switches alone (an HEVC source with one keyframe gives no picture, an interlaced MPEG-2
        // one a short one), so its pieces are held to the container's length and a sound frame.
        const double allowed = tolerance(source, profileArguments);
        if (valueOf(profileArguments, "-c:v") == "copy") {
            EXPECT_NEAR(result.duration, seconds, allowed + kSoundFrame) << what;
        } else if (const std::optional<PieceFault> fault =
                       checkWrittenPiece({output, wantsVideo, wantsAudio, seconds, allowed})) {
            ADD_FAILURE() << what << "\n" << fault->reason.toStdString();
        }
        ASSERT_EQ(result.video.size(), wantsVideo ? 1u : 0u) << what;
        ASSERT_EQ(result.audio.size(), wantsAudio ? 1u : 0u) << what;
        if (wantsVideo)
            checkVideo(result.video[0], source, profileArguments, what);
        if (wantsAudio)
            checkAudio(result.audio[0], source, profileArguments, what);
        if (decode) {
            const QString decoded =
                run(m_ffmpeg, {"-nostdin", "-v", "error", "-xerror", "-i", output, "-f", "null", "-"});
            EXPECT_TRUE(decoded.isEmpty()) << what << "\n" << decoded.toStdString();
        }
        QFile::remove(output);
    }

    int runs() const { return m_runs; }

private:
    // How far a piece's length may be from the planned one, as the job allows: a frame of the source or of the
    // rate the profile sets, or a sound frame without picture.
    static double tolerance(const Source& source, const QStringList& arguments)
    {
        constexpr double kRounding = 0.001;
        const std::optional<SourceProbe> probe = probeSource(source.file, ProbeDepth::Frames);
        if (source.width == 0 || arguments.contains("-vn") || !probe || !probe->timeline)
            return kSoundFrame + kRounding;
        double frame = probe->timeline->longestFrameGap().value_or(kSoundFrame);
        const QStringList rate = valueOf(arguments, "-r").split('/');
        if (!rate[0].isEmpty())
            frame = std::max(frame, rate.value(1, "1").toDouble() / rate[0].toDouble());
        return frame + kRounding;
    }

    Probe probe(const QString& file) const
    {
        Probe result;
        QByteArray json;
        result.error = run(m_ffprobe, {"-v", "error", "-show_streams", "-show_format", "-of", "json", file}, &json);
        if (!result.error.isEmpty())
            return result;
        const QJsonObject root = QJsonDocument::fromJson(json).object();
        result.opened = root.contains(QStringLiteral("format"));
        result.duration =
            root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
        for (const QJsonValue& stream : root.value(QStringLiteral("streams")).toArray()) {
            const QString type = stream.toObject().value(QStringLiteral("codec_type")).toString();
            if (type == QLatin1String("video"))
                result.video.push_back(stream.toObject());
            else if (type == QLatin1String("audio"))
                result.audio.push_back(stream.toObject());
        }
        return result;
    }

    static void checkVideo(const QJsonObject& stream, const Source& source, const QStringList& arguments,
                           const std::string& what)
    {
        const QString encoder = valueOf(arguments, "-c:v");
        if (encoder != "copy") {
            EXPECT_EQ(stream.value("codec_name").toString(), kCodecNames.at(encoder)) << what;
        }
        const auto [width, height] = shownSize(stream);
        // A copy into Matroska keeps no rotation (ffmpeg 5.1 writes none there).
        const bool rotationLost = encoder == "copy" && source.name.contains("Tagged");
        if (rotationLost)
            return;
        EXPECT_EQ(width > height, source.width > source.height) << what << ": the orientation turned";
        if (valueOf(arguments, "-aspect").isEmpty()) {
            const QStringList sar = stream.value("sample_aspect_ratio").toString("1:1").split(':');
            const double pixel = sar.size() == 2 && sar[1].toDouble() > 0 ? sar[0].toDouble() / sar[1].toDouble() : 1;
            const double shown = width * (pixel > 0 ? pixel : 1) / height;
            EXPECT_NEAR(shown, double(source.width) / source.height, 0.02 * shown)
                << what << ": the picture is squashed";
        }
        const QString size = valueOf(arguments, "-s");
        if (size.isEmpty()) {
            // The source's own size, less a line or a column that a codec's need of even sizes cuts off.
            EXPECT_LE(std::abs(width - source.width), 1) << what << ": " << width << "x" << height;
            EXPECT_LE(std::abs(height - source.height), 1) << what << ": " << width << "x" << height;
            return;
        }
        // A chosen size is a box that the picture fits, turned the way the source stands.
        const QStringList sides = {size.section('x', 0, 0), size.section('x', 1)};
        const int longSide = std::max(sides[0].toInt(), sides[1].toInt());
        const int shortSide = std::min(sides[0].toInt(), sides[1].toInt());
        const bool landscape = source.width >= source.height;
        const int boxWidth = landscape ? longSide : shortSide;
        const int boxHeight = landscape ? shortSide : longSide;
        EXPECT_TRUE(width <= boxWidth && height <= boxHeight && (width >= boxWidth - 2 || height >= boxHeight - 2))
            << what << ": " << width << "x" << height << " does not fit " << boxWidth << "x" << boxHeight;
        EXPECT_TRUE(width % 2 == 0 && height % 2 == 0) << what << ": " << width << "x" << height;
    }

    static void checkAudio(const QJsonObject& stream, const Source& source, const QStringList& arguments,
                           const std::string& what)
    {
        const QString encoder = valueOf(arguments, "-c:a");
        if (encoder != "copy") {
            EXPECT_EQ(stream.value("codec_name").toString(), kCodecNames.at(encoder)) << what;
        }
        const QString channels = valueOf(arguments, "-ac");
        const int expected = !channels.isEmpty()               ? channels.toInt()
                             : kStereoAtMost.contains(encoder) ? std::min(source.channels, 2)
                                                               : source.channels;
        EXPECT_EQ(stream.value("channels").toInt(), expected) << what;
        // Opus streams always state 48000.
        const QString rate = valueOf(arguments, "-ar");
        if (!rate.isEmpty() && encoder != "libopus") {
            EXPECT_EQ(stream.value("sample_rate").toString(), rate) << what;
        }
    }

    QString m_ffmpeg;
    QString m_ffprobe;
    QString m_folder;
    int m_runs = 0;
    std::set<QString> m_built;
};

class ShippedTest
{
protected:
    static bool toolsFound()
    {
        return !QStandardPaths::findExecutable("ffmpeg").isEmpty() &&
               !QStandardPaths::findExecutable("ffprobe").isEmpty();
    }

    ProfileRunner runner() const
    {
        return ProfileRunner(QStandardPaths::findExecutable("ffmpeg"), QStandardPaths::findExecutable("ffprobe"),
                             m_dir.path());
    }

    // Makes a source in the temporary folder with ffmpeg's test sources.
    QString make(const QString& file, const QStringList& arguments) const
    {
        const QString path = m_dir.filePath(file);
        const QString error = run(QStandardPaths::findExecutable("ffmpeg"),
                                  QStringList{"-nostdin", "-v", "error", "-y"} + arguments + QStringList{path});
        return error.isEmpty() ? path : QString();
    }

    QTemporaryDir m_dir;
};

class ShippedProfileTest : public ShippedTest, public testing::TestWithParam<QString>
{};

TEST_P(ShippedProfileTest, EveryChoiceGivesAGoodFile)
{
    if (!toolsFound())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const Source clip{
        "clip",
        make("clip.mp4", {"-f", "lavfi", "-i", "testsrc2=duration=2:size=160x120:rate=25", "-f", "lavfi", "-i",
                          "sine=frequency=440:duration=2:sample_rate=44100", "-ac", "2", "-c:v", "libx264", "-preset",
                          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"}),
        160, 120, 2};
    ASSERT_FALSE(clip.file.isEmpty()) << "the clip could not be made";
    QElapsedTimer timer;
    timer.start();
    ProfileRunner runner = this->runner();
    runner.encode(GetParam(), clip, 2, {}, false);

    ProfileModel model;
    ASSERT_TRUE(model.LoadProfile(ProfileRunner::pathOf(GetParam())));
    const std::vector<Choice> fast = ProfileRunner::fastChoices(model);
    for (ProfileGrid grid : kProfileGrids) {
        const ValueListRows& rows = model.rows(grid);
        for (int row = 0; row < rows.count(); ++row) {
            if (rows.style(row) != ValueListRows::EditStyle::PickList)
                continue;
            for (const QString& caption : rows.pickList(row)) {
                std::vector<Choice> choices = fast;
                choices.push_back({grid, rows.name(row), caption});
                runner.encode(GetParam(), clip, 2, choices, false);
            }
            if (rows.name(row) == kVideoSizeRow && rows.pickList(row).contains(kCustomSize)) {
                std::vector<Choice> choices = fast;
                choices.push_back({grid, rows.name(row), QStringLiteral("176x144")});
                runner.encode(GetParam(), clip, 2, choices, false);
            }
        }
    }
    std::printf("%s: %d encoder runs in %.1f s\n", qPrintable(GetParam()), runner.runs(), timer.elapsed() / 1000.0);
}

std::string testName(const testing::TestParamInfo<QString>& info)
{
    std::string name;
    for (const QChar c : info.param) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += static_cast<char>(c.unicode());
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedProfileTest, testing::ValuesIn(shippedProfiles()), testName);

// A kind of source people cut: how ffmpeg makes a second of it, and what it holds.
struct SourceKind
{
    const char* name;
    const char* file;
    QStringList arguments;
    int width;
    int height;
    int channels;
    // Orientation and odd sizes are what a chosen size must keep; there every profile also runs with one.
    bool withSize;
};

const QString kPicture = QStringLiteral("testsrc2=duration=1:size=");
const QString kSound = QStringLiteral("sine=duration=1:sample_rate=");
const QStringList kH264 = {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
const QStringList kAac = {"-c:a", "aac"};

const SourceKind kSourceKinds[] = {
    {"Hd2997", "hd.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "1920x1080:rate=30000/1001", "-f", "lavfi", "-i", kSound + "48000",
                 "-ac", "2"} +
         kH264 + kAac,
     1920, 1080, 2, false},
    {"Rate15", "rate15.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=15", "-f", "lavfi", "-i", kSound + "44100", "-ac", "2"} +
         kH264 + kAac,
     320, 240, 2, false},
    // The test picture comes in even sizes only; H.264 holds odd ones in 4:4:4.
    {"OddSize", "odd.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=25", "-f", "lavfi", "-i", kSound + "44100", "-ac", "2",
                 "-vf", "scale=321:241", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv444p"} +
         kAac,
     321, 241, 2, true},
    // A phone's video: stored lying, shown standing by its rotation.
    {"PortraitTagged", "tagged.mp4", QStringList{"-i", "@lying.mp4", "-c", "copy", "-metadata:s:v", "rotate=90"}, 180,
     320, 2, true},
    {"Portrait", "portrait.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "180x320:rate=30", "-f", "lavfi", "-i", kSound + "48000", "-ac", "2"} +
         kH264 + kAac,
     180, 320, 2, true},
    {"Mono22k", "mono22.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=25", "-f", "lavfi", "-i", kSound + "22050", "-ac", "1"} +
         kH264 + kAac,
     320, 240, 1, false},
    {"Mono16k", "mono16.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=25", "-f", "lavfi", "-i", kSound + "16000", "-ac", "1"} +
         kH264 + kAac,
     320, 240, 1, false},
    {"Surround51", "surround.mkv",
     QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=25", "-f", "lavfi", "-i", kSound + "48000", "-af",
                 "pan=5.1(side)|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0"} +
         kH264 + QStringList{"-c:a", "ac3"},
     320, 240, 6, false},
    {"NoAudio", "silent.mp4", QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=25"} + kH264, 320, 240, 0,
     false},
    {"AudioOnly", "sound.m4a", QStringList{"-f", "lavfi", "-i", kSound + "44100", "-ac", "2"} + kAac, 0, 0, 2, false},
    {"Hevc10Bit", "hevc10.mp4",
     QStringList{"-f", "lavfi", "-i", kPicture + "320x240:rate=25", "-f", "lavfi", "-i", kSound + "48000", "-ac", "2",
                 "-c:v", "libx265", "-preset", "ultrafast", "-pix_fmt", "yuv420p10le", "-x265-params",
                 "log-level=error"} +
         kAac,
     320, 240, 2, false},
    {"Interlaced", "interlaced.mpg", QStringList{"-f",   "lavfi",      "-i",     kPicture + "320x240:rate=30000/1001",
                                                 "-f",   "lavfi",      "-i",     kSound + "48000",
                                                 "-ac",  "2",          "-vf",    "interlace",
                                                 "-c:v", "mpeg2video", "-flags", "+ilme+ildct",
                                                 "-top", "1",          "-c:a",   "mp2",
                                                 "-b:a", "192k"},
     320, 240, 2, false},
};

void PrintTo(const SourceKind& kind, std::ostream* out)
{
    *out << kind.name;
}

class ShippedSourceTest : public ShippedTest, public testing::TestWithParam<SourceKind>
{};

TEST_P(ShippedSourceTest, EveryProfileWritesAGoodPiece)
{
    if (!toolsFound())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const SourceKind& kind = GetParam();
    QStringList arguments = kind.arguments;
    // A source made from another: the video lying on its side that the tag stands up.
    if (arguments.value(1).startsWith('@')) {
        arguments[1] = make(arguments[1].mid(1), QStringList{"-f", "lavfi", "-i", kPicture + "320x180:rate=30", "-f",
                                                             "lavfi", "-i", kSound + "48000", "-ac", "2"} +
                                                     kH264 + kAac);
        ASSERT_FALSE(arguments[1].isEmpty());
    }
    const Source source{kind.name, make(kind.file, arguments), kind.width, kind.height, kind.channels};
    ASSERT_FALSE(source.file.isEmpty()) << "the source could not be made";

    ProfileRunner runner = this->runner();
    for (const QString& profile : shippedProfiles()) {
        ProfileModel model;
        ASSERT_TRUE(model.LoadProfile(ProfileRunner::pathOf(profile)));
        const std::vector<Choice> fast = ProfileRunner::fastChoices(model);
        runner.encode(profile, source, 1, fast, true);
        if (kind.withSize && model.rows(ProfileGrid::Video).findRow(kVideoSizeRow) >= 0) {
            std::vector<Choice> choices = fast;
            choices.push_back({ProfileGrid::Video, kVideoSizeRow, QStringLiteral("1280x720")});
            runner.encode(profile, source, 1, choices, true);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSourceTest, testing::ValuesIn(kSourceKinds),
                         [](const testing::TestParamInfo<SourceKind>& source) {
                             return std::string(source.param.name);
                         });

TEST(ShippedProfiles, CoverTheCommonFormatsAndTheSourcesOwnSettings)
{
    const QStringList names = shippedProfiles();
    for (const char* name :
         {"MP4 - H.264 and AAC", "MKV - H.264 and AAC", "WebM - VP9 and Opus", "AVI - MPEG-4 and MP3",
          "MOV - H.264 and AAC", "WMV - WMV2 and WMA2", "MPEG-2 - Program Stream", "MP3 - Audio Only",
          "Settings of the source file.", "MP4 - H.265 and AAC", "WebM - AV1 and Opus"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
}

} // namespace
