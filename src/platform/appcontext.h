#pragma once

#include <QString>
#include <QStringList>

inline const QString kProgramName = QStringLiteral("Brindlecut");
inline const QString kDefaultVersionText = QStringLiteral("1.8");

// Where the program keeps its files.
enum class AppLayout
{
    // Everything in the program folder: the profiles, the preferences, the guide and the encoder. The folder is
    // the user's and writable (an unpacked program, the build's program/).
    Portable,
    // As `cmake --install` lays it out: the executables in <prefix>/bin, what ships with them read-only in
    // <prefix>/share/brindlecut/, the user's preferences and own profiles in the user's XDG folders.
    Installed,
};

// What every window reads about the program: set once while the main window is created.
struct AppContext
{
    QString AppDir;      // the executable's folder, ending with the folder separator
    QString EncoderPath; // AppDir + "wmaspi.dll"; when installed without one there, the ffmpeg on the PATH
    QString ProgramName = kProgramName;
    QString VersionText = kDefaultVersionText;
    QStringList SupportedExts;

    AppLayout Layout = AppLayout::Portable;
    // Installed only, each ending with the separator: <prefix>/share/brindlecut/, the user's configuration
    // folder for the program ($XDG_CONFIG_HOME/brindlecut/) and the user's data folder for it
    // ($XDG_DATA_HOME/brindlecut/).
    QString SharedDir;
    QString UserConfigDir;
    QString UserDataDir;

    // The folder the user's profiles are saved in: the program folder's Profiles/, or the user's own.
    QString ProfileDir() const;
    // Every folder the profile lists are made of, the shipped profiles first. A profile in a later folder
    // stands in for one of the same name in an earlier folder.
    QStringList profileDirs() const;
    // The user's Preferences.ini.
    QString preferencesPath() const;
    // The guide the Help button opens.
    QString helpFilePath() const;
    // The folder that stands in for an output folder the preferences do not name.
    QString defaultOutputDir() const;

private:
    QString separator() const { return AppDir.isEmpty() ? QStringLiteral("/") : AppDir.right(1); }
};

// The context of the program folder `appDir` (made absolute, with the platform's separators and a trailing
// one): its layout, the encoder and the supported source extensions. The window and the command line both
// start from it; VersionText keeps its default until the caller reads the preferences.
//
// The layout is installed when the folder holds neither Profiles/ nor Preferences.ini and the folder
// ../share/brindlecut/ exists beside it; portable otherwise. An installed program's first start copies the
// shipped Preferences.ini, with its factory values, to the user's configuration folder.
AppContext makeAppContext(const QString& appDir);

// The folder of the program's translations (brindlecut_<language>.qm), with a trailing separator, by the same
// rule as the layout: <appDir>/translations/ in a portable program folder, <prefix>/share/brindlecut/translations/
// when installed. It reads the folder only: nothing is copied, unlike makeAppContext().
QString translationsFolder(const QString& appDir);
