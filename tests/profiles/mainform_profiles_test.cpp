#include "app/mainform.h"
#include "app/programwindows.h"
#include "profiles/opsettingform.h"
#include "profiles/sizeform.h"
#include "qtprinters.h"
#include "sampleprofiles.h"
#include "support/fakedialogs.h"
#include "support/fakefiledialogs.h"
#include "support/fakemedia.h"
#include "support/tempprogramdir.h"
#include "widgets/valuelisteditor.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The program's windows over a program folder with three profiles: "A" (the worked example, ".avi"),
// "B" (".mkv") and "C", which cannot be loaded to the end.
class MainFormProfilesTest : public testing::Test
{
protected:
    MainFormProfilesTest()
    {
        program.writeFile("Profiles/A.apf", kWorkedExample);
        program.writeFile("Profiles/B.apf",
                          "[Main]\nType=mkv\nPara=1\n0=Rate\n[Rate]\nSort=2\nList=0\nCaption=44100\n");
        program.writeFile("Profiles/C.apf", "[Main]\nType=wmv\nPara=1\n0=Bad\n[Bad]\nSort=1\nCaption=x,\nIndex=3\n");
        windows = std::make_unique<ProgramWindows>(program.appDir(), QStringList(), media.factory());
    }

    TMainForm& main() const { return windows->mainForm(); }
    TopSettingForm& editor() const { return windows->opSettingForm(); }
    QComboBox* mainList() const { return main().findChild<QComboBox*>("cmbProfile"); }
    QComboBox* editorList() const { return editor().findChild<QComboBox*>("cmbProfile"); }

