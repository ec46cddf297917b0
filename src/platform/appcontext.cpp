#include "platform/appcontext.h"

#include "platform/paths.h"

#include <QDir>

AppContext makeAppContext(const QString& appDir)
{
    AppContext context;
    context.AppDir = EnsureTrailingBackslash(QDir::toNativeSeparators(absolutePath(appDir)));
    context.EncoderPath = context.AppDir + QStringLiteral("wmaspi.dll");
    context.SupportedExts = {QStringLiteral(".avi"), QStringLiteral(".mpg"), QStringLiteral(".mpeg"),
                             QStringLiteral(".mp4"), QStringLiteral(".wmv"), QStringLiteral(".mov"),
                             QStringLiteral(".vob"), QStringLiteral(".asf"),
                             // Containers people have today, after the original eight.
                             QStringLiteral(".mkv"), QStringLiteral(".webm"), QStringLiteral(".ts"),
                             QStringLiteral(".m2ts"), QStringLiteral(".mts"), QStringLiteral(".m4v"),
                             QStringLiteral(".flv"), QStringLiteral(".3gp"), QStringLiteral(".ogv")};
    return context;
}
