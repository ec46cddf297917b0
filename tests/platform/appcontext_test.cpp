/*
 * Tests makeAppContext against folder trees built in temporary folders, one per case. The layout
 * is judged from what sits beside the program folder. The resulting context is then checked for
 * where it places profiles, preferences, help and the output folder, whether it copies the shipped
 * preferences to the user's file on a first start, and which encoder path it picks. TempInstall
 * gives an installed tree with a shared folder, and TempProgramDir gives a bare program folder.
 */
#include "platform/appcontext.h"
#include "support/tempinstall.h"
#include "support/tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as a marker text, so it never compares equal to real
    // content, even empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString kUserPreferences = TempInstall::kUserPreferences;
const QString kShipped = TempInstall::kShipped;

// Installed needs all three conditions: bin sits beside share/brindlecut, bin has no Profiles/
// folder and bin has no Preferences.ini. Any one of these failing makes the layout Portable.
TEST(AppContextTest, InstalledOnlyBesideShareBrindlecutWithNoProgramFilesOfItsOwn)
{
    const struct
    {
        const char* what;
        // Each lambda adds its case's extra files to the install before it returns the folder, so
        // the layout is judged after they exist.
        std::function<QString(const TempInstall&)> programFolder;
        AppLayout layout;
    } cases[] = {
        {"bin beside share/brindlecut", [](const TempInstall& in) { return in.binDir(); }, AppLayout::Installed},
        {"bin holding Profiles/",
         [](const TempInstall& in) {
             in.makeFolder("usr/bin/Profiles");
             return in.binDir();
         },
         AppLayout::Portable},
        {"bin holding Preferences.ini",
         [](const TempInstall& in) {
             in.writeFile("usr/bin/Preferences.ini", "");
             return in.binDir();
         },
         AppLayout::Portable},
        {"no share/brindlecut beside it",
         [](const TempInstall& in) {
             in.makeFolder("opt/bin");
             return in.path("opt/bin");
         },
         AppLayout::Portable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh install for each case keeps one case's Profiles/ folder or Preferences.ini out
        // of the next case.
        const TempInstall install;
        const AppContext context = makeAppContext(c.programFolder(install));
        EXPECT_EQ(context.Layout, c.layout);
        // Only an installed program has a user's folder to start.
        EXPECT_EQ(QFileInfo::exists(install.path("config")), c.layout == AppLayout::Installed);
    }
}

TEST(AppContextTest, PlacesEachFileByTheLayout)
{
    const TempInstall install;
    const AppContext installed = makeAppContext(install.binDir());
    ASSERT_EQ(installed.Layout, AppLayout::Installed);
    EXPECT_EQ(installed.AppDir, install.binDir());
    EXPECT_EQ(installed.SharedDir, install.path(kShipped));
    EXPECT_EQ(installed.ProfileDir(), install.path(TempInstall::kUserProfiles));
    // The shipped profiles folder comes before the user's folder, and the test fixes that order.
    EXPECT_EQ(installed.profileDirs(),
              QStringList({install.path(kShipped + "Profiles/"), install.path(TempInstall::kUserProfiles)}));
    EXPECT_EQ(installed.preferencesPath(), install.path(kUserPreferences));
    EXPECT_EQ(installed.helpFilePath(), install.path(kShipped + "Brindlecut.html"));
    EXPECT_EQ(installed.defaultOutputDir(), QDir::homePath() + "/");

    // A Profiles/ folder inside the program folder is enough to make it portable, and every file
    // then lives in that folder.
    TempProgramDir program;
    program.makeFolder("Profiles");
    const AppContext portable = makeAppContext(program.appDir());
    ASSERT_EQ(portable.Layout, AppLayout::Portable);
    EXPECT_EQ(portable.ProfileDir(), program.appDir() + "Profiles/");
    EXPECT_EQ(portable.profileDirs(), QStringList({program.appDir() + "Profiles/"}));
    EXPECT_EQ(portable.preferencesPath(), program.appDir() + "Preferences.ini");
    EXPECT_EQ(portable.helpFilePath(), program.appDir() + "Brindlecut.html");
    EXPECT_EQ(portable.defaultOutputDir(), program.appDir());
    EXPECT_TRUE(portable.SharedDir.isEmpty());
}

TEST(AppContextTest, AnInstalledFirstStartBeginsFromTheFactoryPreferencesAndLaterStartsKeepTheUsers)
{
    const TempInstall install;
    const QByteArray factory = readFile(install.path(kShipped + "Preferences.ini"));
    makeAppContext(install.binDir());
    EXPECT_EQ(readFile(install.path(kUserPreferences)), factory);

    // A user file that already exists before a later start must survive it. The shipped file is
    // checked too, because the copy runs only one way.
    install.writeFile(kUserPreferences, "[Main]\nFast Seek=0\n");
    makeAppContext(install.binDir());
    EXPECT_EQ(readFile(install.path(kUserPreferences)), "[Main]\nFast Seek=0\n");
    EXPECT_EQ(readFile(install.path(kShipped + "Preferences.ini")), factory);
}

TEST(AppContextTest, TheEncoderBesideTheProgramComesFirstAndInstalledTheFfmpegOnThePathNext)
{
    // The encoder path is an expected path relative to the install root. In the "nowhere" case the
    // installed layout still reports the file beside the program, even though that file does not
    // exist.
    const struct
    {
        const char* what;
        bool installed;
        bool beside;
        bool onPath;
        const char* encoder;
    } cases[] = {
        {"installed, beside and on the PATH", true, true, true, "usr/bin/wmaspi.dll"},
        {"installed, on the PATH only", true, false, true, "path/ffmpeg"},
        {"installed, nowhere", true, false, false, "usr/bin/wmaspi.dll"},
        {"portable, on the PATH only", false, false, true, "opt/bin/wmaspi.dll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempInstall install;
        // The portable case uses opt/bin, which has no share/brindlecut beside it, as the first
        // test shows.
        const QString folder = c.installed ? "usr/bin/" : "opt/bin/";
        install.makeFolder(folder);
        if (c.beside)
            install.writeScript(folder + "wmaspi.dll", "exit 0\n");
        // The case names treat the install's path/ folder as the PATH. A portable program ignores
        // an encoder found there.
        if (c.onPath)
            install.writeScript("path/ffmpeg", "exit 0\n");
        EXPECT_EQ(makeAppContext(install.path(folder)).EncoderPath, install.path(c.encoder));
    }
}

} // namespace
