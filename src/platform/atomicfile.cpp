#include "platform/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeRefused(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // The mode bits themselves: isWritable() says what the current user may do, and root may do anything.
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isFile() || !info.isWritable() || !(info.permissions() & anyWrite);
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& content)
{
    if (writeRefused(path))
        return false;
    // Unbuffered: a buffered write that fails (a full disk) only shows in a flush whose error commit() does
    // not examine, and the old file would be replaced by an empty one.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(content) == content.size() &&
           file.commit();
}
