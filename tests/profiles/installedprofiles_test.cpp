/*
 * Runs the program's windows over an installation that holds both shipped profiles, made
 * read-only, and a user profile folder. The fixture writes every file before it builds
 * ProgramWindows. Each test then drives the windows as a user would: choose() picks in the main
 * list, and edit() also clicks Detail to open the editor. The tests check that a user profile
 * hides a shipped one of the same name, that OK and Save as write only into the user folder, and
 * that only user profiles can be deleted.
 */
#include "app/mainform.h"
#include "app/programwindows.h"
#include "profiles/opsettingform.h"
#include "qtprinters.h"
#include "sampleprofiles.h"
#include "support/fakedialogs.h"
#include "support/fakefiledialogs.h"
#include "support/fakemedia.h"
#include "support/tempinstall.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Gives "<missing>" when the file cannot be opened, so a check against expected content fails
// instead of comparing empty text.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList items(const QComboBox* combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names.append(combo->itemText(i));
    return names;
}

// The program's windows, installed: the shipped profiles "A" (the worked example, ".avi") and "B" (".mkv"),
// read-only as an installation leaves them, and the user's own "B" (".webm") and "Mine" (".ogg").
class InstalledProfilesWindowTest : public testing::Test
{
protected:
    InstalledProfilesWindowTest()
    {
        install.writeFile(kShipped + "A.apf", kWorkedExample);
        install.writeFile(kShipped + "B.apf", "[Main]\nType=mkv\n");
        // Read-only, as an installation leaves them, so the tests run where the shipped files
        // cannot be overwritten.
        for (const char* name : {"A.apf", "B.apf"})
            QFile::setPermissions(shipped(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        install.writeFile(TempInstall::kUserProfiles + "B.apf", "[Main]\nType=webm\n");
        install.writeFile(TempInstall::kUserProfiles + "Mine.apf", "[Main]\nType=ogg\n");
        // Built last, because the first checks expect both lists to be filled as soon as the
        // windows exist.
        windows = std::make_unique<ProgramWindows>(install.binDir(), QStringList(), media.factory());
    }

    TMainForm& main() const { return windows->mainForm(); }
    TopSettingForm& editor() const { return windows->opSettingForm(); }
    QComboBox* mainList() const { return main().findChild<QComboBox*>("cmbProfile"); }
    QPushButton* editorButton(const char* name) const { return editor().findChild<QPushButton*>(name); }
    QString shipped(const QString& file) const { return install.path(kShipped + file); }
    QString user(const QString& file) const { return install.path(TempInstall::kUserProfiles + file); }

    // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
    // emitted by hand.
    void choose(int index) const
    {
        mainList()->setCurrentIndex(index);
        Q_EMIT mainList()->activated(index);
    }
    // Chooses the profile in the main window and opens it in the editor with "Detail".
    void edit(int index) const
    {
        choose(index);
        main().findChild<QPushButton*>("BitBtn1")->click();
    }

    static inline const QString kShipped = TempInstall::kShipped + "Profiles/";
    TempInstall install;
    FakeDialogs dialogs;
    FakeMediaFactory media;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(InstalledProfilesWindowTest, ListsTheUsersProfilesWithTheShippedOnesAndTheUsersWinsANameClash)
{
    // The user's "B" and the shipped "B" show as a single entry.
    EXPECT_EQ(items(mainList()), QStringList({"A", "B", "Mine"}));
    EXPECT_EQ(items(editor().findChild<QComboBox*>("cmbProfile")), items(mainList()));
    const struct
    {
        int index;
        const char* extension;
    } cases[] = {{0, ".avi"}, {1, ".webm"}, {2, ".ogg"}};
    for (const auto& c : cases) {
        choose(c.index);
        EXPECT_EQ(editor().OutputExt(), c.extension) << c.index;
    }
    // No message box was shown along the way.
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(InstalledProfilesWindowTest, OkOnAShippedProfileSavesTheUsersCopyWhichThenStandsInForIt)
{
    edit(0);
    ASSERT_TRUE(editor().model().chooseShownText(ProfileGrid::Video, "Video Codec", "Codec A"));
    editorButton("Button1")->click();
    // OK on a shipped profile leaves its file byte for byte and writes the choice into a user copy
    // of the same name. Value "ca,cb," holds two items, and Index 0 picks the first, "Codec A".
    EXPECT_EQ(readFile(shipped("A.apf")), kWorkedExample);
    EXPECT_TRUE(readFile(user("A.apf")).contains("Value=ca,cb,\r\nIndex=0\r\n"));

    // The copy is what loads from now on, and the next OK writes it in place.
    edit(1);
    edit(0);
    EXPECT_EQ(editor().model().shownText(ProfileGrid::Video, "Video Codec"), "Codec A");
    ASSERT_TRUE(editor().model().chooseShownText(ProfileGrid::Video, "Video Codec", "Codec B"));
    editorButton("Button1")->click();
    EXPECT_TRUE(readFile(user("A.apf")).contains("Value=ca,cb,\r\nIndex=1\r\n"));
    EXPECT_EQ(readFile(shipped("A.apf")), kWorkedExample);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(InstalledProfilesWindowTest, SaveAsOpensInTheUsersFolderAndNeverWritesAmongTheShippedProfiles)
{
    edit(0);
    FakeFileDialogs files;
    // One answer per click: the first names a file among the shipped profiles, the second a file
    // in the user's folder.
    files.answers = {shipped("Copy.apf"), user("Other.apf")};
    editorButton("btnSaveAs")->click();
    editorButton("btnSaveAs")->click();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].initialFolder, install.path(TempInstall::kUserProfiles));
    // The first save lands in the user's folder under the same name, not where the dialog's answer
    // pointed.
    EXPECT_FALSE(QFile::exists(shipped("Copy.apf")));
    EXPECT_TRUE(readFile(user("Copy.apf")).startsWith("[Main]\r\nType=avi\r\n"));
    EXPECT_TRUE(readFile(user("Other.apf")).startsWith("[Main]\r\nType=avi\r\n"));
    // Both are listed at once; the last one saved is chosen.
    EXPECT_EQ(items(mainList()), QStringList({"A", "B", "Copy", "Mine", "Other"}));
    EXPECT_EQ(items(editor().findChild<QComboBox*>("cmbProfile")), items(mainList()));
    EXPECT_EQ(mainList()->currentText(), "Other");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(InstalledProfilesWindowTest, OnlyTheUsersOwnProfilesCanBeDeletedAndAShippedOneComesBack)
{
    // A shipped profile stays, and says why.
    edit(0);
    EXPECT_FALSE(editorButton("btnDelete")->isEnabled());
    EXPECT_FALSE(editorButton("btnDelete")->toolTip().isEmpty());

    // The user's "B" stands in for the shipped one: deleted, the shipped one is listed and chosen in its place.
    edit(1);
    EXPECT_EQ(editor().OutputExt(), ".webm");
    ASSERT_TRUE(editorButton("btnDelete")->isEnabled());
    // Answers the delete question with Yes.
    dialogs.answers = {true};
    editorButton("btnDelete")->click();
    EXPECT_FALSE(QFile::exists(user("B.apf")));
    EXPECT_TRUE(QFile::exists(shipped("B.apf")));
    EXPECT_EQ(items(mainList()), QStringList({"A", "B", "Mine"}));
    EXPECT_EQ(mainList()->currentText(), "B");
    EXPECT_EQ(editor().findChild<QComboBox*>("cmbProfile")->currentText(), "B");
    // The shipped "B" is also loaded in its place.
    EXPECT_EQ(editor().OutputExt(), ".mkv");
    EXPECT_FALSE(editorButton("btnDelete")->isEnabled());
    // The only box shown was the delete question.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

} // namespace
