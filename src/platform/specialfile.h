#pragma once

#include <QString>

// Whether `path` names something that exists but is neither a regular file nor a folder: a named pipe, a
// socket or a device. Opening one may block for good, so such a path is refused before anything opens it.
bool isSpecialFile(const QString& path);

// The text that refuses such a path.
QString notRegularFileText(const QString& path);
