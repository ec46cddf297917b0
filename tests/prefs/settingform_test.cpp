/*
 * Tests the Settings window on its own, created with a plain QWidget as its parent that owns the
 * three main-window controls it drives: the profile list, the output folder field and the preview
 * box. create() builds a fresh PreferenceStore and window over the temporary Preferences.ini, so
 * each test writes the file first and the window reads it when constructed. The tests cover the
 * window's layout, the factory values, choosing the saved profile, and each way of leaving: OK
 * writes the changed keys, Cancel restores what was read, the close box keeps edits in force
 * unsaved, and Load Default reads the Default section. Fake dialogs record error boxes and folder
 * requests, and file() reads the bytes back for exact comparison.
 */
#include "app/skin.h"
#include "platform/paths.h"
#include "prefs/preferences.h"
#include "prefs/settingform.h"
#include "support/fakedialogs.h"
#include "support/fakefiledialogs.h"
#include "support/tempprogramdir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// These are the six boxes that the Cancel test toggles. The Load Default cases list their expected
// states in this same order and index them by position.
const char* const kCheckBoxes[] = {"chkPreview", "chkOverwrite", "chkoutputdir", "chkOpenDir", "chkExit", "chkTurnoff"};

// Differs from the factory values in Aptotic, Output Dir, Auto Open Dir and Auto Exit. It lacks
// Fast Seek, Precise Times and Profile Name, so a save that adds them shows where new keys go.
const QByteArray kSaved = "[Main]\nPreview=1\nOverwrite=0\nAptotic=1\nOutput Dir=/saved\nAuto Open Dir=0\n"
                          "Auto Exit=1\nAuto Turn Off=0\nProfile=2\n";

} // namespace

// The Settings window over a stand-in for the main window with the three controls it drives.
class SettingFormTest : public ::testing::Test
{
protected:
    SettingFormTest()
    {
        context.AppDir = program.appDir();
        profiles->addItems({"A", "B", "C"});
        // The list starts with no selection, so any selection seen after create() comes from the
        // window choosing the saved profile.
        profiles->setCurrentIndex(-1);
    }

    std::unique_ptr<TSettingForm> create()
    {
        // Reassigning store destroys the previous one, so the loops keep each window inside a
        // single iteration and it is gone before the next create().
        store = std::make_unique<PreferenceStore>(context.preferencesPath(), context.AppDir);
        return std::make_unique<TSettingForm>(context, *store, &mainWindow,
                                              MainWindowControls{profiles, outputDir, preview});
    }

    QByteArray file() const
    {
        // "(none)" marks a file that could not be opened, which differs from an empty file.
        QFile ini(program.path("Preferences.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray("(none)");
    }

    static QCheckBox* box(const TSettingForm& form, const char* name) { return form.findChild<QCheckBox*>(name); }
    static QLineEdit* edit(const TSettingForm& form) { return form.findChild<QLineEdit*>("edtOutputDir"); }
    static void click(const TSettingForm& form, const char* button)
    {
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    TempProgramDir program;
    FakeDialogs dialogs;
    FakeFileDialogs folders;
    AppContext context;
    std::unique_ptr<PreferenceStore> store;
    QWidget mainWindow;
    // The three controls are children of mainWindow and are deleted with it.
    QComboBox* profiles = new QComboBox(&mainWindow);
    QLineEdit* outputDir = new QLineEdit(&mainWindow);
    QCheckBox* preview = new QCheckBox(&mainWindow);
};

TEST_F(SettingFormTest, LaysOutTheWindowWithItsTextsAndTabOrder)
{
    const auto form = create();
    EXPECT_EQ(form->objectName(), "SettingForm");
    EXPECT_EQ(form->windowTitle(), "Settings");
    // Equal minimum and maximum sizes keep the window at this fixed size.
    EXPECT_EQ(form->size(), QSize(351, 332));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());

    const struct
    {
        const char* name;
        QPoint position;
        int width;
        const char* text;
    } controls[] = {
        {"chkPreview", {64, 8}, 193, "Preview the video when it is splitted."},
        {"chkOverwrite", {24, 32}, 165, "Overwrite existent output files."},
        {"chkoutputdir", {24, 72}, 169, "Use the aptotic output directory."},
        {"edtOutputDir", {47, 101}, 202, nullptr},
        {"bbtnBrowse", {253, 98}, 65, "Browse"},
        {"chkOpenDir", {24, 158}, 276, "Open the output directory when the task is completed. "},
        {"chkExit", {24, 190}, 238, "Exit the program when the task is completed."},
        {"chkTurnoff", {24, 222}, 262, "Turn off the computer when the task is completed."},
        {"chkFastSeek", {24, 254}, 200, "Seek directly to each piece (faster)."},
        {"chkPreciseTimes", {24, 8}, 230, "Mark and show times to the millisecond."},
        {"btnDefault", {16, 291}, 89, "&Load Default"},
        {"btnOK", {176, 291}, 75, "&OK"},
        {"btnCancel", {260, 291}, 75, "&Cancel"},
    };
    for (const auto& control : controls) {
        const auto* widget = form->findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->pos(), control.position) << control.name;
        // Wider where the platform's font needs it: the captions must not be cut.
        EXPECT_GE(widget->width(), control.width) << control.name;
        // No control may reach past the window's right edge, even when widened for its font.
        EXPECT_LE(widget->geometry().right(), form->width() - 1) << control.name;
        EXPECT_TRUE(widget->isEnabled()) << control.name;
        // chkPreview is the only hidden control.
        EXPECT_EQ(widget->isHidden(), control.name == std::string("chkPreview")) << control.name;
        // Only buttons are checked for captions, so the null text given for the line edit is never
        // compared.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), control.text) << control.name;
        }
    }
    EXPECT_FALSE(form->findChild<QPushButton*>("bbtnBrowse")->icon().isNull());

