/*
 * Checks how an encoder invocation becomes both a single command text and an argument vector, and
 * how a Windows command line is split into arguments. Each invocation case compares both forms, so
 * the text and the vector must stay in step. Paths are quoted in the text only, and the switch
 * text is split into separate arguments. Seek and frame-time options change where -ss and other
 * flags land.
 */
#include "split/encoderinvocation.h"
#include "split/windowscommandline.h"

#include <gtest/gtest.h>

TEST(EncoderInvocation, BuildsTheCommandTextAndTheMatchingArgumentVector)
{
    // Fields in order: input path, start, duration, switch text, output path; the switch text
    // carries its own leading space.
    const EncoderInvocation invocation{"C:\\v\\a.wmv", "12.3", "7.75", " -b 800k", "D:\\out\\a_Clip1.wmv"};
    EXPECT_EQ(EncoderCommand(invocation), " -y -i \"C:\\v\\a.wmv\" -ss 12.3 -t 7.75 -b 800k \"D:\\out\\a_Clip1.wmv\"");
    EXPECT_EQ(encoderArguments(invocation), QStringList({"-y", "-i", "C:\\v\\a.wmv", "-ss", "12.3", "-t", "7.75", "-b",
                                                         "800k", "D:\\out\\a_Clip1.wmv"}));

    // Quotes inside paths are not escaped in the text, yet each path stays one argument, even when
    // it holds a dash or spaces.
    const EncoderInvocation noSwitches{"/v/a\" -f x.mp4", "0", "1", "", "/o/-a \"b\".mp4"};
    EXPECT_EQ(EncoderCommand(noSwitches), " -y -i \"/v/a\" -f x.mp4\" -ss 0 -t 1 \"/o/-a \"b\".mp4\"");
    EXPECT_EQ(encoderArguments(noSwitches),
              QStringList({"-y", "-i", "/v/a\" -f x.mp4", "-ss", "0", "-t", "1", "/o/-a \"b\".mp4"}));
}

TEST(EncoderInvocation, FastSeekPutsTheSeekBeforeTheInputAndLeavesTheRestAsItIs)
{
    const struct
    {
        bool fastSeek;
        // With fastSeek, a non-empty seek text adds a keyframe jump before the input and keeps the
        // exact -ss after it.
        const char* seekText;
        // Adds -fps_mode vfr before the switch text; a seek point without fastSeek adds nothing,
        // as the last case shows.
        bool keepFrameTimes;
        const char* command;
        QStringList arguments;
    } cases[] = {
        {false,
         "",
         false,
         " -y -i \"/v/a b.mp4\" -ss 12.3 -t 7.75 -c:v copy \"/o/a_Clip1.mp4\"",
         {"-y", "-i", "/v/a b.mp4", "-ss", "12.3", "-t", "7.75", "-c:v", "copy", "/o/a_Clip1.mp4"}},
        {true,
         "",
         false,
         " -y -ss 12.3 -i \"/v/a b.mp4\" -t 7.75 -c:v copy \"/o/a_Clip1.mp4\"",
         {"-y", "-ss", "12.3", "-i", "/v/a b.mp4", "-t", "7.75", "-c:v", "copy", "/o/a_Clip1.mp4"}},
        // A seek point: the jump lands on a keyframe on the source's clock and the cut after the input is exact.
        {true,
         "10",
         false,
         " -y -copyts -start_at_zero -noaccurate_seek -ss 10 -i \"/v/a b.mp4\" -ss 12.3 -t 7.75 -c:v copy "
         "\"/o/a_Clip1.mp4\"",
         {"-y", "-copyts", "-start_at_zero", "-noaccurate_seek", "-ss", "10", "-i", "/v/a b.mp4", "-ss", "12.3", "-t",
          "7.75", "-c:v", "copy", "/o/a_Clip1.mp4"}},
        {false,
         "10",
         true,
         " -y -i \"/v/a b.mp4\" -ss 12.3 -t 7.75 -fps_mode vfr -c:v copy \"/o/a_Clip1.mp4\"",
         {"-y", "-i", "/v/a b.mp4", "-ss", "12.3", "-t", "7.75", "-fps_mode", "vfr", "-c:v", "copy", "/o/a_Clip1.mp4"}},
    };
    // Only the three flags vary; path, times and switches stay the same, so each expected pair
    // shows just what the flags move.
    for (const auto& c : cases) {
        EncoderInvocation invocation{"/v/a b.mp4", "12.3", "7.75", " -c:v copy", "/o/a_Clip1.mp4"};
        invocation.fastSeek = c.fastSeek;
        invocation.seekText = QString::fromLatin1(c.seekText);
        invocation.keepFrameTimes = c.keepFrameTimes;
        EXPECT_EQ(EncoderCommand(invocation), c.command) << c.command;
        EXPECT_EQ(encoderArguments(invocation), c.arguments) << c.command;
    }
}

TEST(SplitWindowsCommandLine, FollowsTheWindowsQuotingAndBackslashRules)
{
    // Cases follow the Windows rules: spaces and tabs separate, double quotes group and may start
    // mid-word, an unclosed group runs to the end, and backslashes count only before a quote.
    const struct
    {
        const char* text;
        QStringList arguments;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {" -c:v libx264 -preset ultrafast", {"-c:v", "libx264", "-preset", "ultrafast"}},
        {"a\tb  c", {"a", "b", "c"}},
        {" -metadata \"title=a b\" -b:v 800k", {"-metadata", "title=a b", "-b:v", "800k"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" x", {"", "x"}},
        {"\"unterminated text", {"unterminated text"}},
        {"a\\\"b", {"a\"b"}},                        // odd backslashes: a literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},                // even backslashes: half of them, and the quote groups
        {"a\\\\\\\"b", {"a\\\"b"}},                  // three backslashes and a quote
        {"C:\\dir\\ x\\\\", {"C:\\dir\\", "x\\\\"}}, // backslashes without a quote stay
        {"\"a\"\"b\"", {"a\"b"}},                    // "" inside a group gives a quote and ends the group
        {"\"a\"\"b c\"", {"a\"b", "c"}},
        {"'single quotes' stay", {"'single", "quotes'", "stay"}},
    };
    // Latin-1 conversion keeps the backslashes and quotes byte for byte.
    for (const auto& c : cases)
        EXPECT_EQ(splitWindowsCommandLine(QString::fromLatin1(c.text)), c.arguments) << c.text;
}
