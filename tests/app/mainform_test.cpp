/*
 * Checks how the main window is built: the open-dialog filter, the six program windows and their
 * shared context, the caption and profile list read from the program folder, the help file, the
 * layout and pictures, and the position label in both time forms. MainFormTest holds a temporary
 * program folder and fakes that record boxes, shell opens and preview lengths. Each test builds
 * the windows over that folder and inspects them. SkinInForce applies the program's skin for as
 * long as a test holds it, then restores the previous look, so measured sizes match the skinned
 * window.
 */
#include "about/aboutform.h"
#include "app/mainform.h"
#include "app/openfilter.h"
#include "app/programwindows.h"
#include "app/skin.h"
#include "completion/countdownform.h"
#include "prefs/settingform.h"
#include "profiles/opsettingform.h"
#include "profiles/sizeform.h"
#include "support/fakedialogs.h"
#include "support/fakemedia.h"
#include "support/fakeshell.h"
#include "support/tempinstall.h"
#include "support/tempprogramdir.h"
#include "widgets/dstrackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

QStringList comboItems(const QComboBox* combo)
{
    // Every item text in list order, so a whole combo is compared in one check.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

TEST(OpenDialogFilter, IsBuiltFromTheSupportedExtensionsCharacterForCharacter)
{
    const QStringList extensions = {".avi", ".mpg", ".mpeg", ".mp4", ".wmv", ".mov", ".vob", ".asf"};
    // One All Support Files entry lists every extension, each followed by a semicolon. Then comes
    // one entry per extension, named in upper case, and finally All Files, with every part joined
    // by a bar.
    EXPECT_EQ(
        buildOpenDialogFilter(extensions),
        QStringLiteral("All Support Files(*.avi;*.mpg;*.mpeg;*.mp4;*.wmv;*.mov;*.vob;*.asf;)|*.avi;*.mpg;*.mpeg;"
                       "*.mp4;*.wmv;*.mov;*.vob;*.asf;|AVI Files (*.avi)|*.avi|MPG Files (*.mpg)|*.mpg|MPEG Files "
                       "(*.mpeg)|*.mpeg|MP4 Files (*.mp4)|*.mp4|WMV Files (*.wmv)|*.wmv|MOV Files (*.mov)|*.mov|"
                       "VOB Files (*.vob)|*.vob|ASF Files (*.asf)|*.asf|All Files (*.*)|*.*"));
}

class MainFormTest : public ::testing::Test
{
protected:
    TempProgramDir program;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeMediaFactory media;
};

TEST_F(MainFormTest, CreatesTheSixWindowsInOrderAroundOneSharedContext)
{
    program.makeFolder("Profiles");
    // No command-line files, and a Profiles folder so that no error box appears.
    ProgramWindows windows(program.appDir(), {}, media.factory());

    const struct
    {
        const char* className;
        const char* objectName;
        const char* caption;
        QSize clientSize;
    } expected[] = {
        {"TMainForm", "MainForm", "Brindlecut V1.8", {783, 431}},
        {"TSettingForm", "SettingForm", "Settings", {351, 332}},
        {"TCountDownForm", "CountDownForm", "Countdown", {376, 106}},
        {"TAboutForm", "AboutForm", "About", {476, 330}},
        {"TopSettingForm", "opSettingForm", "Profile", {391, 472}},
        {"TSizeForm", "SizeForm", "Video Size of output files", {336, 106}},
    };
    const auto& order = windows.creationOrder();
    // The windows are compared in the order ProgramWindows created them, and none is shown yet.
    ASSERT_EQ(order.size(), std::size(expected));
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_STREQ(order[i]->metaObject()->className(), expected[i].className);
        EXPECT_EQ(order[i]->objectName(), QLatin1String(expected[i].objectName));
        EXPECT_EQ(order[i]->windowTitle(), QLatin1String(expected[i].caption));
        EXPECT_EQ(order[i]->size(), expected[i].clientSize);
        EXPECT_FALSE(order[i]->isVisible());
    }
    const AppContext& context = windows.mainForm().context();
    EXPECT_EQ(context.AppDir, program.appDir());
    // AppDir ends with a slash, so names are appended directly, as EncoderPath and ProfileDir
    // show.
    EXPECT_TRUE(context.AppDir.endsWith('/'));
    EXPECT_EQ(context.EncoderPath, program.appDir() + "wmaspi.dll");
    EXPECT_EQ(context.ProfileDir(), program.appDir() + "Profiles/");
    EXPECT_EQ(context.SupportedExts,
              QStringList({".avi", ".mpg", ".mpeg", ".mp4", ".wmv", ".mov", ".vob", ".asf", ".mkv", ".webm", ".ts",
                           ".m2ts", ".mts", ".m4v", ".flv", ".3gp", ".ogv"}));
    // The filter is built from the 17 supported extensions, so it begins and ends as
    // buildOpenDialogFilter would for that list.
    EXPECT_TRUE(windows.mainForm().openDialogFilter().startsWith(
        "All Support Files(*.avi;*.mpg;*.mpeg;*.mp4;*.wmv;*.mov;*.vob;*.asf;*.mkv;*.webm;*.ts;*.m2ts;*.mts;*.m4v;"
        "*.flv;*.3gp;*.ogv;)|"));
    EXPECT_TRUE(windows.mainForm().openDialogFilter().endsWith(
        "|ASF Files (*.asf)|*.asf|MKV Files (*.mkv)|*.mkv|WEBM Files (*.webm)|*.webm|TS Files (*.ts)|*.ts|M2TS Files "
        "(*.m2ts)|*.m2ts|MTS Files (*.mts)|*.mts|M4V Files (*.m4v)|*.m4v|FLV Files (*.flv)|*.flv|3GP Files "
        "(*.3gp)|*.3gp|OGV Files (*.ogv)|*.ogv|All Files (*.*)|*.*"));
    EXPECT_EQ(QCoreApplication::applicationName(), "Brindlecut");
    // The desktop matches the window to the installed desktop file by this name.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.brindlecut.Brindlecut");
    // A desktop file of exactly that name must exist in the source tree.
    EXPECT_TRUE(
        QFileInfo::exists(BRINDLECUT_SOURCE_DIR "/data/linux/" + QGuiApplication::desktopFileName() + ".desktop"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormTest, CaptionFollowsTheVersionKey)
{
    program.makeFolder("Profiles");
    {
        TMainForm withoutFile(program.appDir(), {}, media.factory());
        // Without a preferences file, the caption carries the built-in version 1.8.
        EXPECT_EQ(withoutFile.windowTitle(), "Brindlecut V1.8");
        EXPECT_EQ(withoutFile.context().VersionText, "1.8");
    }
    // The section and key are found in any letter case, with CRLF line ends, and the quotes around
    // the value are dropped.
    program.writeFile("Preferences.ini", "[main]\r\nversion = \"2.0 beta\"\r\n");
    TMainForm withKey(program.appDir(), {}, media.factory());
    EXPECT_EQ(withKey.windowTitle(), "Brindlecut V2.0 beta");
    // The banner shows the name after its first blank, or the whole name when it has none.
    EXPECT_EQ(withKey.findChild<QLabel*>("labProgramName")->text(), "Brindlecut");
}

TEST_F(MainFormTest, ListsTheProfilesWithoutSelectingOne)
{
    // Only .apf files count, whatever the case of the extension; the hidden one, the .txt file and
    // the folder named .apf do not.
    program.writeFile("Profiles/b.apf", "");
    program.writeFile("Profiles/A.APF", "");
    program.writeFile("Profiles/c.txt", "");
    program.writeFile("Profiles/.d.apf", "");
    program.writeFile("Profiles/Settings of the source file..apf", "");
    program.makeFolder("Profiles/folder.apf");

    TMainForm form(program.appDir(), {}, media.factory());
    const auto* profiles = form.findChild<QComboBox*>("cmbProfile");
    // The names are sorted without regard to case, and only the final .apf is taken off, so the
    // name ending in a dot keeps that dot.
    EXPECT_EQ(comboItems(profiles), QStringList({"A", "b", "Settings of the source file."}));
    // The profiles are listed but none is selected.
    EXPECT_EQ(profiles->currentIndex(), -1);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormTest, MissingProfileFolderGivesOneErrorAndAWorkingWindow)
{
    // This program folder has no Profiles folder.
    TMainForm form(program.appDir(), {}, media.factory());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Error);
    // The error names the missing folder's full path.
    EXPECT_TRUE(dialogs.boxes[0].text.contains(program.appDir() + "Profiles/")) << dialogs.boxes[0].text.toStdString();
    EXPECT_EQ(form.findChild<QComboBox*>("cmbProfile")->count(), 0);
    EXPECT_EQ(form.windowTitle(), "Brindlecut V1.8");

    // The rest of the window still works: Help asks the desktop to open the guide.
    QTest::mouseClick(form.findChild<QToolButton*>("sbtnHelp"), Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList({program.appDir() + "Brindlecut.html"}));
}

TEST_F(MainFormTest, HelpWithoutAGuideOpensThePathAndShowsNothing)
{
    program.makeFolder("Profiles");
    TMainForm form(program.appDir(), {}, media.factory());
    form.findChild<QToolButton*>("sbtnHelp")->click();
    // The guide's path is opened even though no file is there, and no box reports it.
    EXPECT_EQ(shell.opened, QStringList({form.helpFile()}));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormTest, InstalledHelpOpensTheShippedGuideAndTheVersionComesFromTheUsersPreferences)
{
    // An installed layout, with the shipped files in one folder and the binary in another.
    const TempInstall install;
    install.writeFile(TempInstall::kShipped + "Profiles/A.apf", "");
    install.writeFile(TempInstall::kShipped + "Preferences.ini", "[Main]\nVersion=2.0\n");
    // Built from the binary's folder, yet the profiles, the version and the guide are all found in
    // the shipped folder.
    TMainForm form(install.binDir(), {}, media.factory());
    EXPECT_EQ(form.windowTitle(), "Brindlecut V2.0");
    EXPECT_EQ(comboItems(form.findChild<QComboBox*>("cmbProfile")), QStringList({"A"}));
    form.findChild<QToolButton*>("sbtnHelp")->click();
    EXPECT_EQ(shell.opened, QStringList({install.path(TempInstall::kShipped + "Brindlecut.html")}));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainFormTest, LaysOutTheControlsOfTheWindow)
{
    program.makeFolder("Profiles");
    TMainForm form(program.appDir(), {}, media.factory());

    const struct
    {
        const char* name;
        QRect geometry;
    } placed[] = {
        {"panToolbar", {0, 0, 783, 65}},    {"sbtnOpen", {35, 22, 99, 40}},      {"sbtnSettings", {141, 22, 100, 40}},
        {"sbtnAbout", {246, 22, 99, 40}},   {"sbtnHelp", {352, 22, 99, 40}},     {"panLeft", {0, 65, 399, 366}},
        {"VideoWindow", {34, 6, 359, 232}}, {"tkbProgress", {39, 267, 296, 14}}, {"panRight", {399, 65, 384, 366}},
        {"imgStart", {229, 291, 133, 65}},  {"imgCancel", {229, 291, 133, 65}},  {"panProgress", {399, 65, 384, 289}},
    };
    // panProgress starts where panRight does and is 289 tall, which stops short of 291, where
    // imgStart and imgCancel begin inside panRight. The two pictures share one place and show one
    // at a time.
    for (const auto& control : placed) {
        const auto* widget = form.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    // All three time labels start at zero and share one row, at y 249.
    for (const char* name : {"labLeft", "labMiddle", "labRight"}) {
        EXPECT_EQ(form.findChild<QLabel*>(name)->text(), "00:00:00");
        EXPECT_EQ(form.findChild<QLabel*>(name)->y(), 249);
    }
    // Controls that start hidden.
    for (const char* name : {"panProgress", "imgCancel", "labStart", "labEnd", "labLength", "chkPreview"})
        EXPECT_TRUE(form.findChild<QWidget*>(name)->isHidden()) << name;
    EXPECT_FALSE(form.findChild<QWidget*>("panbanner")->isHidden());

    // The flat buttons stay out of the skin.
    for (const char* name : {"sbtnOpen", "sbtnSettings", "sbtnAbout", "sbtnHelp", "sbtnPlayPreview", "sbtnPausePreview",
                             "sbtnStopPreview", "sbtnSelStart", "sbtnSelEnd", "sbtnErase"})
        EXPECT_EQ(form.findChild<QToolButton*>(name)->property("tag").toInt(), 9999) << name;

    // The six pictures of the Start and Cancel image list, all 133 x 65 and all drawn.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form.startPicture(i).size(), QSize(133, 65)) << i;
        EXPECT_FALSE(form.startPicture(i).toImage().isNull()) << i;
    }
    const auto* progress = form.findChild<QProgressBar*>("pgbCurrent");
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 100);
}

