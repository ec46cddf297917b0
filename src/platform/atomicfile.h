#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `content` through a temporary file renamed over it, so a crash or a full
// disk never leaves a half-written file: either the whole new content is there, or the old file is unchanged.
// False when the write failed. A target that is no file, or that has no write permission for anyone, is
// refused as the platform refuses it, whoever runs the program (a rename would replace it regardless).
bool writeFileAtomically(const QString& path, const QByteArray& content);
