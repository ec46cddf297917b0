/*
 * Tests the about window through the program's window set, built over a temporary program folder
 * with fake dialogs, shell and media. The fake shell records what is opened and the fake dialogs
 * record boxes shown, and the tests check both. Each test builds its own windows. The cases cover
 * the version line read from preferences, which labels act as a link, how the about button holds
 * the main window, and the fixed layout.
 */
#include "about/aboutform.h"
#include "about/makerinfo.h"
#include "app/mainform.h"
#include "app/programwindows.h"
#include "support/fakedialogs.h"
#include "support/fakemedia.h"
#include "support/fakeshell.h"
#include "support/tempinstall.h"
#include "support/tempprogramdir.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class AboutFormTest : public ::testing::Test
{
protected:
    // Every test starts with a program folder that holds a Profiles folder.
    AboutFormTest() { program.makeFolder("Profiles"); }

    // Looks labels up by object name, so these tests fix the names the form gives its labels.
    static QLabel* label(const ProgramWindows& windows, const char* name)
    {
        return windows.aboutForm().findChild<QLabel*>(name);
    }

    TempProgramDir program;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeMediaFactory media;
};

TEST_F(AboutFormTest, ShowsTheNameTheVersionFromThePreferencesAndTheMakersTexts)
{
    // The first case writes no file and the second a file with no version key; both give the
    // default. The third uses a lowercase section and blanks round the value, which shows trimmed.
    // The fourth is long enough to test the layout.
    const struct
    {
        const char* preferences;
        const char* versionLine;
    } cases[] = {
        {nullptr, "Version 1.8"},
        {"[Main]\r\nAuto Exit=0\r\n", "Version 1.8"},
        {"[main]\r\nVersion= 2.1 beta \r\n", "Version 2.1 beta"},
        {"[Main]\r\nVersion=10.20.30 release candidate 4\r\n", "Version 10.20.30 release candidate 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versionLine);
        // The no-file case must run first, because each later case leaves its file in the shared
        // folder.
        if (c.preferences)
            program.writeFile("Preferences.ini", c.preferences);
        ProgramWindows windows(program.appDir(), {}, media.factory());
        EXPECT_EQ(label(windows, "labVersion")->text(), c.versionLine);
        EXPECT_EQ(label(windows, "labProgramName")->text(), "Brindlecut");
        EXPECT_EQ(label(windows, "labCopyright")->text(), "Copyright (C) 2026 The Brindlecut developers.");
        EXPECT_EQ(label(windows, "Label8")->text(), kGuideCaption);

        // The whole version line shows, ending under the program's name, however long the version is.
        const QLabel* version = label(windows, "labVersion");
        // A width at least the size hint means the whole text shows. Equal right edges mean the
        // line ends under the name, growing leftward.
        EXPECT_GE(version->width(), version->sizeHint().width());
        EXPECT_EQ(version->geometry().right(), label(windows, "labProgramName")->geometry().right());
        EXPECT_GE(version->x(), 0);
        EXPECT_EQ(version->y(), 48);
    }
}

TEST_F(AboutFormTest, TheGuideLinkOpensTheShippedGuideAndPlainTextsOpenNothing)
{
    ProgramWindows windows(program.appDir(), {}, media.factory());
    windows.aboutForm().show();

    for (const char* plain : {"labProgramName", "labVersion", "labCopyright", "labLicense"})
        QTest::mouseClick(label(windows, plain), Qt::LeftButton);
    // A right click on the link must open nothing, just like clicks on the plain texts.
    QTest::mouseClick(label(windows, "Label8"), Qt::RightButton);
    // On failure, the message lists whatever was opened.
    EXPECT_TRUE(shell.opened.isEmpty()) << shell.opened.join(' ').toStdString();

    QTest::mouseClick(label(windows, "Label8"), Qt::LeftButton);
    // The program folder is joined with no separator added, so appDir is expected to end with one.
    EXPECT_EQ(shell.opened, QStringList({"file://" + program.appDir() + "Brindlecut.html"}));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AboutFormTest, InstalledTheGuideLinkOpensTheGuideUnderShare)
{
    const TempInstall install;
    ProgramWindows windows(install.binDir(), {}, media.factory());
    windows.aboutForm().show();
    QTest::mouseClick(label(windows, "Label8"), Qt::LeftButton);
    // In the installed layout the guide comes from the shipped folder, not from the folder holding
    // the program.
    EXPECT_EQ(shell.opened, QStringList({"file://" + install.path(TempInstall::kShipped + "Brindlecut.html")}));
}

TEST_F(AboutFormTest, ShowsNoLinkWithoutARealAddress)
{
    ProgramWindows windows(program.appDir(), {}, media.factory());
    // These names must be absent altogether, not merely hidden.
    for (const char* dropped : {"labVisitWebsite", "labWebsite", "Label7", "labMore", "Label9", "Label10"})
        EXPECT_EQ(windows.aboutForm().findChild<QWidget*>(dropped), nullptr) << dropped;
    // No label may carry a web address or a placeholder text.
    for (const QLabel* each : windows.aboutForm().findChildren<QLabel*>()) {
        EXPECT_FALSE(each->text().contains("http")) << each->objectName().toStdString();
        EXPECT_FALSE(each->text().contains("example")) << each->objectName().toStdString();
    }
}

TEST_F(AboutFormTest, TheAboutButtonHoldsTheMainWindowUntilTheWindowClosesByAnyWay)
{
    ProgramWindows windows(program.appDir(), {}, media.factory());
    TMainForm& main = windows.mainForm();
    TAboutForm& about = windows.aboutForm();
    main.show();

    const struct
    {
        const char* how;
        std::function<void()> close;
    } ways[] = {
        {"OK",
         [&] {
             QTest::mouseClick(about.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
         }},
        {"close box",
         [&] {
             about.close();
         }},
        {"Escape",
         [&] {
             QTest::keyClick(&about, Qt::Key_Escape);
         }},
    };
    // The same windows serve every way, so each way must re-enable the main window for the next
    // round's click to reach it.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        QTest::mouseClick(main.findChild<QToolButton*>("sbtnAbout"), Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
        EXPECT_TRUE(about.isEnabled());
        // While the about window shows, the main window is disabled, so it takes no input.
        EXPECT_FALSE(main.isEnabled());

        way.close();
        EXPECT_FALSE(about.isVisible());
        EXPECT_TRUE(main.isEnabled());
    }
}

TEST_F(AboutFormTest, LaysOutTheWindow)
{
    ProgramWindows windows(program.appDir(), {}, media.factory());
    const TAboutForm& about = windows.aboutForm();
    // Equal minimum and maximum sizes fix the window at this size.
    EXPECT_EQ(about.size(), QSize(476, 330));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    const struct
    {
        const char* name;
        QPoint at;
    } placed[] = {
        {"labProgramName", {259, 21}}, {"labCopyright", {40, 134}}, {"labLicense", {40, 150}},
        {"Label8", {40, 166}},         {"btnOK", {376, 284}},
    };
    for (const auto& control : placed) {
        const auto* widget = about.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->pos(), control.at) << control.name;
    }
    EXPECT_EQ(label(windows, "labProgramName")->width(), 201);
    EXPECT_TRUE(label(windows, "labProgramName")->alignment() & Qt::AlignRight);
    EXPECT_EQ(about.findChild<QPushButton*>("btnOK")->size(), QSize(75, 25));
    EXPECT_EQ(about.findChild<QPushButton*>("btnOK")->text(), "&OK");

    // No text is cut short or leaves the window.
    for (const QLabel* each : about.findChildren<QLabel*>()) {
        // Every label ends inside the window, and no non-empty label is narrower than its text
        // needs.
        EXPECT_LE(each->geometry().right(), about.width() - 1) << each->objectName().toStdString();
        if (!each->text().isEmpty()) {
            EXPECT_GE(each->width(), each->sizeHint().width()) << each->objectName().toStdString();
        }
    }
}

} // namespace
