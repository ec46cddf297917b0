/*
 * Tests how the main window and its Settings window read, keep and save Preferences.ini when used
 * together through ProgramWindows. Each test builds the windows over a temporary program folder
 * holding two empty profiles. It drives controls found by object name, then compares the file's
 * exact bytes, read back by the fixture. Fake dialogs and folder pickers give scripted answers and
 * record what would have been shown. Confirmed preferences are written when the main window
 * closes, while edits left by the Settings close box stay in force and are never written.
 */
#include "app/mainform.h"
#include "app/programwindows.h"
#include "prefs/settingform.h"
#include "profiles/opsettingform.h"
#include "support/fakedialogs.h"
#include "support/fakefiledialogs.h"
#include "support/fakemedia.h"
#include "support/tempprogramdir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Every test starts from a folder with the profiles First and Second and no preferences file. A
// test that needs a file writes it before building its windows, because the windows read it when
// they are constructed.
class MainFormPreferencesTest : public ::testing::Test
{
protected:
    MainFormPreferencesTest()
    {
        // Empty files are enough because only their names reach the profile combo box, in sorted
        // order: First is index 0 and Second is index 1.
        program.writeFile("Profiles/First.apf", "");
        program.writeFile("Profiles/Second.apf", "");
    }

    // Returns "(none)" when the file cannot be opened, so a missing file is not mistaken for an
    // empty one.
    QByteArray file() const
    {
        QFile ini(program.path("Preferences.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray("(none)");
    }

    template <typename Control> static Control* find(const QWidget& window, const char* name)
    {
        return window.findChild<Control*>(name);
    }

    TempProgramDir program;
    // Records each message box the windows would show, with its kind, owner, caption and text,
    // instead of showing it.
    FakeDialogs dialogs;
    // Hands out queued answers to folder requests (a folder, or std::nullopt for Cancel) and
    // records each request's owner, title and starting folder.
    FakeFileDialogs folders;
    FakeMediaFactory media;
};

TEST_F(MainFormPreferencesTest, StartsWithoutAFileAndSavesOnlyWhatWasConfirmedOnClose)
{
    ProgramWindows windows(program.appDir(), {}, media.factory());
    TMainForm& main = windows.mainForm();
    TSettingForm& settings = windows.settingForm();
    EXPECT_EQ(find<QComboBox>(main, "cmbProfile")->currentIndex(), 0);
    EXPECT_EQ(find<QLineEdit>(main, "edtOutputDir")->text(), ""); // the fixed output folder is off

    // The Settings button shows the Settings window modally, so the main window stays disabled
    // until that window goes away.
    QTest::mouseClick(find<QToolButton>(main, "sbtnSettings"), Qt::LeftButton);
    EXPECT_TRUE(settings.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(settings.isEnabled());
    find<QCheckBox>(settings, "chkTurnoff")->setChecked(true);
    settings.close(); // the close box: in force, but not confirmed
    EXPECT_TRUE(main.isEnabled());
    // turnOff() already reports the ticked box although nothing was confirmed, and still no file
    // exists.
    EXPECT_TRUE(settings.turnOff());
    EXPECT_EQ(file(), "(none)");

    find<QComboBox>(main, "cmbProfile")->setCurrentIndex(1);
    // The close writes only what changed, the profile, as both position and name. The unconfirmed
    // Auto Turn Off is absent.
    EXPECT_TRUE(main.close());
    EXPECT_EQ(file(), "[Main]\nProfile=1\nProfile Name=Second\n");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A profile added before the saved one, at start-up or while the program runs, does not move the choice.
TEST_F(MainFormPreferencesTest, TheSavedProfileIsFoundByItsNameAfterTheListChanged)
{
    // The file names Second at position 1. Added sorts before it, so Second now stands at index 2
    // and can only be found by its name.
    program.writeFile("Preferences.ini", "[Main]\nProfile=1\nProfile Name=Second\n");
    program.writeFile("Profiles/Added.apf", "");
    ProgramWindows windows(program.appDir(), {}, media.factory());
    TMainForm& main = windows.mainForm();
    auto* list = find<QComboBox>(main, "cmbProfile");
    EXPECT_EQ(list->currentText(), "Second");
    EXPECT_EQ(list->currentIndex(), 2);

    // Save As lists another one before it and chooses it; Cancel in the Settings goes back to the saved one.
    main.show();
    find<QPushButton>(main, "BitBtn1")->click();
    // Save As takes its path from this answer. Also then sorts between Added and Second, which
    // moves Second to index 3.
    folders.answers = {program.path("Profiles/Also")};
    find<QPushButton>(windows.opSettingForm(), "btnSaveAs")->click();
    EXPECT_EQ(list->currentText(), "Also");
    QTest::mouseClick(find<QToolButton>(main, "sbtnSettings"), Qt::LeftButton);
    // Cancel returns to the saved choice by name, so it lands on index 3 rather than the stored
    // position 1.
    find<QPushButton>(windows.settingForm(), "btnCancel")->click();
    EXPECT_EQ(list->currentText(), "Second");
    EXPECT_EQ(list->currentIndex(), 3);

    // A choice made here is saved with its name.
    list->setCurrentIndex(0);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(file(), "[Main]\nProfile=0\nProfile Name=Added\n");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormPreferencesTest, BrowseChangesOnlyTheMainWindowsField)
{
    ProgramWindows windows(program.appDir(), {}, media.factory());
    TMainForm& main = windows.mainForm();
    auto* field = find<QLineEdit>(main, "edtOutputDir");
    // The second Browse is cancelled and must leave the first answer in the field.
    folders.answers = {QStringLiteral("/videos/out"), std::nullopt};

    find<QPushButton>(main, "bbtnBrowse")->click();
    EXPECT_EQ(field->text(), "/videos/out/");
    find<QPushButton>(main, "bbtnBrowse")->click();
    EXPECT_EQ(field->text(), "/videos/out/");

    ASSERT_EQ(folders.requests.size(), 2u);
    // The request is owned by the main window, and the Settings window's own folder field keeps
    // the program folder.
    EXPECT_EQ(folders.requests[0].owner, &main);
    EXPECT_EQ(folders.requests[0].title, "Select the output directory.");
    EXPECT_EQ(find<QLineEdit>(windows.settingForm(), "edtOutputDir")->text(), program.appDir());
    EXPECT_EQ(file(), "(none)");
}

TEST_F(MainFormPreferencesTest, RefusedSaveOnCloseIsShownAndTheWindowClosesAllTheSame)
{
    const QByteArray saved = "[Main]\nAuto Turn Off=0\nProfile=1\n";
    program.writeFile("Preferences.ini", saved);
    // A read-only file makes the save on close fail.
    ASSERT_TRUE(QFile::setPermissions(program.path("Preferences.ini"), QFile::ReadOwner | QFile::ReadGroup));
    ProgramWindows windows(program.appDir(), {}, media.factory());
    TMainForm& main = windows.mainForm();
    EXPECT_EQ(find<QComboBox>(main, "cmbProfile")->currentIndex(), 1);
    find<QComboBox>(main, "cmbProfile")->setCurrentIndex(0);

    // Closing still succeeds. The failure is reported in a single error box owned by the main
    // window, and the file keeps its old bytes.
    EXPECT_TRUE(main.close());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(dialogs.boxes[0].owner, &main);
    EXPECT_EQ(dialogs.boxes[0].caption, "Brindlecut");
    EXPECT_EQ(dialogs.boxes[0].text, "Unable to write to " + program.path("Preferences.ini") + ".");
    EXPECT_EQ(file(), saved);
}

// Two programs over one folder: each close writes only what its own instance changed.
TEST_F(MainFormPreferencesTest, TwoInstancesKeepEachOthersConfirmedPreferences)
{
    const QByteArray before = "[Main]\nOverwrite=1\nAuto Exit=0\nAuto Turn Off=0\nProfile=0\n";
    // Both close orders run, because the instance that closes last rewrites the file and must not
    // undo the other's keys.
    for (bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst);
        program.writeFile("Preferences.ini", before);
        ProgramWindows first(program.appDir(), {}, media.factory());
        ProgramWindows second(program.appDir(), {}, media.factory());

        // OK confirms the single changed box, so only that key counts as this instance's change.
        const auto confirm = [](ProgramWindows& windows, const char* box, bool checked) {
            QTest::mouseClick(find<QToolButton>(windows.mainForm(), "sbtnSettings"), Qt::LeftButton);
            find<QCheckBox>(windows.settingForm(), box)->setChecked(checked);
            find<QPushButton>(windows.settingForm(), "btnOK")->click();
        };
        confirm(first, "chkOverwrite", false);
        confirm(second, "chkExit", true);
        // Only the second instance moves the profile, so Profile=1 with its name must survive
        // either order.
        find<QComboBox>(second.mainForm(), "cmbProfile")->setCurrentIndex(1);
        // Ticked but left with the close box: in force, never saved.
        QTest::mouseClick(find<QToolButton>(first.mainForm(), "sbtnSettings"), Qt::LeftButton);
        find<QCheckBox>(first.settingForm(), "chkTurnoff")->setChecked(true);
        first.settingForm().close();
        EXPECT_TRUE(first.settingForm().turnOff());

        if (firstClosesFirst) {
            EXPECT_TRUE(first.mainForm().close());
            EXPECT_TRUE(second.mainForm().close());
        } else {
            EXPECT_TRUE(second.mainForm().close());
            EXPECT_TRUE(first.mainForm().close());
        }
        // Both confirmed keys are merged, and Auto Turn Off keeps the file's 0 even though the
        // first instance has it ticked.
        EXPECT_EQ(file(), "[Main]\nOverwrite=0\nAuto Exit=1\nAuto Turn Off=0\nProfile=1\nProfile Name=Second\n");
        EXPECT_TRUE(dialogs.boxes.empty());
    }
}