    // The user picks a profile in a list.
    static void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }

    QString shown(ProfileGrid grid, const char* row) const { return editor().model().shownText(grid, row); }
    QPushButton* editorButton(const char* name) const { return editor().findChild<QPushButton*>(name); }
    static QStringList items(const QComboBox* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names.append(list->itemText(i));
        return names;
    }
    // Chooses the profile in the main window and opens it in the editor with "Detail".
    void edit(int index) const
    {
        choose(mainList(), index);
        main().findChild<QPushButton*>("BitBtn1")->click();
    }

    TempProgramDir program;
    FakeDialogs dialogs;
    FakeMediaFactory media;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(MainFormProfilesTest, TheEditorCopiesTheListAndTheFirstShowingLoadsTheChosenProfile)
{
    EXPECT_EQ(editorList()->count(), 3);
    EXPECT_EQ(editorList()->itemText(2), "C");
    EXPECT_EQ(editorList()->currentIndex(), -1);
    EXPECT_EQ(editor().OutputExt(), "");
    EXPECT_EQ(main().profileEditor(), &editor());

    // A selection made by code, as the Settings window restores the saved choice, loads that profile too, so
    // the editor never keeps another profile's choices for the one the main window shows.
    mainList()->setCurrentIndex(1);
    EXPECT_EQ(editor().OutputExt(), ".mkv");
    main().show();
    EXPECT_EQ(editor().OutputExt(), ".mkv");
    EXPECT_EQ(shown(ProfileGrid::Audio, "Rate"), "44100");
    EXPECT_EQ(editorList()->currentIndex(), -1);

    // Only the first showing loads.
    editor().model().chooseShownText(ProfileGrid::Audio, "Rate", "48000");
    main().hide();
    main().show();
    EXPECT_EQ(shown(ProfileGrid::Audio, "Rate"), "48000");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormProfilesTest, ChoosingInTheMainWindowLoadsTheEditorButLeavesItsList)
{
    main().show();
    choose(mainList(), 0);
    EXPECT_EQ(editor().OutputExt(), ".avi");
    EXPECT_EQ(shown(ProfileGrid::Video, "Video Codec"), "Codec B");
    EXPECT_EQ(editorList()->currentIndex(), -1);

    choose(mainList(), 2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(dialogs.boxes[0].owner, &main());
    EXPECT_EQ(dialogs.boxes[0].text, "List index out of bounds (3)");
    EXPECT_EQ(editor().OutputExt(), ".wmv");
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(MainFormProfilesTest, DetailBringsTheEditorToTheMainWindowsProfileAndKeepsUnsavedEdits)
{
    mainList()->setCurrentIndex(0);
    main().show();
    auto* detail = main().findChild<QPushButton*>("BitBtn1");

    detail->click();
    EXPECT_TRUE(editor().isVisible());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(editorList()->currentIndex(), 0);
    ASSERT_TRUE(editor().model().chooseShownText(ProfileGrid::Audio, "Audio Bitrate", "96"));

    // Closed with the close box and opened again: the edit is still there.
    editor().close();
    detail->click();
    EXPECT_EQ(shown(ProfileGrid::Audio, "Audio Bitrate"), "96");

    // Another profile chosen in the editor leaves the main window's choice alone; Detail brings it back.
    choose(editorList(), 1);
    EXPECT_EQ(editor().OutputExt(), ".mkv");
    EXPECT_EQ(mainList()->currentIndex(), 0);
    editor().close();
    detail->click();
    EXPECT_EQ(editorList()->currentIndex(), 0);
    EXPECT_EQ(editor().OutputExt(), ".avi");
    EXPECT_EQ(shown(ProfileGrid::Audio, "Audio Bitrate"), "128");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormProfilesTest, TheSizeDialogDisablesTheMainWindowButNotTheEditor)
{
    mainList()->setCurrentIndex(0);
    main().show();
    main().findChild<QPushButton*>("BitBtn1")->click();
    auto* video = editor().findChild<ValueListEditor*>("vleVideo");
    const QModelIndex size = video->rows()->index(1, 1);
    video->setCurrentIndex(size);
    auto* combo = qobject_cast<QComboBox*>(video->indexWidget(size));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2);
    Q_EMIT combo->activated(2);

    EXPECT_TRUE(windows->sizeForm().isVisible());
    EXPECT_FALSE(main().isEnabled());
    EXPECT_TRUE(editor().isEnabled());
    windows->sizeForm().close();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(shown(ProfileGrid::Video, "Video Size"), "Original Size");
}

TEST_F(MainFormProfilesTest, ACopySavedWithSaveAsIsListedAndChosenInBothWindowsAtOnce)
{
    main().show();
    edit(0);
    ASSERT_TRUE(editor().model().chooseShownText(ProfileGrid::Video, "Video Size", "640x480"));
    FakeFileDialogs files;
    files.answers = {program.path("Profiles/AA")};
    editorButton("btnSaveAs")->click();

    const QStringList expected = {"A", "AA", "B", "C"};
    EXPECT_EQ(items(mainList()), expected);
    EXPECT_EQ(items(editorList()), expected);
    EXPECT_EQ(mainList()->currentText(), "AA");
    EXPECT_EQ(editorList()->currentText(), "AA");
    // Nothing was loaded again: the custom size is still in force, now for the copy the next job uses.
    EXPECT_EQ(shown(ProfileGrid::Video, "Video Size"), "640x480");
    EXPECT_EQ(editor().model().loadedPath(), program.path("Profiles/AA.apf"));
    EXPECT_EQ(editor().OutputExt(), ".avi");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormProfilesTest, DeletingInTheEditorUpdatesBothListsWithANeighbourChosen)
{
    program.writeFile("Profiles/C.apf", "[Main]\nType=wmv\n");
    main().show();
    edit(1);
    dialogs.answers = {false};
    editorButton("btnDelete")->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Ask);
    EXPECT_EQ(dialogs.boxes[0].text, "Delete the profile \"B\"?");
    EXPECT_TRUE(QFile::exists(program.path("Profiles/B.apf")));
    EXPECT_EQ(items(mainList()), QStringList({"A", "B", "C"}));
    EXPECT_EQ(mainList()->currentText(), "B");

    // Yes: both lists lose it, and the main window's choice goes with the editor's to the profile after it.
    dialogs.answers = {true};
    editorButton("btnDelete")->click();
    EXPECT_FALSE(QFile::exists(program.path("Profiles/B.apf")));
    EXPECT_EQ(items(mainList()), QStringList({"A", "C"}));
    EXPECT_EQ(items(editorList()), QStringList({"A", "C"}));
    EXPECT_EQ(mainList()->currentText(), "C");
    EXPECT_EQ(editorList()->currentText(), "C");
    EXPECT_EQ(editor().OutputExt(), ".wmv");

    // A profile the main window does not show: its own choice stays.
    choose(mainList(), 0);
    choose(editorList(), 1);
    dialogs.answers = {true};
    editorButton("btnDelete")->click();
    EXPECT_EQ(items(mainList()), QStringList({"A"}));
    EXPECT_EQ(mainList()->currentText(), "A");
    EXPECT_EQ(editorList()->currentText(), "A");
    EXPECT_EQ(editor().OutputExt(), ".avi");
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

} // namespace
