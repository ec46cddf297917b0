/*
 * Checks BuildProfileSwitches, which reads a profile's parameters from its file and each choice
 * from a ShownTextSource, then appends the switch text to a string the caller holds. Most tests
 * supply choices through TableShownTexts, a plain lookup table. One drives the editor form so the
 * text comes from its own grid.
 */
#include "profiles/listindexerror.h"
#include "profiles/opsettingform.h"
#include "profiles/profileswitches.h"
#include "qtprinters.h"
#include "sampleprofiles.h"
#include "support/fakedialogs.h"
#include "support/tempprogramdir.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <map>

namespace {

// Shown texts straight from a table: the builder asks for nothing else.
class TableShownTexts final : public ShownTextSource
{
public:
    QString shownText(ProfileGrid grid, const QString& rowName) const override
    {
        // Keys hold the row name in lower case, so table entries must be written lowercase. A
        // missing pair gives the empty text, as a row the grid lacks would.
        const auto found = texts.find({grid, rowName.toLower()});
        return found == texts.end() ? QString() : found->second;
    }
    std::map<std::pair<ProfileGrid, QString>, QString> texts;
};

class ProfileSwitchesTest : public testing::Test
{
protected:
    QString profile(const QByteArray& content)
    {
        program.writeFile("Profiles/p.apf", content);
        return program.path("Profiles/p.apf");
    }

    QString build(const QString& path) const
    {
        QString text;
        BuildProfileSwitches(path, shown, text);
        return text;
    }

