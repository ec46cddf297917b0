/*
 * Checks parseSplitOptions, which reads command-line arguments into either SplitOptions or an
 * OptionError text. It also checks timeArgumentText, whose result TimeCodeToSeconds must read as
 * the seconds the argument means. The option tests cover the --name value and --name=value forms,
 * defaults left unset, the last of repeated options winning, and the exact wording of each
 * refusal. The time test runs every argument under a chosen decimal separator.
 */
#include "cli/splitoptions.h"
#include "cli/timeargument.h"
#include "platform/numbers.h"
#include "split/timecode.h"

#include <gtest/gtest.h>

namespace {

// A parse error is reported as a test failure and an empty SplitOptions is returned, so the
// caller's comparisons still run instead of std::get throwing on the wrong alternative.
SplitOptions parsed(const QStringList& arguments)
{
    const auto result = parseSplitOptions(arguments);
    if (const auto* error = std::get_if<OptionError>(&result)) {
        ADD_FAILURE() << error->text.toStdString();
        return {};
    }
    return std::get<SplitOptions>(result);
}

} // namespace

TEST(SplitOptions, ReadsEveryOptionWithItsValueApartOrJoined)
{
    // --set=Preset=Ultra Fast splits at the first '=' after the option name, and -0 sets
    // nullTerminated as --null does.
    const SplitOptions options =
        parsed({"a b.mp4", "--start", "10", "--end=00:01:00", "--sections", "3", "--profile", "MP4 - H.264 and AAC",
                "--set", "Video Size=640x480", "--set=Preset=Ultra Fast", "--output-dir", "/o", "--overwrite",
                "--fast-seek", "--app-dir=/p", "-0", "--progress=json"});
    EXPECT_EQ(options.source, "a b.mp4");
    EXPECT_EQ(options.start, "10");
    EXPECT_EQ(options.end, "00:01:00");
    EXPECT_EQ(options.sections, "3");
    EXPECT_EQ(options.profile, "MP4 - H.264 and AAC");
    EXPECT_EQ(options.choices,
              (QList<ParameterChoice>{{"Video Size", "640x480"}, {"Preset", "Ultra Fast"}})); // in order
    EXPECT_EQ(options.outputDir, "/o");
    EXPECT_TRUE(options.overwrite);
    EXPECT_EQ(options.fastSeek, true);
    EXPECT_EQ(options.appDir, "/p");
    EXPECT_TRUE(options.nullTerminated);
    EXPECT_EQ(options.progressFormat, ProgressFormat::Json);
    EXPECT_FALSE(options.help || options.version || options.listProfiles);
    // every stays empty when --every is absent.
    EXPECT_FALSE(options.every);
    EXPECT_EQ(parsed({"a.mp4", "--every", "90.5"}).every, "90.5");
    EXPECT_EQ(parsed({"--every=00:01:30", "a.mp4"}).every, "00:01:30");
}

TEST(SplitOptions, LeavesWhatIsNotGivenToTheDefaultsAndLetsTheLastWord)
{
    const SplitOptions bare = parsed({"a.mp4"});
    EXPECT_FALSE(bare.start || bare.end || bare.sections || bare.profile || bare.outputDir || bare.appDir);
    EXPECT_FALSE(bare.fastSeek.has_value()); // the preference decides
    EXPECT_FALSE(bare.overwrite);
    EXPECT_TRUE(bare.choices.isEmpty());
    EXPECT_FALSE(bare.nullTerminated);
    EXPECT_EQ(bare.progressFormat, ProgressFormat::Text);

    // Seek options are read left to right and the last one decides: fast then exact gives false,
    // exact then fast gives true.
    EXPECT_EQ(parsed({"a.mp4", "--fast-seek", "--exact-seek"}).fastSeek, false);
    EXPECT_EQ(parsed({"--exact-seek", "a.mp4", "--fast-seek"}).fastSeek, true);
    EXPECT_EQ(parsed({"--start", "1", "a.mp4", "--start", "2"}).start, "2");
    // After "--", an argument starting with dashes is taken as the source.
    EXPECT_EQ(parsed({"--", "--odd.mp4"}).source, "--odd.mp4");
    // Only the first '=' separates name from value, and an empty value is kept as a choice.
    EXPECT_EQ(parsed({"--set", "Title=a=b", "x.mp4"}).choices, (QList<ParameterChoice>{{"Title", "a=b"}}));
    EXPECT_EQ(parsed({"--set", "Title=", "x.mp4"}).choices, (QList<ParameterChoice>{{"Title", ""}}));
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_TRUE(parsed({"x.mp4", "-h"}).help);
    EXPECT_EQ(parsed({"x.mp4", "--progress=json", "--progress", "text"}).progressFormat, ProgressFormat::Text);
    EXPECT_TRUE(parsed({"x.mp4", "--null"}).nullTerminated);
    // Neither needs a source.
    EXPECT_TRUE(parsed({"--version"}).version);
    const SplitOptions listing = parsed({"--list-profiles", "-0"});
    EXPECT_TRUE(listing.listProfiles && listing.nullTerminated);
}