    QStringList tabOrder;
    // Walking the focus chain from the window back to itself gives the tab order. chkExit comes
    // before chkOpenDir although it sits below it, and Browse comes last.
    for (QWidget* w = form->nextInFocusChain(); w != form.get(); w = w->nextInFocusChain())
        tabOrder.append(w->objectName());
    EXPECT_EQ(tabOrder, QStringList({"chkPreview", "chkOverwrite", "chkoutputdir", "edtOutputDir", "chkExit",
                                     "chkOpenDir", "chkTurnoff", "chkFastSeek", "chkPreciseTimes", "btnDefault",
                                     "btnOK", "btnCancel", "bbtnBrowse"}));
}

TEST_F(SettingFormTest, CaptionsFitTheirControlsUnderTheSkin)
{
    // The style sheet, font and style are kept because applySkin changes them for the whole
    // application and later tests must not run under the skin.
    const QString sheet = qApp->styleSheet();
    const QFont font = QApplication::font();
    const QString style = QApplication::style()->name();
    applySkin(*qApp);
    {
        const auto form = create();
        for (const char* name : {"chkOverwrite", "chkoutputdir", "chkOpenDir", "chkExit", "chkTurnoff", "chkFastSeek",
                                 "chkPreciseTimes", "bbtnBrowse", "btnDefault", "btnOK", "btnCancel"}) {
            auto* control = form->findChild<QAbstractButton*>(name);
            // Polishing applies the skin's style sheet first, so sizeHint reflects the skinned
            // font.
            control->ensurePolished();
            EXPECT_LE(control->sizeHint().width(), control->width()) << name;
        }
    }
    qApp->setStyleSheet(sheet);
    QApplication::setFont(font);
    QApplication::setStyle(style);
}

