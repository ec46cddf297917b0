/*
 * Checks desktopUrlFor. Text with a URL scheme stays an address, and anything else becomes a local
 * file URL whose characters belong to the path.
 */
#include "platform/shell.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(DesktopUrlForTest, OpensAddressesAsAddressesAndTheRestAsFiles)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"http://www.example.com/", "http://www.example.com/"},
        {"https://www.example.com/a b", "https://www.example.com/a%20b"},
        {"mailto:me@example.com", "mailto:me@example.com"},
        {"file:///tmp/out/", "file:///tmp/out/"},
        {"/tmp/out/", "file:///tmp/out/"},
        {"/tmp/my videos/Brindlecut.html", "file:///tmp/my videos/Brindlecut.html"},
        {"/tmp/a#b?c", "file:///tmp/a%23b%3Fc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(desktopUrlFor(QString::fromUtf8(c.text)), QUrl(QString::fromUtf8(c.expected)));
    }
}

TEST(DesktopUrlForTest, DriveLettersAreNoScheme)
{
    // A one-letter "C:" is read as a drive, not a scheme.
    const QUrl url = desktopUrlFor(QStringLiteral("C:\\Out\\"));
    EXPECT_TRUE(url.isLocalFile());
}

} // namespace
