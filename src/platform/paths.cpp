/*
 * Path helpers that work on text in either the Windows or the POSIX style, chosen by the caller or
 * by the build's platform, plus a few that touch the file system. The file-name part starts after
 * the last character that ends the folder part. Extension checks start from there, so a dot in a
 * folder name never counts as an extension. Folder listing matches lower-cased extensions and
 * sorts names with a case-blind collator for the default locale.
 */
#include "platform/paths.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

bool isFolderSeparator(QChar c, PathStyle style)
{
    // In the Windows style both slashes separate folders; in the POSIX style a backslash is an
    // ordinary name character.
    if (style == PathStyle::Windows)
        return c == QLatin1Char('\\') || c == QLatin1Char('/');
    return c == QLatin1Char('/');
}

// Where the folder part ends: in the Windows style a drive colon ends it as well as a separator.
bool endsFolderPart(QChar c, PathStyle style)
{
    return isFolderSeparator(c, style) || (style == PathStyle::Windows && c == QLatin1Char(':'));
}

qsizetype fileNameStart(const QString& path, PathStyle style)
{
    // Scans back from the end; with no separator or drive colon, the whole path is the name and 0
    // is returned. In the Windows style, "C:a.txt" gives 2.
    for (qsizetype i = path.size(); i > 0; --i) {
        if (endsFolderPart(path[i - 1], style))
            return i;
    }
    return 0;
}

QString asciiLower(QString text)
{
    for (QChar& c : text) {
        // Only A to Z are lowered, so the result never varies with the locale and other letters
        // keep their case.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

} // namespace

PathStyle nativePathStyle()
{
#ifdef Q_OS_WIN
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

QChar folderSeparator(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString EnsureTrailingBackslash(const QString& path, PathStyle style)
{
    if (!path.isEmpty() && isFolderSeparator(path.back(), style))
        return path;
    return path + folderSeparator(style);
}

QString NameWithoutExtension(const QString& name)
{
    // The last dot wins: "a.b.txt" gives "a.b", and a name made only of a dot and an extension,
    // such as ".ini", gives the empty text.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString fileNamePart(const QString& path, PathStyle style)
{
    return path.mid(fileNameStart(path, style));
}

QString extensionOf(const QString& path, PathStyle style)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the name's start belongs to a folder, and no dot gives -1: "dir.x/file" and
    // "file" have no extension, while "file." has ".".
    if (dot < fileNameStart(path, style))
        return {};
    return path.mid(dot);
}

bool HasSupportedExtension(const QString& path, const QStringList& extensions, PathStyle style)
{
    const QString extension = asciiLower(extensionOf(path, style));
    // The entries in extensions must already be lower case with their dot, since only the path's
    // side is lowered and the comparison is case-sensitive.
    return !extension.isEmpty() && extensions.contains(extension);
}

QStringList ListFilesWithExtension(const QString& folder, const QString& extension)
{
    const QString wanted = asciiLower(extension);
    QStringList names;
    // Without QDir::Hidden and QDir::System, hidden files, sockets, pipes and devices stay out.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!entry.isFile() || entry.isHidden() || name.startsWith(QLatin1Char('.')))
            continue;
        if (asciiLower(extensionOf(name)) == wanted)
            names.append(name);
    }

    sortWithoutCase(names);
    return names;
}

void sortWithoutCase(QStringList& names)
{
    // QLocale() is the application's default locale, so the order follows its collation rather
    // than code points.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        // Names equal but for case still need a fixed order.
        return order != 0 ? order < 0 : a < b;
    });
}

bool isPipeOrDevice(const QString& path)
{
    // QFileInfo reads the entry's type without opening it, and follows a link to what it names.
    const QFileInfo info(path);
    // An empty path is never a pipe or device. An existing entry that is neither a regular file
    // nor a folder is one, and so is a link that resolves to one.
    return !path.isEmpty() && info.exists() && !info.isFile() && !info.isDir();
}

QString notRegularFileText(const QString& path)
{
    return QCoreApplication::translate("Paths", "%1 is not a regular file.").arg(path);
}

QByteArray nativeFileName(const QString& path)
{
#ifdef Q_OS_WIN
    // On Windows the name is UTF-8; elsewhere QFile::encodeName gives the local 8-bit encoding
    // used for file names.
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}