// Without a file the factory values hold: nothing overwrites, exits or turns the computer off by itself.
TEST_F(SettingFormTest, WithoutAFileTheFactoryValuesHoldAndTheFirstSaveWritesMainOnly)
{
    const auto form = create();
    for (const char* name : {"chkPreview", "chkOpenDir", "chkPreciseTimes"})
        EXPECT_TRUE(box(*form, name)->isChecked()) << name;
    for (const char* name : {"chkOverwrite", "chkoutputdir", "chkExit", "chkTurnoff", "chkFastSeek"})
        EXPECT_FALSE(box(*form, name)->isChecked()) << name;
    EXPECT_TRUE(form->openDir());
    EXPECT_FALSE(form->overwrite() || form->autoExit() || form->turnOff() || form->fastSeek());
    EXPECT_EQ(edit(*form)->text(), program.appDir());
    // With no saved profile, the first entry of the list is selected.
    EXPECT_EQ(profiles->currentIndex(), 0);
    EXPECT_EQ(outputDir->text(), ""); // the fixed output folder is off
    EXPECT_EQ(file(), "(none)");      // reading creates nothing

    form->show();
    box(*form, "chkTurnoff")->setChecked(true);
    // Only Auto Turn Off differs from what was read, so it is the only key written. The profile,
    // still index 0 as read, is not written.
    click(*form, "btnOK");
    EXPECT_EQ(file(), "[Main]\nAuto Turn Off=1\n"); // only what changed
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SettingFormTest, ShippedFileHoldsSafeFactoryValuesInBothSections)
{
    // The file shipped with the program is read from the source tree. Its two sections must both
    // leave overwriting, exiting, turning off and the fixed folder unticked.
    QFile shipped(BRINDLECUT_SOURCE_DIR "/data/Preferences.ini");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    program.writeFile("Preferences.ini", shipped.readAll());
    outputDir->setText("untouched");
    // The saved position is an index into the list of the shipped profiles, as the main window lists them.
    profiles->clear();
    // The list is rebuilt from the shipped profile files, with names shown without their
    // extension.
    for (const QString& name : ListFilesWithExtension(BRINDLECUT_SOURCE_DIR "/data/Profiles", ".apf"))
        profiles->addItem(NameWithoutExtension(name));
    const auto form = create();

    for (bool fromDefaults : {false, true}) {
        // Each pass loads one of the two sections into the same window, and both must give
        // identical values.
        form->LoadPreferences(fromDefaults);
        EXPECT_TRUE(box(*form, "chkPreview")->isChecked());
        EXPECT_FALSE(box(*form, "chkOverwrite")->isChecked());
        EXPECT_FALSE(box(*form, "chkoutputdir")->isChecked());
        EXPECT_TRUE(box(*form, "chkOpenDir")->isChecked());
        EXPECT_FALSE(box(*form, "chkExit")->isChecked());
        EXPECT_FALSE(box(*form, "chkTurnoff")->isChecked());
        EXPECT_TRUE(box(*form, "chkFastSeek")->isChecked());
        EXPECT_TRUE(box(*form, "chkPreciseTimes")->isChecked());
        EXPECT_EQ(edit(*form)->text(), program.appDir());
    }
    // The selection comes from the saved profile read when the window was created.
    EXPECT_EQ(profiles->currentText(), "MP4 - H.264 and AAC");
    EXPECT_EQ(outputDir->text(), "untouched"); // no fixed output folder
}

TEST_F(SettingFormTest, SelectsTheSavedProfileByNameElsePositionWithoutRaisingAUserChange)
{
    const struct
    {
        const char* saved;
        int selected;
    } cases[] = {
        // Files of older versions: the position alone.
        {"Profile=2", 2},
        {"Profile=0x1", 1},
        {"Profile=3", -1},
        {"Profile=-1", -1},
        {"Profile=second", 0},
        // The name where the list holds it, wherever it stands now; else the position.
        {"Profile=1\nProfile Name=B", 1},
        {"Profile=0\nProfile Name=C", 2},
        {"Profile=1\nProfile Name=Gone", 1},
        {"Profile=3\nProfile Name=Gone", -1},
        {"Profile Name=B", 1},
        {"Profile=2\nProfile Name=", 2},
    };
    // activated is emitted only for a user's choice, so a count of zero shows that each selection
    // was made by the window.
    const QSignalSpy activated(profiles, &QComboBox::activated);
    // Worked cases: Profile=0x1 reads as 1. Profile=3 is beyond the three entries and leaves
    // nothing selected. Profile=second is no number, reads as absent and selects the first entry.
    // A found name such as C wins over its stored position 0, and an empty name falls back to the
    // position.
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", QByteArray("[Main]\n") + c.saved + "\n");
        // Selecting 1 beforehand shows that the window replaces the selection, even with -1.
        profiles->setCurrentIndex(1);
        const auto form = create();
        EXPECT_EQ(profiles->currentIndex(), c.selected) << c.saved;
    }
    EXPECT_EQ(activated.count(), 0);
}

