#include "app/sourceintake.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The first line of a text file: up to the first carriage return or line feed. Only that much is read, so
// whatever follows it, however large, costs nothing.
QString firstLineOfListFile(const QString& path)
{
    // Opening a named pipe would wait for a writer, and a device may never end.
    if (isPipeOrDevice(path))
        throw BrindlecutError(notRegularFileText(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BrindlecutError(
            QCoreApplication::translate("SourceIntake", "Unable to read the list file %1.").arg(path));
    constexpr qint64 kChunk = 4096;
    QByteArray line;
    bool readAny = false;
    for (QByteArray chunk = file.read(kChunk); !chunk.isEmpty(); chunk = file.read(kChunk)) {
        readAny = true;
        const auto end = std::find_if(chunk.cbegin(), chunk.cend(), [](char c) { return c == '\r' || c == '\n'; });
        line.append(chunk.constData(), end - chunk.cbegin());
        if (end != chunk.cend())
            break;
    }
    if (!readAny)
        throw BrindlecutError(QCoreApplication::translate("SourceIntake", "The list file %1 holds no line.").arg(path));
    return QString::fromLocal8Bit(line);
}

QString madeAbsolute(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    // Joined, not cleaned: the name stays as it was given.
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(path));
}

} // namespace

QString commandLineSource(const QStringList& arguments)
{
    const QString argument = arguments.value(0);
    const bool listFile = HasSupportedExtension(argument, {QStringLiteral(".tmp")});
    const QString source = madeAbsolute(listFile ? firstLineOfListFile(argument) : argument);
    // Said out loud, not ignored as a missing file is: the source is there, yet nothing can be read from it.
    if (isPipeOrDevice(source))
        throw BrindlecutError(notRegularFileText(source));
    return source;
}

bool isLoadableSource(const QString& path, const QStringList& supportedExts)
{
    return HasSupportedExtension(path, supportedExts) && QFileInfo(path).isFile();
}