// Dark captions need the pale part of the right panel's picture; only the source row sits on its dark header.
TEST_F(MainFormTest, RightPanelControlsSitOnThePalePartOfItsPicture)
{
    program.makeFolder("Profiles");
    TMainForm form(program.appDir(), {}, media.factory());
    const QWidget* panel = form.findChild<QWidget*>("panRight");
    // The background picture is grabbed at the panel's size, so each control's geometry indexes
    // its pixels directly.
    const QImage picture = form.findChild<QLabel*>("Image4")->grab().toImage();
    ASSERT_EQ(picture.size(), panel->size());
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        // The controls on the dark header and the Start and Cancel pictures are not checked.
        if (name == "Image4" || name == "labSource" || name == "edtSource" || name == "imgStart" || name == "imgCancel")
            continue;
        int darkest = 255;
        // The area is clipped to the picture, so a control reaching past the panel's edge reads no
        // pixel outside it.
        const QRect area = control->geometry() & picture.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        // Every pixel under the control must be lighter than gray 120.
        EXPECT_GT(darkest, 120) << name.toStdString();
    }
}

namespace {

// The program's skin, its font and its style sheet, for as long as a test holds it.
class SkinInForce
{
public:
    // applySkin replaces the application's style sheet, font and style. The members below have
    // already saved the old ones, since member initializers run before this body.
    SkinInForce() { applySkin(*qApp); }
    ~SkinInForce()
    {
        // The three are put back, with the style restored by its name.
        qApp->setStyleSheet(m_sheet);
        QApplication::setFont(m_font);
        QApplication::setStyle(m_style);
    }
    SkinInForce(const SkinInForce&) = delete;
    SkinInForce& operator=(const SkinInForce&) = delete;

private:
    QString m_sheet = qApp->styleSheet();
    QFont m_font = QApplication::font();
    QString m_style = QApplication::style()->name();
};

// The main window, skinned, over a source whose length the fake media gives.
class PositionLabelTest : public MainFormTest
{
protected:
    PositionLabelTest()
    {
        program.makeFolder("Profiles");
        program.writeFile("in/clip.mp4", "not a video");
        source = program.path("in/clip.mp4");
    }

