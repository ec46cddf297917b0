/*
 * Drives the custom video size dialog through the profile editor it serves: choosing the third
 * entry of the editor's Video Size drop-down emits customSizeChosen, which the fixture connects to
 * showing the dialog. The tests check the dialog's fixed layout, and that OK writes width x height
 * into the row and into the built profile switches. They check that a bad entry raises one
 * informing box owned by the dialog, and that Cancel, close and Escape put back the row's earlier
 * value. Only the main window is disabled while the dialog is up.
 */
#include "profiles/opsettingform.h"
#include "profiles/sizeform.h"
#include "qtprinters.h"
#include "sampleprofiles.h"
#include "support/fakedialogs.h"
#include "support/tempprogramdir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The editor with the worked example loaded, the size dialog, and the main window they both serve, wired as
// at start-up.
class SizeFormTest : public testing::Test
{
protected:
    SizeFormTest()
    {
        // Members, the editor included, are built before this body runs, so the profile written
        // here is first read by the selectProfile and cmbProfileChange calls below.
        program.writeFile("Profiles/Example.apf", kWorkedExample);
        context.AppDir = program.appDir();
        mainWindow.show();
        editor.selectProfile(0);
        editor.cmbProfileChange();
        // Without this connection, choosing Custom Size would leave the dialog hidden.
        QObject::connect(&editor, &TopSettingForm::customSizeChosen, &sizeForm, &QWidget::show);
        editor.show();
    }

