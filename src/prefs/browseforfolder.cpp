/*
 * Wraps the folder dialog. The picker's entry folder is checked first, and the chosen path comes
 * back with a trailing separator.
 */
#include "prefs/browseforfolder.h"

#include "platform/filedialogs.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

bool BrowseForFolder(QWidget* owner, const QString& title, const QString& root, QString& folder)
{
    // An empty entry is not a folder either, so it also reaches the dialog empty.
    if (!QFileInfo(folder).isDir())
        folder.clear();
    const std::optional<QString> chosen = FileDialogs::instance().chooseFolder(owner, title, root, folder);
    // A dialog that returns an empty path counts as cancelled, and `folder` keeps its entry value.
    if (!chosen || chosen->isEmpty())
        return false;
    folder = *chosen;
    return true;
}

std::optional<QString> chooseOutputFolder(QWidget* owner)
{
    QString folder;
    if (!BrowseForFolder(owner, QCoreApplication::translate("BrowseForFolder", "Select the output directory."),
                         QString(), folder))
        return std::nullopt;
    // The native separator is added, so file names can be appended directly.
    return EnsureTrailingBackslash(folder);
}
