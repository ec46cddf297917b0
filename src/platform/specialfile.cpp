#include "platform/specialfile.h"

#include <QFileInfo>

bool isSpecialFile(const QString& path)
{
    // QFileInfo reads the entry's type without opening it, and follows a link to what it names.
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isFile() && !info.isDir();
}

QString notRegularFileText(const QString& path)
{
    return QStringLiteral("%1 is not a regular file.").arg(path);
}