    QLabel* positionLabel(const QWidget& form) { return form.findChild<QLabel*>("labCurrent"); }
    static std::string parentName(const QWidget* widget) { return widget->parentWidget()->objectName().toStdString(); }

    // The label shows its whole text, inside its panel, over no other control of that panel.
    static void expectReadable(const QLabel* label)
    {
        // The text's width in the label's own font must fit the label's contents rectangle.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
        const QWidget* panel = label->parentWidget();
        EXPECT_TRUE(panel->rect().contains(label->geometry()));
        for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The panels' background pictures lie under everything, so overlapping them is
            // allowed.
            const bool background = other->objectName() == "Image1" || other->objectName() == "Image2";
            if (other == label || background || !other->isVisible())
                continue;
            EXPECT_FALSE(other->geometry().intersects(label->geometry())) << other->objectName().toStdString();
        }
    }

    SkinInForce skin;
    QString source;
};

} // namespace

TEST_F(PositionLabelTest, ShowsTheLongestTimeWholeInEitherTimeFormWithoutCoveringAControl)
{
    // The media reports lengths in 32-bit milliseconds: no time the label shows is longer than this one.
    media.lengths.insert(source, std::numeric_limits<std::int32_t>::max());
    const struct
    {
        const char* preferences;
        const char* shown;
    } forms[] = {{"[Main]\nPrecise Times=1\n", "596:31:23.647"}, {"[Main]\nPrecise Times=0\n", "596:31:23"}};
    for (const auto& timeForm : forms) {
        SCOPED_TRACE(timeForm.shown);
        program.writeFile("Preferences.ini", timeForm.preferences);
        TMainForm form(program.appDir(), {source}, media.factory());
        form.show();
        // The length label shows whole seconds in both forms.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<QLabel*>("labRight")->text() == "596:31:23"; }));
        form.tmrPreviewTimer(); // shows the full length
        QLabel* label = positionLabel(form);
        EXPECT_EQ(label->text().toStdString(), timeForm.shown);
        expectReadable(label);
    }
    // In whole seconds the label is where the form puts it, right of the bar and right-aligned.
    TMainForm form(program.appDir(), {source}, media.factory());
    QLabel* label = positionLabel(form);
    EXPECT_EQ(parentName(label), "panLeft");
    // At x 341 the label sits just right of the bar, which ends at 39 + 296 = 335.
    EXPECT_EQ(label->geometry(), QRect(341, 266, 56, 16));
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(label->font(), form.findChild<QLabel*>("labRight")->font());
}

