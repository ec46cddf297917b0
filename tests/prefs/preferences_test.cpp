#include "platform/inifile.h"
#include "prefs/preferences.h"
#include "support/oddfiles.h"
#include "support/tempprogramdir.h"

#include <QFile>
#include <gtest/gtest.h>

void PrintTo(const SavedProfile& profile, std::ostream* out)
{
    *out << "{" << profile.index << ", \"" << profile.name.toStdString() << "\"}";
}

namespace {

Preferences readMain(const TempProgramDir& program)
{
    return readPreferences(IniFile(program.path("Preferences.ini")), PreferencesSection::Main, program.appDir());
}

} // namespace

// The factory values: nothing that overwrites files, exits or turns the computer off by itself.
TEST(Preferences, MissingFileReadsAsTheFactoryValuesTheProgramFolderAndTheFirstProfile)
{
    const TempProgramDir program;
    const Preferences read = readMain(program);
    EXPECT_TRUE(read.preview && read.autoOpenDir && read.preciseTimes);
    EXPECT_FALSE(read.overwrite || read.aptotic || read.autoExit || read.autoTurnOff || read.fastSeek);
    EXPECT_EQ(read.outputDir, program.appDir());
    EXPECT_EQ(readSavedProfile(IniFile(program.path("Preferences.ini"))), SavedProfile({0, ""}));
}

TEST(Preferences, EachKeyIsReadFromItsSectionAndTheProfileAlwaysFromMain)
{
    const TempProgramDir program;
    program.writeFile("Preferences.ini", "[Main]\n"
                                         "Preview=0\nOverwrite=1\nAptotic=0\nOutput Dir=/main/\n"
                                         "Auto Open Dir=0\nAuto Exit=1\nAuto Turn Off=0\nFast Seek=1\nPrecise Times=0\n"
                                         "Profile=3\nProfile Name=Third\n"
                                         "[Default]\n"
                                         "Preview=1\nOverwrite=0\nAptotic=1\nOutput Dir=\n"
                                         "Auto Open Dir=1\nAuto Exit=0\nAuto Turn Off=1\nProfile=5\n"
                                         "Profile Name=Fifth\n");
    const IniFile file(program.path("Preferences.ini"));

    const Preferences main = readPreferences(file, PreferencesSection::Main, program.appDir());
    EXPECT_FALSE(main.preview);
    EXPECT_TRUE(main.overwrite);
    EXPECT_FALSE(main.aptotic);
    EXPECT_EQ(main.outputDir, "/main/");
    EXPECT_FALSE(main.autoOpenDir);
    EXPECT_TRUE(main.autoExit);
    EXPECT_FALSE(main.autoTurnOff);
    EXPECT_TRUE(main.fastSeek);
    EXPECT_FALSE(main.preciseTimes);

    const Preferences defaults = readPreferences(file, PreferencesSection::Default, program.appDir());
    EXPECT_TRUE(defaults.preview);
    EXPECT_FALSE(defaults.overwrite);
    EXPECT_TRUE(defaults.aptotic);
    EXPECT_EQ(defaults.outputDir, ""); // present and empty is not absent
    EXPECT_TRUE(defaults.autoOpenDir);
    EXPECT_FALSE(defaults.autoExit);
    EXPECT_TRUE(defaults.autoTurnOff);
    EXPECT_FALSE(defaults.fastSeek);    // absent here
    EXPECT_TRUE(defaults.preciseTimes); // absent here

    EXPECT_EQ(readSavedProfile(file), SavedProfile({3, "Third"}));
}