// A choice is saved as both: the position for older versions and the name. What the saved profile selects
// counts as unchanged, wherever it stands now, so that a save of another instance's choice is not undone.
TEST_F(SettingFormTest, SavesTheChosenProfilesNameBesideItsPosition)
{
    const struct
    {
        const char* saved;
        int chosen;
        const char* written;
    } cases[] = {
        {"Profile=2", 1, "Profile=1\nProfile Name=B"},
        {"Profile=0\nProfile Name=C", 0, "Profile=0\nProfile Name=A"},
        {"Profile=0\nProfile Name=C", 1, "Profile=1\nProfile Name=B"},
        {"Profile=2", 2, "Profile=2"},
        {"Profile=0\nProfile Name=C", 2, "Profile=0\nProfile Name=C"},
        {"Profile=7\nProfile Name=Gone", -1, "Profile=7\nProfile Name=Gone"},
    };
    // Worked cases: with Profile=0 and the name C, choosing index 2 (C) counts as unchanged and
    // writes nothing, although 2 differs from the stored 0. Choosing index 0 writes both 0 and A.
    // With Profile=2 alone, choosing 2 leaves the file without adding a name. With nothing
    // selected, the stale Gone at 7 stays.
    for (const auto& c : cases) {
        program.writeFile("Preferences.ini", QByteArray("[Main]\n") + c.saved + "\n");
        const auto form = create();
        profiles->setCurrentIndex(c.chosen);
        ASSERT_TRUE(form->trySaveConfirmedPreferences(&mainWindow));
        EXPECT_EQ(file(), QByteArray("[Main]\n") + c.written + "\n") << c.saved << " " << c.chosen;
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SettingFormTest, OkSavesAndCopiesTheFolderOnlyWhenItIsFixed)
{
    // OK copies the typed folder into the main window's field only while chkoutputdir is ticked,
    // so both states run.
    for (bool aptotic : {true, false}) {
        program.writeFile("Preferences.ini", kSaved);
        const auto form = create();
        outputDir->setText("main field");
        preview->setChecked(true);
        profiles->setCurrentIndex(1);
        form->show();
        // Showing the window disables its parent until the window is hidden again.
        EXPECT_FALSE(mainWindow.isEnabled());

        box(*form, "chkoutputdir")->setChecked(aptotic);
        box(*form, "chkPreview")->setChecked(false);
        box(*form, "chkExit")->setChecked(true);
        box(*form, "chkTurnoff")->setChecked(true);
        box(*form, "chkFastSeek")->setChecked(true);
        edit(*form)->setText("/typed");
        click(*form, "btnOK");

        EXPECT_EQ(file(),
                  QByteArray("[Main]\nPreview=0\nOverwrite=0\nAptotic=") + (aptotic ? "1" : "0") +
                      "\nOutput Dir=/typed\nAuto Open Dir=0\nAuto Exit=1\nAuto Turn Off=1\nProfile=1\n"
                      "Fast Seek=1\nProfile Name=B\n"); // a key the file lacked goes to the end of its section
        EXPECT_EQ(outputDir->text(), aptotic ? "/typed" : "main field");
        // OK carries the Settings window's unticked preview over to the main window's box.
        EXPECT_FALSE(preview->isChecked());
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
    }
}

TEST_F(SettingFormTest, CancelPutsTheSavedValuesAndProfileBack)
{
    program.writeFile("Preferences.ini", kSaved);
    const auto form = create();
    form->show();
    // Every box is flipped, the folder edited and the profile moved, so Cancel has something to
    // undo in each.
    for (const char* name : kCheckBoxes)
        box(*form, name)->toggle();
    edit(*form)->setText("/edited");
    profiles->setCurrentIndex(0);

    click(*form, "btnCancel");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_FALSE(form->overwrite());
    EXPECT_FALSE(form->openDir());
    EXPECT_TRUE(form->autoExit());
    EXPECT_FALSE(form->turnOff());
    EXPECT_TRUE(box(*form, "chkPreview")->isChecked());
    EXPECT_TRUE(box(*form, "chkoutputdir")->isChecked());
    EXPECT_EQ(edit(*form)->text(), "/saved");
    // Cancel reselects the saved Profile=2 and leaves the file's bytes as they were.
    EXPECT_EQ(profiles->currentIndex(), 2);
    EXPECT_EQ(file(), kSaved);
}

TEST_F(SettingFormTest, CloseBoxKeepsTheEditsInForceAndCopiesNothing)
{
    program.writeFile("Preferences.ini", kSaved);
    const auto form = create();
    outputDir->setText("main field");
    form->show();
    box(*form, "chkOverwrite")->setChecked(true);
    box(*form, "chkPreview")->setChecked(false);
    edit(*form)->setText("/edited");

    // The close box hides the window and enables the main window again, yet overwrite() reports
    // the ticked box. The folder is not copied and nothing is written.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(form->overwrite());
    EXPECT_EQ(outputDir->text(), "main field");
    EXPECT_FALSE(preview->isChecked());
    EXPECT_EQ(file(), kSaved);

    // Shown again, it still holds the edits.
    form->show();
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(edit(*form)->text(), "/edited");
    form->close();
}

TEST_F(SettingFormTest, LoadDefaultReadsTheDefaultsSavesNothingAndReselectsTheSavedProfile)
{
    const struct
    {
        QByteArray defaults;
        bool checked[std::size(kCheckBoxes)];
        const char* folder;
        bool fastSeek;
    } cases[] = {
        // No section: the factory values (preview and opening the folder only), the program folder.
        {"", {true, false, false, true, false, false}, nullptr, false},
        {"[Default]\nPreview=0\nOverwrite=0\nAptotic=0\nOutput Dir=/factory/\nAuto Open Dir=0\nAuto Exit=0\n"
         "Auto Turn Off=0\nFast Seek=1\nProfile=0\n",
         {false, false, false, false, false, false},
         "/factory/",
         true},
    };
    for (const auto& c : cases) {
        // The Default section is appended after kSaved's Main, so Main stays what Cancel returns
        // to.
        program.writeFile("Preferences.ini", kSaved + c.defaults);
        const auto form = create();
        form->show();
        // Moving the profile first shows that Load Default reselects Main's Profile=2, not the
        // Default section's Profile=0.
        profiles->setCurrentIndex(0);

        click(*form, "btnDefault");
        for (std::size_t i = 0; i < std::size(kCheckBoxes); ++i)
            EXPECT_EQ(box(*form, kCheckBoxes[i])->isChecked(), c.checked[i]) << kCheckBoxes[i];
        EXPECT_EQ(form->fastSeek(), c.fastSeek);
        EXPECT_EQ(edit(*form)->text(), c.folder ? QString(c.folder) : program.appDir());
        EXPECT_EQ(profiles->currentIndex(), 2);
        EXPECT_TRUE(form->isVisible());
        // Load Default writes nothing and keeps the window open. Cancel afterwards returns the
        // folder to Main's /saved.
        EXPECT_EQ(file(), kSaved + c.defaults);

        click(*form, "btnCancel");
        EXPECT_EQ(edit(*form)->text(), "/saved");
    }
}

TEST_F(SettingFormTest, RefusedSaveOnOkShowsTheErrorAndKeepsTheWindowOpen)
{
    program.writeFile("Preferences.ini", kSaved);
    // A read-only file makes the save on OK fail.
    ASSERT_TRUE(QFile::setPermissions(program.path("Preferences.ini"), QFile::ReadOwner | QFile::ReadGroup));
    const auto form = create();
    outputDir->setText("main field");
    form->show();
    box(*form, "chkOverwrite")->setChecked(true);
    edit(*form)->setText("/edited");

    // The failure shows one error box owned by the Settings window, which stays open and modal.
    // Nothing is copied to the main window's field and the file is unchanged.
    click(*form, "btnOK");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(dialogs.boxes[0].owner, form.get());
    EXPECT_EQ(dialogs.boxes[0].caption, "Brindlecut");
    EXPECT_EQ(dialogs.boxes[0].text, "Unable to write to " + program.path("Preferences.ini") + ".");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(outputDir->text(), "main field");
    EXPECT_EQ(file(), kSaved);
    form->close();
}

TEST_F(SettingFormTest, BrowseFillsTheFolderWithATrailingSeparatorAndCancelChangesNothing)
{
    const auto form = create();
    form->show();
    // The answers are a folder, the root, and a cancel. A separator is added only where one is
    // missing, so / stays /, and the cancel keeps the previous text.
    folders.answers = {QStringLiteral("/videos/out"), QStringLiteral("/"), std::nullopt};
    const char* const expected[] = {"/videos/out/", "/", "/"};
    for (const char* folder : expected) {
        click(*form, "bbtnBrowse");
        EXPECT_EQ(edit(*form)->text(), folder);
    }
    ASSERT_EQ(folders.requests.size(), 3u);
    EXPECT_EQ(folders.requests[0].owner, form.get());
    EXPECT_EQ(folders.requests[0].title, "Select the output directory.");
    // The request starts from an empty folder although the field holds the program folder.
    EXPECT_EQ(folders.requests[0].initialFolder, "");
    EXPECT_EQ(file(), "(none)");
    form->close();
}
