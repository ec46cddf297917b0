/*
 * Checks resolveSplitSettings, which combines parsed command-line options, an AppContext for a
 * program folder and a source duration. From these it builds a job's SplitInputs plus the profile
 * name, choices, seek mode and overwrite flag. Each fixture test writes Preferences.ini and
 * profiles into a temporary folder and checks how each setting falls back: command line first,
 * then preferences, then a default such as the whole source, the first profile or the source's
 * folder. A second suite starts from an installation whose factory values and shipped profiles sit
 * beside the user's own.
 */
#include "cli/splitsettings.h"
#include "split/timecode.h"
#include "support/tempinstall.h"
#include "support/tempprogramdir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class SplitSettingsTest : public ::testing::Test
{
protected:
    SplitSettingsTest()
    {
        // The profile files are A and b. notes.txt lacks the .apf ending and is not counted, so
        // position 0 is A, 1 is b and 2 is past the end.
        program.writeFile("Profiles/b.apf", "[Main]\n");
        program.writeFile("Profiles/A.apf", "[Main]\n");
        program.writeFile("Profiles/notes.txt", "");
        // The context is made only after the files exist.
        context = makeAppContext(program.appDir());
    }

    // The default of 12345 ms makes the whole-source end time 12.345 seconds.
    SplitSettings resolve(const SplitOptions& options, std::int64_t durationMs = 12345) const
    {
        return resolveSplitSettings(options, context, durationMs);
    }

    static SplitOptions source(const char* path)
    {
        SplitOptions options;
        options.source = QString::fromLatin1(path);
        return options;
    }

    TempProgramDir program;
    AppContext context;
};

} // namespace

TEST_F(SplitSettingsTest, WithoutPreferencesCutsTheWholeSourceIntoOneClipWithTheFirstProfile)
{
    const SplitSettings settings = resolve(source("/videos/trip.mp4"));
    const SplitInputs& inputs = settings.inputs;
    EXPECT_EQ(inputs.sourcePath, "/videos/trip.mp4");
    EXPECT_EQ(TimeCodeToSeconds(inputs.startText), 0);
    EXPECT_EQ(TimeCodeToSeconds(inputs.endText), 12.345);
    EXPECT_EQ(inputs.durationMs, 12345);
    EXPECT_EQ(inputs.mode, SplitMode::OneClip);
    EXPECT_EQ(settings.profileName, "A");
    EXPECT_EQ(inputs.profilePath, program.path("Profiles/A.apf"));
    EXPECT_EQ(inputs.outputDir, "/videos/"); // "Aptotic" absent is off: the source's folder
    EXPECT_FALSE(settings.fastSeek);
    EXPECT_FALSE(settings.overwrite);
}

TEST_F(SplitSettingsTest, TakesWhatTheCommandLineGives)
{
    SplitOptions options = source("trip.mp4");
    options.start = "1.5";
    options.end = "00:00:07.5";
    options.sections = "3";
    options.profile = "b";
    options.outputDir = "out";
    options.overwrite = true;
    options.choices = {{"Preset", "Fast"}};
    const SplitSettings settings = resolve(options);
    // Relative source and output paths are made absolute against the current directory, and giving
    // sections selects EqualSections.
    EXPECT_EQ(settings.inputs.sourcePath, QDir::current().absoluteFilePath("trip.mp4")); // made absolute
    EXPECT_EQ(TimeCodeToSeconds(settings.inputs.startText), 1.5);
    EXPECT_EQ(TimeCodeToSeconds(settings.inputs.endText), 7.5);
    EXPECT_EQ(settings.inputs.mode, SplitMode::EqualSections);
    EXPECT_EQ(settings.inputs.sectionText, "3");
    EXPECT_EQ(settings.inputs.profilePath, program.path("Profiles/b.apf"));
    EXPECT_EQ(settings.inputs.outputDir, QDir::current().absoluteFilePath("out"));
    EXPECT_TRUE(settings.overwrite);
    EXPECT_EQ(settings.choices, options.choices);
}

TEST_F(SplitSettingsTest, EveryGivesPiecesOfThatLengthInEitherTimeForm)
{
    for (const char* every : {"2.5", "00:00:02.5"}) {
        SCOPED_TRACE(every);
        SplitOptions options = source("trip.mp4");
        options.every = every;
        // Either form of --every gives the same length, since both the mode and the text are
        // checked as seconds.
        const SplitSettings settings = resolve(options);
        EXPECT_EQ(settings.inputs.mode, SplitMode::PiecesOfLength);
        EXPECT_EQ(TimeCodeToSeconds(settings.inputs.pieceLengthText), 2.5);
    }
}