// The name chooses where the list holds it, so that a profile added or removed before it does not move the
// choice to another profile; files of older versions hold the position alone.
TEST(Preferences, TheSavedProfileIsFoundByItsNameElseByItsPosition)
{
    const QStringList names = {"A", "B", "C"};
    const struct
    {
        const char* what;
        SavedProfile saved;
        std::int32_t position;
    } cases[] = {
        {"name and position agree", {1, "B"}, 1},
        {"name found at another position", {0, "C"}, 2},
        {"name missing: the position", {1, "Gone"}, 1},
        {"name missing, position outside the list", {5, "Gone"}, 5},
        {"position alone", {2, ""}, 2},
        {"names match with their case", {0, "c"}, 0},
        {"none chosen", {-1, ""}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(savedProfilePosition(c.saved, names), c.position) << c.what;
}

TEST(Preferences, BooleansAreWholeNumbersAndAnythingElseReadsAsAbsent)
{
    const struct
    {
        const char* value;
        bool read;
    } cases[] = {
        {"1", true},   {"0", false},   {"2", true},      {"0x1", true},  {"$0", false},
        {" -1", true}, {"yes", false}, {"false", false}, {"1.0", false}, {"", false},
    };
    const TempProgramDir program;
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", QByteArray("[Main]\nAuto Turn Off=") + c.value + "\n");
        EXPECT_EQ(readMain(program).autoTurnOff, c.read) << '"' << c.value << '"';
    }
}

// Files no editor wrote read as the keys they hold (the defaults where they hold none), and saving the
// preferences into them adds the keys and keeps every other byte.
TEST(Preferences, OddFilesReadAsTheirKeysSayAndASaveKeepsTheirOtherBytes)
{
    const QByteArray keys = "Overwrite=1\nAuto Exit=1\n"; // the opposite of the factory values
    const struct
    {
        const char* what;
        QByteArray content;
        bool overwrite; // as read; Auto Exit reads the same
    } cases[] = {
        {"random bytes", randomBytesWithoutHeaders(64 * 1024, 11), false},
        {"byte-order mark", "\xEF\xBB\xBF[Main]\r\n" + QByteArray(keys).replace("\n", "\r\n"), true},
        {"CR line ends", "[Main]\r" + QByteArray(keys).replace('\n', '\r'), true},
        {"10 MB", "[Main]\n" + tenMegabytesOfPlainLines("\n") + keys, true},
    };
    const TempProgramDir program;
    const QString path = program.path("Preferences.ini");
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", c.content);
        Preferences read = readMain(program);
        EXPECT_EQ(read.overwrite, c.overwrite) << c.what;
        EXPECT_EQ(read.autoExit, c.overwrite) << c.what;
        EXPECT_TRUE(read.preview && read.autoOpenDir && !read.aptotic && !read.autoTurnOff) << c.what;

        read.overwrite = !read.overwrite;
        read.outputDir = "/videos/out/";
        IniFile file(path);
        writePreferences(file, read, {2, "Two"});
        const Preferences again = readMain(program);
        EXPECT_EQ(again.overwrite, read.overwrite) << c.what;
        EXPECT_EQ(again.autoExit, read.autoExit) << c.what;
        EXPECT_EQ(again.outputDir, "/videos/out/") << c.what;
        EXPECT_EQ(readSavedProfile(IniFile(path)), SavedProfile({2, "Two"})) << c.what;
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The keys go after [Main]'s last key, or into a new [Main] at the end of a file without one.
        const QByteArray kept = c.content.left(c.content.indexOf("Overwrite="));
        EXPECT_TRUE(bytes.startsWith(kept)) << c.what;
        EXPECT_GT(bytes.size(), c.content.size()) << c.what;
    }
}

// Two instances over one file: each save writes only the keys its instance changed, so whichever closes last,
// what the other confirmed survives.
TEST(PreferenceStore, TwoInstancesKeepEachOthersConfirmedKeys)
{
    const TempProgramDir program;
    const QByteArray before = "[Main]\nOverwrite=1\nAuto Exit=0\nAuto Turn Off=0\nProfile=2\nProfile Name=C\n";
    for (bool firstClosesFirst : {true, false}) {
        program.writeFile("Preferences.ini", before);
        PreferenceStore first(program.path("Preferences.ini"), program.appDir());
        PreferenceStore second(program.path("Preferences.ini"), program.appDir());

        Preferences overwrite = first.current();
        overwrite.overwrite = false;
        first.save(overwrite, {2, "C"});
        Preferences autoExit = second.current();
        autoExit.autoExit = true;
        second.save(autoExit, {1, "B"});
        // In force but never confirmed.
        Preferences unconfirmed = first.current();
        unconfirmed.autoTurnOff = true;
        first.setCurrent(unconfirmed);

        // Each closes with the profile position its main window shows.
        if (firstClosesFirst) {
            first.saveConfirmed({2, "C"});
            second.saveConfirmed({1, "B"});
        } else {
            second.saveConfirmed({1, "B"});
            first.saveConfirmed({2, "C"});
        }

        const Preferences saved = readMain(program);
        EXPECT_FALSE(saved.overwrite) << firstClosesFirst;
        EXPECT_TRUE(saved.autoExit) << firstClosesFirst;
        EXPECT_FALSE(saved.autoTurnOff) << firstClosesFirst;
        // Only the second instance moved the profile position.
        EXPECT_EQ(readSavedProfile(IniFile(program.path("Preferences.ini"))), SavedProfile({1, "B"}))
            << firstClosesFirst;
    }
}

TEST(PreferenceStore, SaveWithNothingChangedWritesNothing)
{
    const TempProgramDir program;
    PreferenceStore store(program.path("Preferences.ini"), program.appDir());
    store.save(store.current(), {0, ""});
    store.saveConfirmed({0, ""});
    EXPECT_FALSE(QFile::exists(program.path("Preferences.ini")));
}

TEST(PreferenceStore, WritesTheProfilesNameBesideItsPositionEachWhenItChanged)
{
    const TempProgramDir program;
    program.writeFile("Preferences.ini", "[Main]\nProfile=1\n");
    PreferenceStore store(program.path("Preferences.ini"), program.appDir());
    EXPECT_EQ(store.savedProfile(), SavedProfile({1, ""}));
    const auto file = [&program] {
        QFile ini(program.path("Preferences.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    };

    store.saveConfirmed({1, "B"});
    EXPECT_EQ(file(), "[Main]\nProfile=1\nProfile Name=B\n");
    // Another instance's write of the position survives a save that changes the name alone.
    program.writeFile("Preferences.ini", "[Main]\nProfile=4\nProfile Name=B\n");
    store.saveConfirmed({1, "C"});
    EXPECT_EQ(file(), "[Main]\nProfile=4\nProfile Name=C\n");
    store.saveConfirmed({2, "C"});
    EXPECT_EQ(file(), "[Main]\nProfile=2\nProfile Name=C\n");
}