TEST(SplitOptions, RefusesACommandLineItCannotRead)
{
    const struct
    {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{}, "no source video given"},
        {{"--overwrite"}, "no source video given"},
        {{"a.mp4", "b.mp4"}, "one source video only, not also \"b.mp4\""},
        {{"a.mp4", "--bogus"}, "unknown option --bogus"},
        {{"a.mp4", "--start"}, "--start needs a value"},
        {{"a.mp4", "--overwrite=1"}, "--overwrite takes no value"},
        {{"a.mp4", "--set", "Preset"}, "--set needs \"PARAMETER=VALUE\", not \"Preset\""},
        {{"a.mp4", "--set", "=fast"}, "--set needs \"PARAMETER=VALUE\", not \"=fast\""},
        {{"a.mp4", "--sections", "3", "--every=10"}, "--sections and --every do not go together"},
        {{"a.mp4", "--every"}, "--every needs a value"},
        {{"a.mp4", "--progress"}, "--progress needs a value"},
        {{"a.mp4", "--progress=JSON"}, "--progress takes text or json, not \"JSON\""},
        {{"a.mp4", "--progress", "a.mp4"}, "--progress takes text or json, not \"a.mp4\""},
        {{"a.mp4", "--null=1"}, "--null takes no value"},
        {{"a.mp4", "-00"}, "unknown option -00"},
    };
    // Traced: "--progress a.mp4" takes the next argument as the value even though it looks like a
    // source, then refuses it. "-00" is not read as -0 twice. An empty name before '=' is refused
    // like a missing '='. The format names match only in lower case.
    for (const auto& c : cases) {
        const auto result = parseSplitOptions(c.arguments);
        ASSERT_TRUE(std::holds_alternative<OptionError>(result)) << c.error;
        EXPECT_EQ(std::get<OptionError>(result).text, c.error);
    }
}

TEST(TimeArgumentText, TakesTimeCodesMinutesAndSecondsAndPlainSecondsWithThePointInAnyLocale)
{
    // Minutes and seconds ("1:30.5") as the encoder takes them, besides the window's time codes.
    const struct
    {
        QChar separator;
        const char* argument;
        double seconds;
    } cases[] = {
        {'.', "90", 90},       {'.', "12.25", 12.25},     {'.', "00:01:30.5", 90.5}, {'.', "1:2:3", 3723},
        {',', "12.25", 12.25}, {',', "00:00:5.25", 5.25}, {',', "00:00:5,25", 5.25}, {',', "7,5", 7.5},
        {'.', "-3", -3},       {'.', "1e2", 100},         {'.', "abc", -1},          {'.', "", -1},
        {'.', "00:00:.5", -1}, {'.', "1:2", 62},          {'.', "00:00:-1", -1},     {'.', "-1", -1},
        {'.', "0:02", 2},      {'.', "1:30.5", 90.5},     {',', "1:30.5", 90.5},     {'.', "90:00", 5400},
        {'.', ":5", -1},       {'.', "1:", -1},           {'.', "1:2:3:4", -1},      {'.', "0:.5", -1},
    };
    // Worked: "1:2:3" is 3600 + 120 + 3 = 3723 seconds, and "1:2" reads as minutes and seconds,
    // 62. The rows expecting -1 are texts such as "abc", an empty field or a colon with nothing
    // beside it.
    for (const auto& c : cases) {
        // Each row sets the decimal separator the locale would give. The point is read under both
        // separators, and a comma is read when the separator is a comma.
        overrideLocaleDecimalSeparator(c.separator);
        EXPECT_EQ(TimeCodeToSeconds(timeArgumentText(QString::fromLatin1(c.argument))), c.seconds)
            << c.argument << " with " << c.separator.toLatin1();
    }
    // Clears the override so that later tests use the real locale separator.
    overrideLocaleDecimalSeparator(std::nullopt);
}
