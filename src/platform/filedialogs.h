#pragma once

#include "platform/service.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The platform's open, save and folder dialogs, modal while open. Tests install one that answers without
// showing anything. Every answer is a path with the platform's separators, or nothing when the user cancelled.
class FileDialogs : public InstallableService<FileDialogs>
{
public:
    virtual ~FileDialogs() = default;

    // An open dialog with `nameFilters` ("description (patterns)"), the first selected, no initial folder;
    // any file name is accepted, whether or not it names a file.
    virtual std::optional<QString> openFile(QWidget* owner, const QStringList& nameFilters) = 0;
    // A save dialog with `filter` ("Profiles (*.apf)"), opening in `startFolder` or, when that is empty, where
    // the platform opens it; `defaultExtension`, with its dot, is added to a name typed without one.
    virtual std::optional<QString> saveFile(QWidget* owner, const QString& filter, const QString& defaultExtension,
                                            const QString& startFolder) = 0;
    // A folder dialog. `initialFolder` is empty or a folder that exists; `root` is empty for the platform's
    // default.
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& root,
                                                const QString& initialFolder) = 0;

    // Qt's file dialogs.
    static FileDialogs& platformInstance();
};