TEST_F(PositionLabelTest, FollowsTheTimeFormConfirmedInTheSettings)
{
    media.lengths.insert(source, 10000);
    ProgramWindows windows(program.appDir(), {source}, media.factory());
    TMainForm& form = windows.mainForm();
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<QLabel*>("labRight")->text() == "00:00:10"; }));
    // 1520 ms into the source, which the bar's timer tick passes on to the label.
    media.media().setPosition(1520);
    form.findChild<DSTrackBar*>("tkbProgress")->timerTick();
    QLabel* label = positionLabel(form);
    // Times to the millisecond are the factory value.
    EXPECT_EQ(label->text().toStdString(), "00:00:01.520");
    // In the precise form, the label sits in the toolbar panel.
    EXPECT_EQ(parentName(label), "panToolbar");
    const QRect readout = label->geometry();

    // Flips the precise-times box in Settings and closes Settings with the given button, then
    // waits until the main window is enabled again.
    const auto changeInSettings = [&](const char* button) {
        QTest::mouseClick(form.findChild<QToolButton*>("sbtnSettings"), Qt::LeftButton);
        QCheckBox* precise = windows.settingForm().findChild<QCheckBox*>("chkPreciseTimes");
        precise->setChecked(!precise->isChecked());
        QTest::mouseClick(windows.settingForm().findChild<QPushButton*>(button), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isEnabled(); }));
        // Handles the events still queued after the Settings window has closed, before the checks
        // read the label.
        QCoreApplication::processEvents();
    };
    // Cancel puts the form in force back: the label stays.
    changeInSettings("btnCancel");
    EXPECT_EQ(parentName(label), "panToolbar");
    EXPECT_EQ(label->text().toStdString(), "00:00:01.520");

    // OK confirms whole seconds, so the label moves beside the bar and drops the milliseconds.
    changeInSettings("btnOK");
    EXPECT_EQ(parentName(label), "panLeft");
    EXPECT_EQ(label->geometry(), QRect(341, 266, 56, 16));
    EXPECT_EQ(label->font(), form.findChild<QLabel*>("labRight")->font());
    EXPECT_EQ(label->text().toStdString(), "00:00:01");

    // A second OK restores the precise form, with the toolbar place the label had before.
    changeInSettings("btnOK");
    EXPECT_EQ(parentName(label), "panToolbar");
    EXPECT_EQ(label->geometry(), readout);
    EXPECT_EQ(label->text().toStdString(), "00:00:01.520");
    expectReadable(label);
    EXPECT_TRUE(dialogs.boxes.empty());
}
