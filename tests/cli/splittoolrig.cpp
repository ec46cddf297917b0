/*
 * Gives each test its own program folder with a one-parameter profile named Test and an empty out
 * folder, and runs the split tool built for the tests against it. The tool always gets --app-dir
 * naming that folder, stdin from the null device, the rig's environment with a forced locale, and
 * the rig's working folder if one is set. placeSource copies one six-second ffmpeg video, made
 * once per test process, into in/clip.mp4. useRealPrograms swaps in the system's ffmpeg and the
 * shipped profiles. runProgram is a separate helper for running any program to its end.
 */
#include "splittoolrig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

SplitToolRig::SplitToolRig()
{
    // The profile's Main section names one parameter section, Preset, whose Caption and Value
    // lists pair up in order.
    program.writeFile("Profiles/Test.apf", "[Main]\nType=mp4\nPara=1\n0=Preset\n"
                                           "[Preset]\nSort=3\ncmd=-preset\nCaption=Fast,Slow,\nValue=fast,slow,\n"
                                           "Index=1\n");
    program.makeFolder("out");
    sourcePath = program.path("in/clip.mp4");
    outputDir = program.path("out");
    // The system environment is copied first so PATH and the rest stay, and only the locale is
    // then forced, to C by default.
    environment = QProcessEnvironment::systemEnvironment();
    setLanguage("C.UTF-8");
}

void SplitToolRig::setLanguage(const QString& locale)
{
    // All four are cleared so a LANGUAGE or LC_MESSAGES left over from the machine cannot outrank
    // the locale set below.
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LC_ALL", "LANG"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
}

bool SplitToolRig::makeVideo(const QString& relative, int seconds, bool withSound) const
{
    // Returns false instead of failing when ffmpeg is absent, so a caller can skip the test.
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        return false;
    // Creates the parent folder first, e.g. "in" for "in/clip.mp4", since ffmpeg does not create
    // it.
    program.makeFolder(QFileInfo(relative).path());
    const QString length = QString::number(seconds);
    // With seconds = 6 the filter reads "testsrc=duration=6:size=160x120:rate=25"; -y lets a
    // second call overwrite the file.
    QStringList arguments{
        "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc=duration=" + length + ":size=160x120:rate=25"};
    if (withSound)
        arguments << QStringList{"-f",   "lavfi", "-i",       "sine=frequency=440:duration=" + length,
                                 "-c:a", "aac",   "-shortest"};
    arguments << QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", program.path(relative)};
    QProcess process;
    process.start(ffmpeg, arguments);
    // False on a timeout after 60 s, a crash or a nonzero exit code.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool SplitToolRig::placeSource() const
{
    // Made once: every test reads the same six seconds, and ffmpeg need not run for each.
    static const std::unique_ptr<SplitToolRig> shared = [] {
        auto rig = std::make_unique<SplitToolRig>();
        return rig->makeVideo("in/clip.mp4", 6) ? std::move(rig) : nullptr;
    }();
    if (!shared)
        return false;
    program.makeFolder("in");
    // QFile::copy does not overwrite, so this fails if the rig already has a source file.
    return QFile::copy(shared->sourcePath, sourcePath);
}

ToolRun SplitToolRig::run(const QStringList& arguments, int timeoutMs) const
{
    QProcess process;
    start(process, arguments);
    ToolRun run;
    // finished is false on a timeout or a crash; exitCode is read anyway and means something only
    // when finished is true.
    run.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void SplitToolRig::start(QProcess& process, const QStringList& arguments) const
{
    // The tool path is a macro fixed at build time.
    process.setProgram(QStringLiteral(BRINDLECUT_SPLIT_PATH));
    // First, so that a "--" among the test's arguments cannot swallow it.
    process.setArguments(QStringList{"--app-dir", program.appDir()} + arguments);
    // The null stdin gives the tool end-of-file at once, so a tool that reads input cannot hang
    // waiting for it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start();
}

QStringList SplitToolRig::outputs() const
{
    // Only files are listed, sorted by name, so tests can compare against a fixed list.
    return QDir(outputDir).entryList(QDir::Files, QDir::Name);
}

bool SplitToolRig::useRealPrograms() const
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        return false;
    // EXPECT failures mark the test as failed but do not stop it, so the function still returns
    // true.
    EXPECT_TRUE(QFile::link(ffmpeg, program.path(QStringLiteral("wmaspi.dll"))));
    for (const char* profile :
         {"Settings of the source file..apf", "Settings of the source file, cut at keyframes..apf"})
        EXPECT_TRUE(QFile::copy(QStringLiteral(BRINDLECUT_PROFILES_DIR "/") + QString::fromUtf8(profile),
                                program.path(QStringLiteral("Profiles/") + QString::fromUtf8(profile))));
    return true;
}

QByteArray runProgram(const QString& program, const QStringList& arguments, bool* ok, bool withErrors)
{
    QProcess process;
    if (withErrors)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended =
        process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok != nullptr)
        *ok = ended;
    return process.readAllStandardOutput();
}
