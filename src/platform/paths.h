#pragma once

#include <QString>
#include <QStringList>

// Paths are written once over a separator style, so the Windows forms ("C:\Out") and the Linux
// forms ("/out") follow the same rules.
enum class PathStyle
{
    Windows, // "\" separates folders (also "/"), and ":" ends a drive
    Posix,   // "/" separates folders
};

PathStyle nativePathStyle();
QChar folderSeparator(PathStyle style = nativePathStyle());

// `path` made absolute against the current folder, with the platform's separators; the empty text stays empty.
QString absolutePath(const QString& path);

// The text itself when it ends with the separator, else the text followed by it.
QString EnsureTrailingBackslash(const QString& path, PathStyle style = nativePathStyle());

// The name up to its last "."; the whole name when it holds none. Callers pass a bare file name.
QString NameWithoutExtension(const QString& name);

// The text after the last folder separator (and, in the Windows style, the last ":").
QString fileNamePart(const QString& path, PathStyle style = nativePathStyle());

// From the last "." after the last separator, dot included; empty when there is none.
QString extensionOf(const QString& path, PathStyle style = nativePathStyle());

// True when the ASCII-lower-cased extension equals one of `extensions` exactly.
bool HasSupportedExtension(const QString& path, const QStringList& extensions, PathStyle style = nativePathStyle());

// Names of the plain, non-hidden files directly in `folder` whose extension equals `extension` without
// regard to ASCII case, sorted without regard to case in the user's collation.
QStringList ListFilesWithExtension(const QString& folder, const QString& extension);

// Sorts file names as ListFilesWithExtension does: without regard to case in the user's collation, names equal
// but for case in a fixed order.
void sortWithoutCase(QStringList& names);

// Whether `path` names something that exists but is neither a regular file nor a folder: a named pipe, a
// socket or a device. Opening one may block for good, so such a path is refused before anything opens it.
bool isPipeOrDevice(const QString& path);

// The text that refuses such a path.
QString notRegularFileText(const QString& path);

// `path` as C libraries that open files take it: the file system's encoding on POSIX, UTF-8 on Windows
// (where libavformat converts it back).
QByteArray nativeFileName(const QString& path);
