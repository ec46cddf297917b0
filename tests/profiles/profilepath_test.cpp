/*
 * Checks how profile names map to files for an installed program and for a portable one. In an
 * installed program the shipped profiles sit apart from a user folder that may add to or override
 * them; in a portable one everything stays in the program folder. Each test builds an AppContext
 * with makeAppContext and then asks profileNames, profilePath, profileSavePath and
 * profileCopyPath.
 */
#include "profiles/profilepath.h"
#include "support/tempinstall.h"
#include "support/tempprogramdir.h"

#include <gtest/gtest.h>

namespace {

const QString kShippedProfiles = TempInstall::kShipped + "Profiles/";
const QString kUserProfiles = TempInstall::kUserProfiles;

class InstalledProfilesTest : public testing::Test
{
protected:
    InstalledProfilesTest()
    {
        // Mixed-case names and extensions, to check sorting and extension matching.
        for (const char* name : {"MP4.apf", "avi.apf", "Web.APF"})
            install.writeFile(kShippedProfiles + name, "shipped");
    }

    QString shipped(const QString& file) const { return install.path(kShippedProfiles + file); }
    QString user(const QString& file) const { return install.path(kUserProfiles + file); }

    TempInstall install;
};

TEST_F(InstalledProfilesTest, ListsTheShippedProfilesBeforeTheUserHasAFolder)
{
    const AppContext context = makeAppContext(install.binDir());
    // Names drop the extension, even the upper-case .APF, and sort without regard to case.
    EXPECT_EQ(profileNames(context), QStringList({"avi", "MP4", "Web"}));
    EXPECT_EQ(profilePath(context, "MP4"), shipped("MP4.apf"));
}

TEST_F(InstalledProfilesTest, TheUsersProfilesJoinTheShippedOnesAndWinANameClash)
{
    install.writeFile(kUserProfiles + "Mine.apf", "user");
    install.writeFile(kUserProfiles + "MP4.apf", "user");
    // A file without the .apf extension is not listed.
    install.writeFile(kUserProfiles + "notes.txt", "");
    const AppContext context = makeAppContext(install.binDir());
    EXPECT_EQ(profileNames(context), QStringList({"avi", "Mine", "MP4", "Web"}));

    const struct
    {
        const char* name;
        QString file;      // what the job and the editor read
        // A user file wins a clash. A shipped-only profile is read from the shipped folder but
        // saved into the user folder under its own file name. An unknown name points into the user
        // folder.
        QString savedFile; // what the editor's OK writes
    } cases[] = {
        {"MP4", user("MP4.apf"), user("MP4.apf")},    {"Mine", user("Mine.apf"), user("Mine.apf")},
        {"avi", shipped("avi.apf"), user("avi.apf")}, {"Web", shipped("Web.APF"), user("Web.APF")},
        {"Gone", user("Gone.apf"), user("Gone.apf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(profilePath(context, c.name), c.file);
        EXPECT_EQ(profileSavePath(context, c.name), c.savedFile);
    }
}

TEST_F(InstalledProfilesTest, ACopyChosenAmongTheShippedProfilesGoesToTheUsersFolder)
{
    install.makeFolder(kUserProfiles);
    const AppContext context = makeAppContext(install.binDir());
    // A copy aimed at the shipped folder goes to the user folder instead; any other path is kept
    // as given.
    EXPECT_EQ(profileCopyPath(context, shipped("Copy.apf")), user("Copy.apf"));
    EXPECT_EQ(profileCopyPath(context, user("Copy.apf")), user("Copy.apf"));
    EXPECT_EQ(profileCopyPath(context, install.path("elsewhere/Copy.apf")), install.path("elsewhere/Copy.apf"));
}

TEST(PortableProfilesTest, EverythingStaysInTheProgramFolder)
{
    TempProgramDir program;
    program.writeFile("Profiles/b.apf", "");
    program.writeFile("Profiles/A.APF", "");
    const AppContext context = makeAppContext(program.appDir());
    EXPECT_EQ(profileNames(context), QStringList({"A", "b"}));
    EXPECT_EQ(profilePath(context, "b"), program.appDir() + "Profiles/b.apf");
    // An unknown name still gets a path inside the program's Profiles folder.
    EXPECT_EQ(profilePath(context, "Gone"), program.appDir() + "Profiles/Gone.apf");
    EXPECT_EQ(profileSavePath(context, "b"), program.appDir() + "Profiles/b.apf");
    EXPECT_EQ(profileCopyPath(context, program.appDir() + "Profiles/c.apf"), program.appDir() + "Profiles/c.apf");
}

} // namespace
