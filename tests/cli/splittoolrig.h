#pragma once

#include "support/fakeencoder.h"
#include "support/tempprogramdir.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How one run of brindlecut-split ended.
struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A program folder of its own for brindlecut-split: a one-parameter profile "Test", an output folder, and
// an encoder that tests choose. The source is a short generated video, since the tool reads its duration.
class SplitToolRig final
{
public:
    SplitToolRig();

    // Makes `relative` a video of `seconds` with ffmpeg; false when ffmpeg is missing or fails.
    bool makeVideo(const QString& relative, int seconds, bool withSound = false) const;
    // Puts a six-second video at sourcePath, made once for all tests; false when it cannot be made.
    bool placeSource() const;

    // Makes the system's ffmpeg the program folder's encoder and puts the built joiner beside it, with the
    // shipped lossless profiles (a failure to place them fails the test); false when ffmpeg or ffprobe is
    // missing.
    bool useRealPrograms() const;

    // Runs the tool on --app-dir set to the program folder and `arguments`, and waits for its end.
    ToolRun run(const QStringList& arguments, int timeoutMs = 30000) const;
    // Starts the tool the same way without waiting.
    void start(QProcess& process, const QStringList& arguments) const;

    // The names in the output folder.
    QStringList outputs() const;
    // Runs the tool in the language of `locale` ("de_DE.UTF-8") as the system would ask for it; the rig's own
    // is C, whose texts are the English of the sources, whatever the machine's language.
    void setLanguage(const QString& locale);

    TempProgramDir program;
    FakeEncoder encoder{program};
    QString sourcePath; // in/clip.mp4
    QString outputDir;
    QString workingDir; // where the tool runs; the test's own when empty
    QProcessEnvironment environment;
};

// Runs a program such as ffmpeg to its end (five minutes at most) and gives its standard output, its errors mixed
// in when `withErrors`; `ok` tells whether it ended normally with status 0.
QByteArray runProgram(const QString& program, const QStringList& arguments, bool* ok = nullptr,
                      bool withErrors = false);

// Writes a real piece of the length asked and prints one progress line at half of a one-second piece.
inline const QByteArray kWritingEncoder = "printf 'frame= 1 time=0.50 bitrate= 1k\\n'\n" + kWriteRealPiece;
