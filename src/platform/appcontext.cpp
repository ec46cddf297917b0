#include "platform/appcontext.h"

#include "platform/atomicfile.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kProfilesFolder = QStringLiteral("Profiles");
const QString kPreferencesFile = QStringLiteral("Preferences.ini");
const QString kEncoderFile = QStringLiteral("wmaspi.dll");
const QString kProgramFolder = QStringLiteral("brindlecut");
const QString kTranslationsFolder = QStringLiteral("translations");

#ifdef Q_OS_WIN
const QString kHelpFileName = QStringLiteral("Brindlecut.chm");
#else
// No CHM viewer is standard here; the guide ships as HTML.
const QString kHelpFileName = QStringLiteral("Brindlecut.html");
#endif

// `folder` with the platform's separators and a trailing one.
QString folderPath(const QString& folder)
{
    return EnsureTrailingBackslash(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

// The folder of the installed data beside the program folder, when the program folder is one of an installation.
QString installedDataFolder(const QString& appDir)
{
    const QDir programFolder(appDir);
    if (programFolder.exists(kProfilesFolder) || programFolder.exists(kPreferencesFile))
        return {};
    const QString shared = programFolder.filePath(QStringLiteral("../share/") + kProgramFolder);
    return QFileInfo(shared).isDir() ? folderPath(shared) : QString();
}

QString userFolder(QStandardPaths::StandardLocation location)
{
    return folderPath(QStandardPaths::writableLocation(location) + QLatin1Char('/') + kProgramFolder);
}

// The first start of an installed program begins from the factory values. A copy that fails leaves the file
// absent, which reads as the same factory values.
void copyFactoryPreferences(const AppContext& context)
{
    const QString user = context.preferencesPath();
    if (QFileInfo::exists(user))
        return;
    QFile factory(context.SharedDir + kPreferencesFile);
    if (!factory.open(QIODevice::ReadOnly))
        return;
    QDir().mkpath(context.UserConfigDir);
    writeFileAtomically(user, factory.readAll());
}

} // namespace

QString AppContext::ProfileDir() const
{
    return (Layout == AppLayout::Installed ? UserDataDir : AppDir) + kProfilesFolder + separator();
}

QStringList AppContext::profileDirs() const
{
    if (Layout == AppLayout::Installed)
        return {SharedDir + kProfilesFolder + separator(), ProfileDir()};
    return {ProfileDir()};
}

QString AppContext::preferencesPath() const
{
    return (Layout == AppLayout::Installed ? UserConfigDir : AppDir) + kPreferencesFile;
}

QString AppContext::helpFilePath() const
{
    return (Layout == AppLayout::Installed ? SharedDir : AppDir) + kHelpFileName;
}

QString AppContext::defaultOutputDir() const
{
    // The installed program folder is the system's, where nobody writes pieces.
    return Layout == AppLayout::Installed ? folderPath(QDir::homePath()) : AppDir;
}

AppContext makeAppContext(const QString& appDir)
{
    AppContext context;
    context.AppDir = EnsureTrailingBackslash(QDir::toNativeSeparators(absolutePath(appDir)));
    context.EncoderPath = context.AppDir + kEncoderFile;
    context.SupportedExts = {QStringLiteral(".avi"), QStringLiteral(".mpg"), QStringLiteral(".mpeg"),
                             QStringLiteral(".mp4"), QStringLiteral(".wmv"), QStringLiteral(".mov"),
                             QStringLiteral(".vob"), QStringLiteral(".asf"),
                             // Containers people have today, after the original eight.
                             QStringLiteral(".mkv"), QStringLiteral(".webm"), QStringLiteral(".ts"),
                             QStringLiteral(".m2ts"), QStringLiteral(".mts"), QStringLiteral(".m4v"),
                             QStringLiteral(".flv"), QStringLiteral(".3gp"), QStringLiteral(".ogv")};

    context.SharedDir = installedDataFolder(context.AppDir);
    if (context.SharedDir.isEmpty())
        return context;
    context.Layout = AppLayout::Installed;
    context.UserConfigDir = userFolder(QStandardPaths::GenericConfigLocation);
    context.UserDataDir = userFolder(QStandardPaths::GenericDataLocation);
    if (!QFileInfo::exists(context.EncoderPath)) {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        // Without either, the encoder's start fails with the message that asks for a new installation.
        if (!ffmpeg.isEmpty())
            context.EncoderPath = QDir::toNativeSeparators(ffmpeg);
    }
    copyFactoryPreferences(context);
    return context;
}

QString translationsFolder(const QString& appDir)
{
    const QString programFolder = EnsureTrailingBackslash(QDir::toNativeSeparators(absolutePath(appDir)));
    const QString shared = installedDataFolder(programFolder);
    return folderPath((shared.isEmpty() ? programFolder : shared) + kTranslationsFolder);
}
