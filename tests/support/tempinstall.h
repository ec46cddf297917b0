#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

// An installation in a temporary folder, laid out as cmake --install lays it out, with a user of its own: bin/
// is the program folder and share/brindlecut/ holds Profiles/, Preferences.ini and Brindlecut.html. For the
// object's lifetime XDG_CONFIG_HOME and XDG_DATA_HOME point to config/ and data/ in the folder, and PATH to
// its path/ alone, so the user's files and the encoder found on the PATH are the test's.
class TempInstall final
{
public:
    TempInstall();
    ~TempInstall();
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    // The folder of the executables with its trailing separator, as AppDir.
    QString binDir() const;
    QString path(const QString& relative) const;

    void writeFile(const QString& relative, const QByteArray& content) const;
    // A shell script, executable, at `relative`.
    void writeScript(const QString& relative, const QByteArray& body) const;
    void makeFolder(const QString& relative) const;

    // The user's files, as the program places them.
    static inline const QString kUserProfiles = QStringLiteral("data/brindlecut/Profiles/");
    static inline const QString kUserPreferences = QStringLiteral("config/brindlecut/Preferences.ini");
    static inline const QString kShipped = QStringLiteral("usr/share/brindlecut/");

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_dir;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};
