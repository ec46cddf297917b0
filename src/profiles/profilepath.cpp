/*
 * Maps profile names to .apf files across the context's profile folders, where a name in a later
 * folder hides the same name in earlier ones. profileNames merges and sorts the names without
 * regard to case; lookups search the folders from the last back to the first. Copies and saved
 * choices go to ProfileDir, the user's folder, and isUserProfile tells a profile resolved there
 * from one found elsewhere.
 */
#include "profiles/profilepath.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kExtension = QStringLiteral(".apf");

} // namespace

QString profilePath(const QString& profileDir, const QString& name)
{
    // profileDir is joined without a separator, so it must end with one.
    const QString path = profileDir + name + kExtension;
#ifndef Q_OS_WIN
    // Off Windows, when the exact path is missing, a listed file made of the name followed by an
    // extension of the same length is taken instead.
    if (!QFileInfo(path).isFile()) {
        for (const QString& file : ListFilesWithExtension(profileDir, kExtension)) {
            if (file.size() == name.size() + kExtension.size() && file.startsWith(name))
                return profileDir + file;
        }
    }
#endif
    return path;
}

QStringList profileNames(const AppContext& context)
{
    QStringList files;
    for (const QString& folder : context.profileDirs()) {
        const QStringList own = ListFilesWithExtension(folder, kExtension);
        QStringList ownNames;
        for (const QString& file : own)
            ownNames.append(NameWithoutExtension(file));
        // A name listed in a later folder removes the earlier folder's file of that name, so each
        // name appears once.
        files.removeIf([&ownNames](const QString& file) { return ownNames.contains(NameWithoutExtension(file)); });
        files += own;
    }
    sortWithoutCase(files);

    QStringList names;
    for (const QString& file : files)
        names.append(NameWithoutExtension(file));
    return names;
}

QString profilePath(const AppContext& context, const QString& name)
{
    const QStringList folders = context.profileDirs();
    // The last folder is searched first, the same precedence profileNames uses.
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
        const QString path = profilePath(*folder, name);
        if (QFileInfo(path).isFile())
            return path;
    }
    // Falls back to the path in the user's folder even when no such file exists.
    return profilePath(context.ProfileDir(), name);
}

QString profileCopyPath(const AppContext& context, const QString& chosenPath)
{
    const QString chosenFolder = QFileInfo(chosenPath).absoluteDir().canonicalPath();
    const QString userFolder = context.ProfileDir();
    for (const QString& folder : context.profileDirs()) {
        // Compares canonical paths so that differently written paths to the same folder match; a
        // folder that does not exist gives an empty path and never matches.
        if (folder != userFolder && !chosenFolder.isEmpty() && QDir(folder).canonicalPath() == chosenFolder)
            return userFolder + fileNamePart(chosenPath);
    }
    return chosenPath;
}

QString profileSavePath(const AppContext& context, const QString& name)
{
    const QString path = profilePath(context, name);
    const QString userFolder = context.ProfileDir();
    // A path in the user's folder is kept; any other path is mapped to the same file name in the
    // user's folder.
    return path.startsWith(userFolder) ? path : userFolder + fileNamePart(path);
}

bool isUserProfile(const AppContext& context, const QString& name)
{
    const QString path = profilePath(context, name);
    // The profile is the user's own when it exists and resolves to the path it would be saved to.
    return QFileInfo(path).isFile() && path == profileSavePath(context, name);
}

QString listedProfileName(const AppContext& context, const QStringList& names, const QString& path)
{
    const QString name = NameWithoutExtension(fileNamePart(path));
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty when the file does not exist.
    if (canonical.isEmpty() || !names.contains(name) ||
        QFileInfo(profilePath(context, name)).canonicalFilePath() != canonical)
        return {};
    return name;
}

QString neighbourProfile(const QStringList& names, const QString& previous, int position)
{
    if (names.contains(previous))
        return previous;
    if (names.isEmpty() || position < 0)
        return {};
    // The position is clamped to the last name, e.g. position 5 in a list of 3 names gives the
    // third.
    return names.at(std::clamp<qsizetype>(position, 0, names.size() - 1));
}
