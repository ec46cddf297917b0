/*
 * Tests TopSettingForm, the profile editor, on its own. It runs over a program folder holding two
 * profiles, with a plain widget as the main window and a list of three names whose third, "Gone",
 * has no file. The fixture builds the form last, after the files and AppContext are set. Tests
 * pick profiles through choose(), which emits activated as a user's pick would. They then check
 * the layout, loading into the three grids, section folding, OK, Cancel, Save as, Delete and error
 * reporting, while FakeDialogs and FakeFileDialogs record each box or file request and hand back
 * queued answers.
 */
#include "profiles/opsettingform.h"
#include "qtprinters.h"
#include "sampleprofiles.h"
#include "support/fakedialogs.h"
#include "support/fakefiledialogs.h"
#include "support/tempprogramdir.h"
#include "widgets/valuelisteditor.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Returns "<missing>" for a file that cannot be opened, so content checks fail instead of matching
// empty text.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class OpSettingFormTest : public testing::Test
{
protected:
    OpSettingFormTest()
    {
        program.writeFile("Profiles/Example.apf", kWorkedExample);
        // One video parameter whose caption list holds the single item "x".
        program.writeFile("Profiles/Silent.apf", "[Main]\nType=mkv\nPara=1\n0=Codec\n[Codec]\nSort=1\nCaption=x,\n");
        context.AppDir = program.appDir();
        // The third name has no file behind it, for the cases that must load or delete nothing.
        form = std::make_unique<TopSettingForm>(context, &mainWindow, QStringList({"Example", "Silent", "Gone"}));
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void; a missing widget is reported by its name.
    template <typename T> T* child(const char* name) const
    {
        auto* widget = form->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    ValueListEditor* grid(const char* name) const { return child<ValueListEditor>(name); }

    // The user picks a profile from the editor's list.
    void choose(int index)
    {
        auto* combo = child<QComboBox>("cmbProfile");
        // setCurrentIndex does not emit activated, so the signal a user's pick sends is emitted by
        // hand.
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    QString path(const char* name) const { return program.path(QStringLiteral("Profiles/%1.apf").arg(name)); }

    TempProgramDir program;
    FakeDialogs dialogs;
    AppContext context;
    // Passed to the form as its main window; the layout test checks that it does not become the
    // form's parent.
    QWidget mainWindow;
    std::unique_ptr<TopSettingForm> form;
};

TEST_F(OpSettingFormTest, LaysOutTheWindowWithTheMainWindowsProfileList)
{
    EXPECT_EQ(form->objectName(), "opSettingForm");
    EXPECT_EQ(form->windowTitle(), "Profile");
    // A fixed size: the minimum and maximum are both 391 by 472.
    EXPECT_EQ(form->size(), QSize(391, 472));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // Its own window: the size dialog disables the main window and must leave this one usable.
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(mainWindow.isAncestorOf(form.get()));

    const struct
    {
        const char* name;
        QRect geometry;
        const char* text;
    } controls[] = {
        {"btnSaveAs", {298, 4, 75, 25}, "&Save as..."},
        {"btnDelete", {8, 432, 75, 25}, "&Delete"},
        {"Button1", {216, 432, 75, 25}, "&OK"},
        {"Button2", {304, 432, 75, 25}, "&Cancel"},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(child<QPushButton>(c.name)->geometry(), c.geometry) << c.name;
        EXPECT_EQ(child<QPushButton>(c.name)->text(), c.text) << c.name;
    }
    auto* combo = child<QComboBox>("cmbProfile");
    EXPECT_EQ(combo->pos(), QPoint(8, 7));
    EXPECT_EQ(combo->width(), 283);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), "Silent");
    // Nothing is chosen until the user picks, so no profile is loaded yet.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(child<QScrollArea>("ScrollBox1")->geometry(), QRect(8, 36, 366, 373));

    // The sections stack from the top: header, grid, header, grid, header, grid.
    form->show();
    // Top of the next header. Each section adds its 18-pixel header and its grid's height, so the
    // second header sits at 18 plus the video grid's height.
    int y = 0;
    const char* sections[][4] = {{"panVideo", "      Video", "btnVideo", "vleVideo"},
                                 {"panAudio", "      Audio", "btnAudio", "vleAudio"},
                                 {"panAdvanced", "      Advanced", "btnAdvanced", "vleAdvanced"}};
    for (const auto& section : sections) {
        auto* header = child<QLabel>(section[0]);
        EXPECT_EQ(header->text(), section[1]);
        EXPECT_TRUE(header->font().bold());
        EXPECT_EQ(header->geometry(), QRect(0, y, 362, 18)) << section[0];
        auto* button = child<QPushButton>(section[2]);
        EXPECT_EQ(button->parentWidget(), header);
        EXPECT_EQ(button->geometry(), QRect(5, 3, 12, 12));
        EXPECT_EQ(button->text(), "-");
        ValueListEditor* editor = grid(section[3]);
        // Each grid is 18 pixels per row it holds and sits right under its header.
        EXPECT_EQ(editor->geometry(), QRect(0, y + 18, 362, 18 * editor->rows()->count())) << section[3];
        EXPECT_EQ(editor->columnWidth(0), 160);
        y += 18 + editor->height();
    }
    // Before any load, the grids hold rows of their own, such as these names.
    EXPECT_EQ(grid("vleVideo")->rows()->name(5), "Disable Video");
    EXPECT_EQ(grid("vleAdvanced")->rows()->name(1), "Deinterlace");
}

TEST_F(OpSettingFormTest, ChoosingAProfileLoadsItAndFitsTheGrids)
{
    choose(0);
    EXPECT_EQ(form->OutputExt(), ".avi");
    EXPECT_EQ(grid("vleVideo")->rows()->value(0), "Codec B");
    // Heights fit the loaded rows at 18 pixels each, so two video rows give 36.
    EXPECT_EQ(grid("vleVideo")->height(), 2 * 18);
    EXPECT_EQ(grid("vleAudio")->height(), 18);
    EXPECT_EQ(grid("vleAdvanced")->height(), 18);

    choose(1);
    EXPECT_EQ(form->OutputExt(), ".mkv");
    EXPECT_EQ(grid("vleVideo")->height(), 18);
    // Silent has no audio parameter, yet the empty grid is still one row, 18 pixels, high.
    EXPECT_EQ(grid("vleAudio")->rows()->count(), 0);
    EXPECT_EQ(grid("vleAudio")->height(), 18);

    // A name without a file loads nothing.
    choose(2);
    // "Gone" has no file, so Silent stays loaded, with its "x" row.
    EXPECT_EQ(form->OutputExt(), ".mkv");
    EXPECT_EQ(grid("vleVideo")->rows()->value(0), "x");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OpSettingFormTest, SectionButtonsCloseAndOpenTheirGrids)
{
    choose(0);
    auto* button = child<QPushButton>("btnVideo");
    ValueListEditor* video = grid("vleVideo");
    // Folding shrinks the grid to 1 pixel and shows "+". Unfolding refits it at 18 per row plus 1,
    // which is 37 for two rows.
    button->click();
    EXPECT_EQ(button->text(), "+");
    EXPECT_EQ(video->height(), 1);
    button->click();
    EXPECT_EQ(button->text(), "-");
    EXPECT_EQ(video->height(), 2 * 18 + 1);

    // An empty grid counts one row; a load fits the heights and leaves the captions alone.
    auto* audioButton = child<QPushButton>("btnAudio");
    audioButton->click();
    audioButton->click();
    // Folded and unfolded again, the one-row audio grid is 19 pixels high.
    EXPECT_EQ(grid("vleAudio")->height(), 18 + 1);
    button->click();
    // A load refits the folded video grid to 36 but leaves its button on "+".
    choose(0);
    EXPECT_EQ(video->height(), 2 * 18);
    EXPECT_EQ(button->text(), "+");
}

TEST_F(OpSettingFormTest, OkStoresACustomSizeAsOriginalSizeAndKeepsItShown)
{
    choose(0);
    form->show();
    ASSERT_TRUE(form->model().chooseShownText(ProfileGrid::Video, "Video Codec", "Codec A"));
    // A size that is not among the row's stored values, so OK has to store something else for it.
    ASSERT_TRUE(form->model().chooseShownText(ProfileGrid::Video, "Video Size", "640x480"));
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->model().shownText(ProfileGrid::Video, "Video Size"), "640x480");
    const QByteArray saved = readFile(path("Example"));
    // The codec row keeps its Value list "ca,cb," and stores Index 0, the place of "Codec A".
    EXPECT_TRUE(saved.contains("Value=ca,cb,\r\nIndex=0\r\n"));
    // The custom size is stored as Index 0 of ",320x240,,", whose first of three items is empty,
    // while the grid goes on showing 640x480.
    EXPECT_TRUE(saved.contains("Value=,320x240,,\r\nIndex=0\r\n"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OpSettingFormTest, ARefusedWriteShowsItsErrorAndOkKeepsTheWindowOpen)
{
    choose(0);
    form->show();
    form->model().chooseShownText(ProfileGrid::Video, "Video Codec", "Codec A");
    // A read-only file makes the write on OK fail.
    QFile::setPermissions(path("Example"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    child<QPushButton>("Button1")->click();
    // A failed write keeps the window open and shows one error box, owned by the form and naming
    // the path; the file is left untouched.
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(dialogs.boxes[0].owner, form.get());
    EXPECT_EQ(dialogs.boxes[0].text, "Unable to write to " + path("Example"));
    EXPECT_EQ(readFile(path("Example")), kWorkedExample);
}

TEST_F(OpSettingFormTest, CancelDropsUnsavedChangesAndTheCloseBoxKeepsThem)
{
    choose(0);
    form->show();
    form->model().chooseShownText(ProfileGrid::Audio, "Audio Bitrate", "96");
    // Closing with the close box keeps the edit in the grid.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->model().shownText(ProfileGrid::Audio, "Audio Bitrate"), "96");

    form->show();
    // Cancel brings back the value saved in the file, 128, and writes nothing.
    child<QPushButton>("Button2")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->model().shownText(ProfileGrid::Audio, "Audio Bitrate"), "128");
    EXPECT_EQ(readFile(path("Example")), kWorkedExample);
}

TEST_F(OpSettingFormTest, SaveAsWritesTheChoicesIntoACopy)
{
    choose(0);
    form->model().chooseShownText(ProfileGrid::Video, "Video Codec", "Codec A");
    form->model().chooseShownText(ProfileGrid::Video, "Video Size", "640x480");

    FakeFileDialogs files;
    // The first answer, nullopt, is a cancelled dialog and writes nothing; the second names a file
    // without an extension.
    files.answers = {std::nullopt, program.path("Profiles/Mine")};
    child<QPushButton>("btnSaveAs")->click();
    EXPECT_FALSE(QFile::exists(path("Mine")));

    // An existing file with that name is replaced.
    program.writeFile("Profiles/Mine.apf", "to be replaced");
    child<QPushButton>("btnSaveAs")->click();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].kind, FakeFileDialogs::Kind::Save);
    // The request carries ".apf" as its default extension, and the answer "Mine" is written as
    // Mine.apf.
    EXPECT_EQ(files.requests[1].defaultExtension, ".apf");
    // The dialog opens in the folder of the user's profiles, not wherever the platform would.
    EXPECT_EQ(files.requests[0].initialFolder, program.path("Profiles/"));
    EXPECT_EQ(files.requests[1].initialFolder, program.path("Profiles/"));
    const QByteArray copy = readFile(path("Mine"));
    EXPECT_TRUE(copy.startsWith("[Main]\r\nType=avi\r\n"));
    EXPECT_TRUE(copy.contains("Value=ca,cb,\r\nIndex=0\r\n"));
    EXPECT_TRUE(copy.contains("Value=,320x240,,\r\nIndex=0\r\n"));
    // The source keeps its file; the grids keep the custom size, now for the copy.
    EXPECT_EQ(readFile(path("Example")), kWorkedExample);
    EXPECT_EQ(form->model().shownText(ProfileGrid::Video, "Video Size"), "640x480");
    EXPECT_EQ(form->model().loadedPath(), path("Mine"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OpSettingFormTest, ACopySavedAmongTheProfilesIsListedAndChosenAtOnce)
{
    choose(0);
    // Records each profileSavedAs emission with its arguments.
    QSignalSpy saved(form.get(), &TopSettingForm::profileSavedAs);
    FakeFileDialogs files;
    // An absolute path outside the Profiles folder; the folder is created before the save needs
    // it.
    const QString outside = QDir(program.path("elsewhere")).absolutePath();
    program.makeFolder("elsewhere");
    files.answers = {outside + "/Kept", program.path("Profiles/Mine")};
    auto* list = child<QComboBox>("cmbProfile");

    // Outside the profile folder: written, not listed.
    child<QPushButton>("btnSaveAs")->click();
    EXPECT_TRUE(QFile::exists(outside + "/Kept.apf"));
    // Outside the folder, no signal is sent and the source stays the loaded profile.
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentText(), "Example");
    EXPECT_EQ(form->model().loadedPath(), path("Example"));

    // Among the profiles: the list is read afresh from the folder, in its order, with the copy chosen.
    child<QPushButton>("btnSaveAs")->click();
    // The list is read from the folder, so "Gone", which has no file, drops out, and "Mine" takes
    // its place in the folder's order.
    const QStringList expected = {"Example", "Mine", "Silent"};
    ASSERT_EQ(list->count(), expected.size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->itemText(i), expected[i]);
    EXPECT_EQ(list->currentText(), "Mine");
    ASSERT_EQ(saved.count(), 1);
    // The signal carries the new profile's name without the folder or the extension.
    EXPECT_EQ(saved[0][0].toString(), "Mine");
    // Delete is enabled because the chosen copy now has a file.
    EXPECT_TRUE(child<QPushButton>("btnDelete")->isEnabled());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OpSettingFormTest, DeleteAsksAndOnYesRemovesTheProfileAndLoadsItsNeighbour)
{
    program.writeFile("Profiles/Third.apf", "[Main]\nType=ogg\n");
    auto* list = child<QComboBox>("cmbProfile");
    auto* remove = child<QPushButton>("btnDelete");
    QSignalSpy deleted(form.get(), &TopSettingForm::profileDeleted);
    // Nothing chosen, or a name without a file: nothing to delete.
    EXPECT_FALSE(remove->isEnabled());
    // "Gone" has no file, so Delete stays off.
    choose(2);
    EXPECT_FALSE(remove->isEnabled());

    choose(0);
    EXPECT_TRUE(remove->isEnabled());
    // Answers are used one per question, in order: No for this click, Yes for the next.
    dialogs.answers = {false, true};
    remove->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Ask);
    EXPECT_EQ(dialogs.boxes[0].owner, form.get());
    EXPECT_EQ(dialogs.boxes[0].caption, "Delete Profile");
    EXPECT_EQ(dialogs.boxes[0].text, "Delete the profile \"Example\"?");
    // No: nothing changes.
    EXPECT_TRUE(QFile::exists(path("Example")));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(deleted.count(), 0);

    // Yes: the file goes, the list is read afresh and the profile that took its place is chosen and loaded.
    remove->click();
    EXPECT_FALSE(QFile::exists(path("Example")));
    // Two files remain, so "Gone" drops out too. Silent now sits at index 0, where Example was,
    // and its ".mkv" is loaded.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "Silent");
    EXPECT_EQ(list->itemText(1), "Third");
    EXPECT_EQ(list->currentText(), "Silent");
    EXPECT_EQ(form->OutputExt(), ".mkv");
    EXPECT_EQ(deleted.count(), 1);

    // The last one: its neighbour is the one before it.
    choose(1);
    dialogs.answers = {true};
    remove->click();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), "Silent");
    EXPECT_EQ(form->OutputExt(), ".mkv");
    // Three questions in all: the No and two Yes answers.
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

