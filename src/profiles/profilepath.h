#pragma once

#include "platform/appcontext.h"

#include <QString>
#include <QStringList>

// The file of the profile called `name`: `profileDir`, the name and ".apf". Where file names are case
// sensitive, a file whose extension differs only in case (a listed "A.APF") is the one found.
QString profilePath(const QString& profileDir, const QString& name);

// The profiles of every folder of the context, by name without ".apf", sorted as ListFilesWithExtension sorts
// their files. A name that a later folder also holds is listed once.
QStringList profileNames(const AppContext& context);

// The file of the profile called `name` among the context's folders: the latest folder that holds it wins, so
// the user's own profile stands in for a shipped one of the same name. A name that no folder holds gives its
// file in ProfileDir(), which does not exist.
QString profilePath(const AppContext& context, const QString& name);

// The file that saving the profile's choices writes: its own when it lies in ProfileDir(), else a file of the
// same name there, so that a shipped profile is copied rather than written to.
QString profileSavePath(const AppContext& context, const QString& name);

// Whether the profile called `name` is one of the user's own: its file lies in ProfileDir(), where the user may
// change or delete it. A shipped profile of an installation is not.
bool isUserProfile(const AppContext& context, const QString& name);

// The name under which the file at `path` is listed in `names`, the context's profiles. Empty for a file
// outside the profile folders, or one that a profile of the same name hides.
QString listedProfileName(const AppContext& context, const QStringList& names, const QString& path);

// The profile to choose in place of `previous`, which stood at `position`, once the list of names became
// `names`: the same name where it is still listed, else the one that took its position, else the last.
// Empty when the list is empty or nothing was chosen.
QString neighbourProfile(const QStringList& names, const QString& previous, int position);

// Where a copy the user chose to save at `chosenPath` is written: that path, unless it lies in a folder of
// shipped profiles, in which case the file of the same name in ProfileDir().
QString profileCopyPath(const AppContext& context, const QString& chosenPath);
