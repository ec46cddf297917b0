/*
 * Builds an installation tree inside a QTemporaryDir: the constructor writes the shipped
 * preferences and page, makes the program, profile and path folders, and points three environment
 * variables into the tree. setVariable remembers each variable's earlier value or its absence, and
 * the destructor puts them back in reverse order. The writing helpers create missing parent
 * folders and throw on any failed write.
 */
#include "support/tempinstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TempInstall::TempInstall()
{
    // Throwing here comes before any variable is changed, so there is nothing to restore.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary installation");
    makeFolder(QStringLiteral("usr/bin"));
    writeFile(kShipped + QStringLiteral("Preferences.ini"), "[Main]\nFast Seek=1\nProfile=1\n");
    writeFile(kShipped + QStringLiteral("Brindlecut.html"), "<html></html>\n");
    makeFolder(kShipped + QStringLiteral("Profiles"));
    makeFolder(QStringLiteral("path"));
    setVariable("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")));
    setVariable("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")));
    setVariable("PATH", m_dir.filePath(QStringLiteral("path")));
}

TempInstall::~TempInstall()
{
    // Reverse order: if one variable were set twice, the earliest saved value is restored last and
    // wins.
    for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
        if (saved->second)
            qputenv(saved->first.constData(), *saved->second);
        else
            qunsetenv(saved->first.constData());
    }
}

void TempInstall::setVariable(const char* name, const QString& value)
{
    std::optional<QByteArray> old;
    // Tells an unset variable from an empty one, so the destructor unsets it rather than writing
    // an empty value.
    if (qEnvironmentVariableIsSet(name))
        old = qgetenv(name);
    m_saved.emplace_back(QByteArray(name), old);
    qputenv(name, QFile::encodeName(value));
}

QString TempInstall::binDir() const
{
    return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("usr/bin")) + QLatin1Char('/'));
}

QString TempInstall::path(const QString& relative) const
{
    return QDir::toNativeSeparators(m_dir.filePath(relative));
}

void TempInstall::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString full = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A short write counts as a failure just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write a test file");
}

void TempInstall::writeScript(const QString& relative, const QByteArray& body) const
{
    writeFile(relative, "#!/bin/sh\n" + body);
    // Owner-only read, write and execute; the execute bit lets the script run through its
    // #!/bin/sh line.
    QFile::setPermissions(m_dir.filePath(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TempInstall::makeFolder(const QString& relative) const
{
    QDir().mkpath(m_dir.filePath(relative));
}