TEST_F(OpSettingFormTest, AMalformedProfileShowsItsErrorWithTheRowsBeforeIt)
{
    // Row B's caption "Low,High" splits into one item, "Low", because "High" is not closed by a
    // comma. Index 1 is therefore out of range, and loading stops there with this error.
    program.writeFile("Profiles/Silent.apf", "[Main]\nType=ogg\nPara=2\n0=A\n1=B\n[A]\nSort=2\nList=0\nCaption=kept\n"
                                             "[B]\nSort=2\nCaption=Low,High\nIndex=1\n");
    // Example is loaded first, so its grid heights are in place when Silent fails.
    choose(0);
    choose(1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    EXPECT_EQ(dialogs.boxes[0].owner, form.get());
    EXPECT_EQ(dialogs.boxes[0].text, "List index out of bounds (1)");
    // The output type still changes to ".ogg".
    EXPECT_EQ(form->OutputExt(), ".ogg");
    // Row A, read before the error, keeps "kept"; row B is there too, with an empty value.
    EXPECT_EQ(grid("vleAudio")->rows()->count(), 2);
    EXPECT_EQ(grid("vleAudio")->rows()->value(0), "kept");
    EXPECT_EQ(grid("vleAudio")->rows()->value(1), "");
    // The heights stay those of the profile before.
    EXPECT_EQ(grid("vleVideo")->height(), 2 * 18);
    EXPECT_EQ(grid("vleAudio")->height(), 18);
}

TEST_F(OpSettingFormTest, ChoosingCustomSizeInTheVideoSizeRowAsksForTheSize)
{
    choose(0);
    form->show();
    // Counts each customSizeChosen emission.
    QSignalSpy asked(form.get(), &TopSettingForm::customSizeChosen);
    ValueListEditor* video = grid("vleVideo");
    ValueListRows& rows = *video->rows();

    // Another row is current: no question.
    video->setCurrentIndex(rows.index(0, 1));
    rows.setValue(1, "Custom Size");
    EXPECT_EQ(asked.count(), 0);

    video->setCurrentIndex(rows.index(1, 1));
    // The current Video Size cell shows a combo box, and picking in it acts as a user's choice.
    auto* combo = qobject_cast<QComboBox*>(video->indexWidget(rows.index(1, 1)));
    ASSERT_NE(combo, nullptr);
    // Index 1 is an ordinary size; index 2 is "Custom Size", which asks once.
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(asked.count(), 0);
    combo->setCurrentIndex(2);
    Q_EMIT combo->activated(2);
    EXPECT_EQ(asked.count(), 1);
    // The row shows "Custom Size" while the size is being asked for.
    EXPECT_EQ(rows.value(1), "Custom Size");
}

} // namespace