    TempProgramDir program;
    TableShownTexts shown;
};

TEST_F(ProfileSwitchesTest, TheWorkedExampleGivesItsSwitchText)
{
    // Records any box the editor would show; the test ends by requiring that none appeared.
    FakeDialogs dialogs;
    program.writeFile("Profiles/Example.apf", kWorkedExample);
    AppContext context;
    context.AppDir = program.appDir();
    QWidget mainWindow;
    TopSettingForm editor(context, &mainWindow, {"Example"});
    editor.selectProfile(0);
    // Selecting the profile and handling the change loads Example into the editor's model.
    editor.cmbProfileChange();
    const QString path = program.path("Profiles/Example.apf");

    QString text;
    editor.BuildProfileSwitches(path, text);
    // Each switch is preceded by a blank, and the blank after -deint is kept at the end.
    EXPECT_EQ(text, " -vc cb -ab 128 -deint ");

    ASSERT_TRUE(editor.model().chooseShownText(ProfileGrid::Video, "Video Size", "640x480"));
    text.clear();
    editor.BuildProfileSwitches(path, text);
    EXPECT_EQ(text, " -vc cb -size 640x480 -ab 128 -deint ");

    // Typed into the grid and never saved: it counts all the same.
    ASSERT_TRUE(editor.model().chooseShownText(ProfileGrid::Video, "Video Size", "Original Size"));
    ASSERT_TRUE(editor.model().chooseShownText(ProfileGrid::Audio, "Audio Bitrate", "96"));
    // Closing without saving keeps the grid's choices, and the builder still reads them.
    editor.close();
    text.clear();
    editor.BuildProfileSwitches(path, text);
    EXPECT_EQ(text, " -vc cb -ab 96 -deint ");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ProfileSwitchesTest, ParametersComeFromTheFileAndChoicesFromTheRowsOfTheSameName)
{
    const QString path = profile("[Main]\nPara=7\n0=Codec\n1=Fixed\n2=Rate\n3=Silent\n4=Empty\n5=Elsewhere\n6=Lost\n"
                                 "[Codec]\nSort=1\nReadOnly=1\ncmd=-c:v\nCaption=Codec A,Codec B,\nValue=ca,cb,\n"
                                 "[Fixed]\nSort=3\nReadOnly=1\nList=0\ncmd=-preset\nCaption=Fast\nValue=veryfast\n"
                                 "[Rate]\nSort=1\nList=0\ncmd=-r\n"
                                 "[Silent]\nSort=2\nList=0\nCaption=x\n"
                                 "[Empty]\nSort=2\ncmd=-ac\nCaption=Original,Mono,\nValue=,1,\n"
                                 "[Elsewhere]\nSort=2\ncmd=-ar\nCaption=,44100,\nValue=22050,44100,\n"
                                 "[Lost]\nSort=0\ncmd=-lost\nList=0\nReadOnly=1\nValue=1\n");
    shown.texts = {
        {{ProfileGrid::Video, "codec"}, "codec b"},   // caption matched without regard to case
        {{ProfileGrid::Advanced, "fixed"}, "Slow"},   // a fixed value comes from the file
        {{ProfileGrid::Video, "rate"}, "25"},         // a typed value is taken as it is
        {{ProfileGrid::Audio, "silent"}, "y"},        // no switch: nothing
        {{ProfileGrid::Audio, "empty"}, "Original"},  // an empty value item: nothing
        {{ProfileGrid::Video, "elsewhere"}, "44100"}, // the audio grid has no such row: the empty caption
    };
    // Fixed ignores the table's Slow because it is read-only with List=0, so its file Value is
    // used. Lost's Sort of 0 names no grid, so it gives no switch.
    EXPECT_EQ(build(path), " -c:v cb -preset veryfast -r 25 -ar 22050");

    // The text is appended to what the caller holds.
    QString text = "kept";
    // The build appends directly to existing text; each switch's own leading blank is the only
    // separator.
    BuildProfileSwitches(path, shown, text);
    EXPECT_EQ(text, "kept -c:v cb -preset veryfast -r 25 -ar 22050");
}

TEST_F(ProfileSwitchesTest, AStandAloneSwitchKeepsItsBlanks)
{
    const QString path = profile("[Main]\nPara=3\n0=A\n1=B\n2=C\n"
                                 "[A]\nSort=3\ncmd=-an\nCaption=Off,On,\nValue=,\\,\n"
                                 "[B]\nSort=3\ncmd=-sn\nList=0\nReadOnly=1\nValue=\"\\\"\n"
                                 "[C]\nSort=3\ncmd=-f\nList=0\nReadOnly=1\nValue=null\n");
    shown.texts = {{{ProfileGrid::Advanced, "a"}, "On"}};
    EXPECT_EQ(build(path), " -an  -sn  -f null");
}

TEST_F(ProfileSwitchesTest, NothingIsAddedWithoutAFileOrParameters)
{
    QString text = "as it was";
    BuildProfileSwitches(program.path("Profiles/none.apf"), shown, text);
    // A missing file leaves the caller's text untouched.
    EXPECT_EQ(text, "as it was");
    EXPECT_EQ(build(profile("[Main]\nType=avi\n")), "");
    // Para=0 means no parameters, even when numbered keys and sections exist.
    EXPECT_EQ(build(profile("[Main]\nPara=0\n0=A\n[A]\nSort=1\ncmd=-a\nList=0\nReadOnly=1\nValue=1\n")), "");
    // "Para" past the numbered keys: the missing parameter has no switch.
    EXPECT_EQ(build(profile("[Main]\nPara=2\n0=A\n[A]\nSort=1\ncmd=-a\nList=0\nReadOnly=1\nValue=1\n")), " -a 1");
}

TEST_F(ProfileSwitchesTest, AChosenCaptionWithoutAValueStopsTheBuilder)
{
    const QString path = profile("[Main]\nPara=2\n0=Size\n1=Rate\n"
                                 "[Size]\nSort=1\ncmd=-s\nCaption=Original,Small,Large,\nValue=,320x240\n"
                                 "[Rate]\nSort=1\ncmd=-r\nList=0\n");
    shown.texts = {{{ProfileGrid::Video, "size"}, "Small"}};
    try {
        build(path);
        ADD_FAILURE() << "no error";
    } catch (const ListIndexError& error) {
        EXPECT_EQ(error.text(), "List index out of bounds (1)");
    }
    shown.texts = {{{ProfileGrid::Video, "size"}, "large"}, {{ProfileGrid::Video, "rate"}, "25"}};
    // Large, at index 2, fails the same way even though Rate could build.
    EXPECT_THROW(build(path), ListIndexError);
    shown.texts = {{{ProfileGrid::Video, "size"}, "Original"}, {{ProfileGrid::Video, "rate"}, "25"}};
    // Original picks the empty value at index 0, which adds nothing, so building goes on to Rate.
    EXPECT_EQ(build(path), " -r 25");
}

} // namespace
