/*
 * Checks the failure report built from an encoder's output. Lines end at \n, \r\n or a lone \r,
 * and blank lines are dropped. Lines naming a cause come first and the requested number of last
 * lines follows, with "..." between them when lines were left out.
 */
#include "split/outputtail.h"

#include <gtest/gtest.h>

// Each case: what the encoder printed, and the report's lines with at most four of the last ones.
TEST(OutputTail, LeadsWithWhatWentWrongThenTheLastLines)
{
    const struct
    {
        const char* what;
        const char* printed;
        const char* report;
    } cases[] = {
        {"nothing went wrong", "a\nb\r\nc\rd\ne\n\n", "b\nc\nd\ne"},
        {"the codec's refusal among the stream list",
         "Output #0, asf, to 'a.wmv':\n  Stream #0:0: Video: wmv2\n  Stream #0:1: Audio: wmav2\n"
         "Stream mapping:\n  Stream #0:1 -> #0:1 (aac (native) -> wmav2 (native))\n"
         "[wmav2 @ 0x5558] too many channels: got 6, need 2 or fewer\n"
         "Error initializing output stream 0:1 -- Error while opening encoder\nConversion failed!\n",
         "[wmav2 @ 0x5558] too many channels: got 6, need 2 or fewer\n"
         "Error initializing output stream 0:1 -- Error while opening encoder\n...\n"
         "  Stream #0:1: Audio: wmav2\nStream mapping:\n  Stream #0:1 -> #0:1 (aac (native) -> wmav2 (native))\n"
         "Conversion failed!"},
        {"a cause right before the last lines needs no gap",
         "  Stream #0:0: Video\n[mp2 @ 0x1] bitrate 192 is not allowed in mp2\nConversion failed!\n",
         "[mp2 @ 0x1] bitrate 192 is not allowed in mp2\n  Stream #0:0: Video\nConversion failed!"},
        {"a size the codec refuses", "x\n[libx264 @ 0x2] width not divisible by 2 (321x241)\ny\n",
         "[libx264 @ 0x2] width not divisible by 2 (321x241)\nx\ny"},
        {"the first causes of many", "e1 error\ne2 error\ne3 error\ne4 error\nlast\n",
         "e1 error\ne2 error\ne3 error\ne4 error\nlast"},
        {"the closing line alone names no cause", "a\nConversion failed!\n", "a\nConversion failed!"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh tail fed in one append. In the stream-list case the four lines
        // shown are the last four that are not causes, and the Output and first Stream lines
        // before them give way to the gap.
        OutputTail tail;
        tail.append(QByteArray(c.printed));
        EXPECT_EQ(tail.lastLines(4).toStdString(), c.report) << c.what;
    }
}