    template <typename T> T* child(const char* name) const
    {
        // Searches only the dialog's children, not the editor's.
        auto* widget = sizeForm.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString videoSize() const { return editor.model().shownText(ProfileGrid::Video, "Video Size"); }

    // The user chooses "Custom Size" from the drop-down list of the "Video Size" row.
    void chooseCustomSize()
    {
        auto* grid = editor.findChild<QTableView*>("vleVideo");
        // Row 1, column 1 is the cell whose drop-down the test treats as the Video Size value;
        // entry 2 is Custom Size.
        const QModelIndex cell = grid->model()->index(1, 1);
        grid->setCurrentIndex(cell);
        auto* combo = qobject_cast<QComboBox*>(grid->indexWidget(cell));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(2);
        // Setting the index from code does not emit activated in Qt, so the signal a user's pick
        // would send is emitted by hand.
        Q_EMIT combo->activated(2);
    }

    void type(const QString& width, const QString& height)
    {
        child<QLineEdit>("edtWidth")->setText(width);
        child<QLineEdit>("edtHeight")->setText(height);
    }

    // Declaration order is construction order: the dialog takes the editor's video rows, so
    // sizeForm must stay after editor.
    TempProgramDir program;
    FakeDialogs dialogs;
    AppContext context;
    QWidget mainWindow;
    TopSettingForm editor{context, &mainWindow, {"Example"}};
    TSizeForm sizeForm{context, &mainWindow, editor.model().rows(ProfileGrid::Video)};
};

TEST_F(SizeFormTest, LaysOutTheDialog)
{
    EXPECT_EQ(sizeForm.objectName(), "SizeForm");
    EXPECT_EQ(sizeForm.windowTitle(), "Video Size of output files");
    EXPECT_EQ(sizeForm.size(), QSize(336, 106));
    EXPECT_EQ(sizeForm.minimumSize(), sizeForm.maximumSize());
    // The dialog is given the main window but is not placed inside it, so disabling the main
    // window leaves the dialog usable.
    EXPECT_FALSE(mainWindow.isAncestorOf(&sizeForm));
    EXPECT_EQ(child<QLabel>("Label1")->pos(), QPoint(19, 24));
    EXPECT_EQ(child<QLabel>("Label1")->text(), "Width:");
    EXPECT_EQ(child<QLabel>("Label2")->pos(), QPoint(176, 24));
    EXPECT_EQ(child<QLabel>("Label2")->text(), "Height:");
    EXPECT_EQ(child<QLineEdit>("edtWidth")->pos(), QPoint(56, 20));
    EXPECT_EQ(child<QLineEdit>("edtWidth")->width(), 81);
    EXPECT_EQ(child<QLineEdit>("edtHeight")->pos(), QPoint(216, 20));
    EXPECT_EQ(child<QLineEdit>("edtHeight")->width(), 97);
    EXPECT_EQ(child<QPushButton>("btnOK")->geometry(), QRect(160, 64, 75, 25));
    EXPECT_EQ(child<QPushButton>("btnOK")->text(), "&OK");
    EXPECT_EQ(child<QPushButton>("btnCancel")->geometry(), QRect(248, 64, 75, 25));
    EXPECT_EQ(child<QPushButton>("btnCancel")->text(), "&Cancel");
    EXPECT_TRUE(child<QLineEdit>("edtWidth")->text().isEmpty());
}

TEST_F(SizeFormTest, CustomSizeOpensTheDialogWhichDisablesOnlyTheMainWindow)
{
    chooseCustomSize();
    EXPECT_TRUE(sizeForm.isVisible());
    // Only the main window is disabled; the editor and the dialog stay usable for the entry.
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(editor.isEnabled());
    EXPECT_TRUE(sizeForm.isEnabled());

    type("640", "480");
    child<QPushButton>("btnOK")->click();
    EXPECT_FALSE(sizeForm.isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(videoSize(), "640x480");
    QString switches;
    editor.BuildProfileSwitches(program.path("Profiles/Example.apf"), switches);
    // The accepted size reaches the built switches as -size 640x480.
    EXPECT_EQ(switches, " -vc cb -size 640x480 -ab 128 -deint ");

    // Asked again, it offers the texts of the last entry.
    chooseCustomSize();
    EXPECT_TRUE(sizeForm.isVisible());
    EXPECT_EQ(child<QLineEdit>("edtWidth")->text(), "640");
    EXPECT_EQ(child<QLineEdit>("edtHeight")->text(), "480");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SizeFormTest, OkTakesWholeNumbersAsTypedAndRefusesAnythingElse)
{
    // Each case types one pair and clicks OK. Text is taken as typed, spaces and sign included, so
    // " 640" shows as " 640x480". Entries of "640 ", empty, non-numeric or too large are refused,
    // with the width checked before the height.
    const struct
    {
        const char* width;
        const char* height;
        const char* shown;   // the row's value after OK; empty when refused
        const char* caption; // the refusal's caption
        const char* focus;
    } cases[] = {
        {"0", "-5", "0x-5", "", ""},
        {" 640", "480", " 640x480", "", ""},
        {"$280", "0x1E0", "$280x0x1E0", "", ""},
        {"640 ", "480", "", "Incorrect Width", "edtWidth"},
        {"", "480", "", "Incorrect Width", "edtWidth"},
        {"640", "", "", "Incorrect Height", "edtHeight"},
        {"wide", "high", "", "Incorrect Width", "edtWidth"},
        {"99999999999", "1", "", "Incorrect Width", "edtWidth"},
    };
    for (const auto& c : cases) {
        dialogs.boxes.clear();
        chooseCustomSize();
        ASSERT_TRUE(sizeForm.isVisible());
        type(c.width, c.height);
        child<QPushButton>("btnOK")->click();
        const std::string label = std::string(c.width) + "|" + c.height;
        // An empty shown marks a refused case.
        if (*c.shown) {
            EXPECT_TRUE(dialogs.boxes.empty()) << label;
            EXPECT_FALSE(sizeForm.isVisible()) << label;
            EXPECT_EQ(videoSize(), QString::fromUtf8(c.shown)) << label;
            continue;
        }
        ASSERT_EQ(dialogs.boxes.size(), 1u) << label;
        const FakeDialogs::Box& box = dialogs.boxes[0];
        EXPECT_EQ(box.kind, FakeDialogs::Kind::Inform) << label;
        EXPECT_EQ(box.owner, &sizeForm) << label;
        EXPECT_EQ(box.caption, c.caption) << label;
        EXPECT_EQ(box.text, QString("Please specify a proper %1 for output videos.")
                                .arg(QString(c.caption).contains("Width") ? "width" : "height"))
            << label;
        // The refused field gets the focus for retyping.
        EXPECT_EQ(sizeForm.focusWidget(), child<QLineEdit>(c.focus)) << label;
        EXPECT_TRUE(sizeForm.isVisible()) << label;
        EXPECT_FALSE(mainWindow.isEnabled()) << label;
        EXPECT_EQ(videoSize(), "Custom Size") << label;
        // Cancel closes the dialog and re-enables the main window, so the next case starts fresh.
        child<QPushButton>("btnCancel")->click();
    }
}

TEST_F(SizeFormTest, EveryOtherWayOfClosingRestoresOriginalSizeAndTheMainWindow)
{
    const std::function<void()> ways[] = {
        [this] { child<QPushButton>("btnCancel")->click(); },
        [this] { sizeForm.close(); },
        [this] { QTest::keyClick(&sizeForm, Qt::Key_Escape); },
    };
    for (const auto& close : ways) {
        chooseCustomSize();
        ASSERT_FALSE(mainWindow.isEnabled());
        type("640", "480");
        close();
        EXPECT_FALSE(sizeForm.isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_EQ(videoSize(), "Original Size");
    }

    // A row changed meanwhile in the editor keeps its choice.
    chooseCustomSize();
    // The row is changed while the dialog is still open; closing must not overwrite it with the
    // earlier value.
    ASSERT_TRUE(editor.model().chooseShownText(ProfileGrid::Video, "Video Size", "320x240"));
    sizeForm.close();
    EXPECT_EQ(videoSize(), "320x240");
    EXPECT_TRUE(mainWindow.isEnabled());
}

} // namespace