TEST_F(SplitSettingsTest, TheSavedProfileNameOrElsePositionChoosesTheProfileWhenItNamesOne)
{
    const struct
    {
        const char* saved;
        const char* profile;
    } cases[] = {{"Profile=1", "b"},
                 {"Profile=0", "A"},
                 {"Profile=2", "A"},
                 {"Profile=-1", "A"},
                 {"", "A"},
                 {"Profile=0\nProfile Name=b", "b"},
                 {"Profile=1\nProfile Name=Gone", "b"},
                 {"Profile=5\nProfile Name=Gone", "A"}};
    // Traced: a saved Profile Name that exists wins over the position, and a name that is gone
    // falls back to the position. A position outside 0 and 1, or none at all, gives the first
    // profile, A.
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", QByteArray("[Main]\n") + c.saved + "\n");
        EXPECT_EQ(resolve(source("/v/a.mp4")).profileName, c.profile) << c.saved;
    }

    const TempProgramDir empty;
    EXPECT_EQ(defaultProfileName(makeAppContext(empty.appDir())), ""); // the job refuses the missing profile
}

TEST_F(SplitSettingsTest, ChoosesTheOutputFolderAsTheWindowWould)
{
    const struct
    {
        const char* preferences;
        const char* source;
        const char* folder;
    } cases[] = {
        {"Aptotic=1\nOutput Dir=/fixed/out\n", "/videos/trip.mp4", "/fixed/out"},
        {"Aptotic=0\nOutput Dir=/fixed/out\n", "/videos/trip.mp4", "/videos/"},
        {"Aptotic=0\n", "/trip.mp4", "/"},
    };
    // Aptotic=1 uses Output Dir as saved. Otherwise the source's folder is used with a trailing
    // slash, which for a file at the root is just "/".
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", QByteArray("[Main]\n") + c.preferences);
        EXPECT_EQ(resolve(source(c.source)).inputs.outputDir, c.folder) << c.preferences;
    }
}

TEST_F(SplitSettingsTest, TheSeekModeIsThePreferenceUnlessTheCommandLineNamesOne)
{
    const struct
    {
        const char* preference;
        std::optional<bool> option;
        bool fastSeek;
    } cases[] = {
        {"", std::nullopt, false},     {"Fast Seek=1", std::nullopt, true}, {"Fast Seek=0", std::nullopt, false},
        {"Fast Seek=1", false, false}, {"Fast Seek=0", true, true},         {"", true, true},
    };
    // A seek option given on the command line always wins. Fast Seek decides only when the option
    // is nullopt, and a missing Fast Seek means exact seeking.
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", QByteArray("[Main]\n") + c.preference + "\n");
        SplitOptions options = source("/v/a.mp4");
        options.fastSeek = c.option;
        EXPECT_EQ(resolve(options).fastSeek, c.fastSeek) << c.preference;
    }
}

TEST(SplitSettingsInstalledTest, StartsFromTheFactoryValuesWithTheUsersProfilesBesideTheShippedOnes)
{
    const TempInstall install; // factory values: Fast Seek=1, Profile=1
    const QString shipped = TempInstall::kShipped + "Profiles/";
    install.writeFile(shipped + "A.apf", "[Main]\n");
    install.writeFile(shipped + "C.apf", "[Main]\n");
    install.writeFile(TempInstall::kUserProfiles + "B.apf", "[Main]\n");
    install.writeFile(TempInstall::kUserProfiles + "C.apf", "[Main]\n");
    // The shipped and user profile folders are merged into one list by name, A, B, C. A name found
    // in both, C, resolves to the user's file.
    const AppContext context = makeAppContext(install.binDir());

    SplitOptions options;
    options.source = "/videos/trip.mp4";
    const SplitSettings first = resolveSplitSettings(options, context, 1000);
    EXPECT_EQ(first.profileName, "B"); // position 1 of A, B, C
    // B exists only among the user's profiles, so its path lies in the user folder.
    EXPECT_EQ(first.inputs.profilePath, install.path(TempInstall::kUserProfiles + "B.apf"));
    EXPECT_TRUE(first.fastSeek);

    const struct
    {
        const char* profile;
        QString file;
    } cases[] = {
        {"A", install.path(shipped + "A.apf")},
        {"C", install.path(TempInstall::kUserProfiles + "C.apf")},
    };
    for (const auto& c : cases) {
        options.profile = c.profile;
        EXPECT_EQ(resolveSplitSettings(options, context, 1000).inputs.profilePath, c.file) << c.profile;
    }

    // A fixed output folder that the preferences do not name is the user's home, not the program folder.
    install.writeFile(TempInstall::kUserPreferences, "[Main]\nAptotic=1\n");
    EXPECT_EQ(resolveSplitSettings(options, context, 1000).inputs.outputDir, QDir::homePath() + "/");
}

TEST(MakeAppContext, PutsTheEncoderInTheProgramFolder)
{
    // AppDir always ends with a slash, whether or not one is given, and a relative folder is made
    // absolute against the current directory. EncoderPath and ProfileDir are built on it.
    const AppContext context = makeAppContext("/opt/brindlecut");
    EXPECT_EQ(context.AppDir, "/opt/brindlecut/");
    EXPECT_EQ(context.EncoderPath, "/opt/brindlecut/wmaspi.dll");
    EXPECT_EQ(context.ProfileDir(), "/opt/brindlecut/Profiles/");
    EXPECT_EQ(makeAppContext("/opt/brindlecut/").AppDir, "/opt/brindlecut/");
    EXPECT_EQ(makeAppContext("rel").AppDir, QDir::current().absoluteFilePath("rel") + "/");
}
