/*
 * Makes test videos by running ffmpeg on its synthetic picture and tone sources, choosing frame
 * rate and codecs from the file's extension. The long and short videos are made on first use into
 * one shared temporary folder and kept in function-local statics, so later calls return the same
 * path without running ffmpeg again.
 */
#include "support/testmedia.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

QString makeTestVideo(const QString& path, double seconds)
{
    // For 125.7 this gives "125.7", used as the duration of both sources.
    const QString length = QString::number(seconds);
    // MPEG-1 and -2 know no rate of 10 frames a second; elsewhere 10 makes a length of tenths exact.
    const bool mpeg = path.endsWith(QLatin1String(".mpg")) || path.endsWith(QLatin1String(".mpeg")) ||
                      path.endsWith(QLatin1String(".vob"));
    QStringList arguments = {"-y",
                             "-v",
                             "error",
                             "-f",
                             "lavfi",
                             "-i",
                             "testsrc2=duration=" + length + ":size=64x48:rate=" + (mpeg ? "25" : "10"),
                             "-f",
                             "lavfi",
                             "-i",
                             "sine=duration=" + length + ":sample_rate=8000"};
    // H.264 and AAC where the container takes them, else the container's own codecs.
    if (path.endsWith(QLatin1String(".mp4")) || path.endsWith(QLatin1String(".mov")))
        arguments << "-c:v"
                  << "libx264"
                  << "-preset"
                  << "ultrafast"
                  << "-c:a"
                  << "aac"
                  << "-b:a"
                  << "16k";
    else if (!mpeg)
        arguments << "-ar"
                  << "22050";
    // The output path comes last; ffmpeg picks the container from its extension.
    arguments << path;

    QProcess ffmpeg;
    // Merged channels put ffmpeg's error text into readAll for the exception message.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // A 60 s timeout, a crash or a non-zero exit code all throw.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        throw std::runtime_error("ffmpeg could not make a test video: " + ffmpeg.readAll().toStdString());
    return path;
}

namespace {

const QTemporaryDir& mediaFolder()
{
    // A static folder lives until the program ends, then is removed with both videos.
    static const QTemporaryDir folder;
    return folder;
}

} // namespace

QString longTestVideo()
{
    // If ffmpeg throws, the static is left uninitialized and the next call tries again.
    static const QString path = makeTestVideo(mediaFolder().filePath(QStringLiteral("long.mp4")), 125.7);
    return path;
}

QString shortTestVideo()
{
    static const QString path = makeTestVideo(mediaFolder().filePath(QStringLiteral("short.mp4")), 20);
    return path;
}
