#pragma once

#include <QDir>
#include <QString>

// Makes `folder` the current folder for its lifetime, for tests of relative paths.
class CurrentFolderGuard final
{
public:
    explicit CurrentFolderGuard(const QString& folder) : m_saved(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolderGuard() { QDir::setCurrent(m_saved); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    QString m_saved;
};
