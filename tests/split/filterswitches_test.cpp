/*
 * Checks that profile switches are rewritten before they reach the encoder. Repeated -vf and -af
 * switches merge into one comma-joined chain at the place of the first one. A -s WxH size becomes
 * a scale filter at the end of the video chain. The command text shown to the user keeps the
 * profile's switches as typed.
 */
#include "split/encoderinvocation.h"
#include "split/filterswitches.h"

#include <gtest/gtest.h>

namespace {

// The box turns with the input: a wide or square input gets 1280 wide and 720 high, a tall one the
// reverse. The picture is shrunk to fit with its aspect kept and both sides even.
const QString kFit720 = "scale=w='if(gte(iw,ih),1280,720)':h='if(gte(iw,ih),720,1280)'"
                        ":force_original_aspect_ratio=decrease:force_divisible_by=2";

} // namespace

TEST(FilterSwitches, JoinsEachKindOfFilterIntoOneChainAndFitsSizesWithinTheirBox)
{
    const struct
    {
        const char* what;
        QStringList switches;
        QStringList joined;
    } cases[] = {
        {"no filter", {"-c:v", "libx264", "-b:v", "1000k"}, {"-c:v", "libx264", "-b:v", "1000k"}},
        {"one filter of each kind stays", {"-vf", "yadif", "-af", "volume=2"}, {"-vf", "yadif", "-af", "volume=2"}},
        {"filters of a kind join in their order where the first stood",
         {"-c:v", "x", "-vf", "yadif", "-af", "volume=2", "-b:v", "1k", "-vf", "crop=2:2", "-af", "aformat=s16"},
         {"-c:v", "x", "-vf", "yadif,crop=2:2", "-af", "volume=2,aformat=s16", "-b:v", "1k"}},
        {"a size becomes a fit at the end of the video chain",
         {"-s", "1280x720", "-vf", "yadif", "-an"},
         {"-vf", "yadif," + kFit720, "-an"}},
        {"a box given standing up fits the same way", {"-s", "720x1280"}, {"-vf", kFit720}},
        {"a custom size", {"-s", "176x144"}, {"-vf", QString(kFit720).replace("1280", "176").replace("720", "144")}},
        {"a size that names no box stays", {"-s", "hd720", "-s", "0x10"}, {"-s", "hd720", "-s", "0x10"}},
        {"a switch without a value stays", {"-an", "-vf"}, {"-an", "-vf"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinFilterSwitches(c.switches), c.joined) << c.what;
}

TEST(FilterSwitches, TheEncoderGetsTheJoinedChainsWhileTheCommandTextKeepsTheProfilesSwitches)
{
    // The fields are the source, start, length, the profile's switches and the output, in the
    // order the command text shows them.
    const EncoderInvocation invocation{"/v/a.mp4", "0", "2", " -s 1280x720 -vf yadif -vf crop=2:2", "/o/a.mp4"};
    EXPECT_EQ(EncoderCommand(invocation),
              " -y -i \"/v/a.mp4\" -ss 0 -t 2 -s 1280x720 -vf yadif -vf crop=2:2 \"/o/a.mp4\"");
    EXPECT_EQ(encoderArguments(invocation), QStringList({"-y", "-i", "/v/a.mp4", "-ss", "0", "-t", "2", "-vf",
                                                         "yadif,crop=2:2," + kFit720, "/o/a.mp4"}));
}
