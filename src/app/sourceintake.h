#pragma once

#include <QString>
#include <QStringList>

// The source named on the command line: the first argument, or, when its extension is ".tmp" in any case, the
// first line of that list file as it stands. A relative path is made absolute against the current folder; no
// argument gives the empty text. A list file that cannot be read or holds no line, and a list file or source
// that is a named pipe, a socket or a device, throw BrindlecutError naming it; none of these is opened.
QString commandLineSource(const QStringList& arguments);

// Whether a path names a source to load: an existing regular file (a folder or a named pipe does not count)
// with a supported extension. Nothing is opened.
bool isLoadableSource(const QString& path, const QStringList& supportedExts);
