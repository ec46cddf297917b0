/*
 * Checks in a table that sourceFolder() returns the text before a path's file name together with
 * its trailing separator, under either path style.
 */
#include "preview/sourcefolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SourceFolderTest, IsTheTextBeforeTheFileNameWithItsSeparator)
{
    const struct
    {
        // The style comes from each case, so Windows and Posix rules both run on any host.
        PathStyle style;
        const char* path;
        const char* folder;
    } cases[] = {
        {PathStyle::Windows, "D:\\Video\\Trip.wmv", "D:\\Video\\"},
        {PathStyle::Windows, "D:\\Trip.wmv", "D:\\"},
        {PathStyle::Windows, "D:Trip.wmv", "D:\\"},
        {PathStyle::Windows, "\\\\server\\share\\Trip.wmv", "\\\\server\\share\\"},
        {PathStyle::Posix, "/home/me/Video/Trip.wmv", "/home/me/Video/"},
        {PathStyle::Posix, "/Trip.wmv", "/"},
        {PathStyle::Posix, "/home/me/odd\\name.avi", "/home/me/"},
        {PathStyle::Posix, "Trip.wmv", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A drive-relative name such as "D:Trip.wmv" still gains a separator, a Posix backslash is
        // an ordinary character, and a bare name gives an empty folder.
        EXPECT_EQ(sourceFolder(QString::fromLatin1(c.path), c.style), QString::fromLatin1(c.folder));
    }
}

} // namespace
