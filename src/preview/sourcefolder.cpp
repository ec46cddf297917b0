/*
 * Cuts the file name off the path and ends any remaining folder with its separator.
 */
#include "preview/sourcefolder.h"

QString sourceFolder(const QString& path, PathStyle style)
{
    const QString folder = path.left(path.size() - fileNamePart(path, style).size());
    return folder.isEmpty() ? QString() : EnsureTrailingBackslash(folder, style);
}
