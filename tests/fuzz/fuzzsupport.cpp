#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

QString writeFuzzFile(const QString& name, const QByteArray& content)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(name);
    QFile file(path);
    // A file a target made read-only must not stop the next input.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(content) == content.size());
    return path;
}
