/*
 * Exercises ProfileModel against profile files written into a temporary program folder. Loading
 * fills three grids of rows (video, audio, advanced) and sets an output extension. Choices go in
 * through chooseShownText and are read back through shownText, and saving writes only the choices
 * back into the file's own sections. Each test writes content with the fixture's profile helper,
 * loads it, then checks the rows with describe and the file with readFile and sectionBytes.
 * Malformed files are expected to throw a BrindlecutError subtype while keeping the rows read
 * before the fault.
 */
#include "platform/errors.h"
#include "profiles/listindexerror.h"
#include "profiles/profilemodel.h"
#include "profiles/profileswitches.h"
#include "profiles/rownameerror.h"
#include "qtprinters.h"
#include "sampleprofiles.h"
#include "support/oddfiles.h"
#include "support/scratchmount.h"
#include "support/tempprogramdir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using EditStyle = ValueListRows::EditStyle;

// "name=value" for every row of a grid, in order; read-only rows are marked "(ro)", pick lists "[...]".
QStringList describe(const ValueListRows& rows)
{
    QStringList lines;
    for (int i = 0; i < rows.count(); ++i) {
        // A row without a value gives "Name=" with nothing after the sign, as every default row
        // does.
        QString line = rows.name(i) + "=" + rows.value(i);
        if (rows.readOnly(i))
            line += " (ro)";
        // Only pick-list rows carry their captions, joined with "|"; typed rows show just name and
        // value.
        if (rows.style(i) == EditStyle::PickList)
            line += " [" + rows.pickList(i).join('|') + "]";
        lines.append(line);
    }
    return lines;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file reads as "<missing>" rather than empty, so comparing it with real or
    // empty content fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The bytes of one section, header to the next header.
QByteArray sectionBytes(const QByteArray& content, const QByteArray& header)
{
    // The first occurrence of the bracketed header wins. A missing header gives an empty array, so
    // two missing sections compare equal.
    const qsizetype start = content.indexOf(QByteArray("[" + header + "]"));
    if (start < 0)
        return {};
    // The section ends at the newline before the next header, and end + 1 keeps that newline. For
    // "[A]\nx=1\n[B]" start is 0 and end is 7, so mid(0, 8) gives "[A]\nx=1\n"; with no later
    // header the rest of the content is taken.
    const qsizetype end = content.indexOf("\n[", start);
    return content.mid(start, end < 0 ? -1 : end + 1 - start);
}

class ProfileModelTest : public testing::Test
{
protected:
    // Returns the full path of the file just written, so a test can load it and compare it after
    // saving.
    QString profile(const QString& name, const QByteArray& content)
    {
        program.writeFile("Profiles/" + name + ".apf", content);
        return program.path("Profiles/" + name + ".apf");
    }

    TempProgramDir program;
    // Default-constructed; the first test shows it holds the editor's fixed rows, all empty,
    // before any load.
    ProfileModel model;
};

TEST_F(ProfileModelTest, StartsWithTheRowsTheEditorWasLaidOutFor)
{
    // Before any load each grid holds fixed row names with empty values, none read-only or a pick
    // list, and the extension is empty.
    EXPECT_EQ(describe(model.rows(ProfileGrid::Video)),
              QStringList({"Video Codec=", "Video Size=", "Bit Rate=", "Frame Rate=", "Aspect=", "Disable Video="}));
    EXPECT_EQ(
        describe(model.rows(ProfileGrid::Audio)),
        QStringList({"Audio Codec=", "Audio Bitrate=", "Sample Rate=", "Channels=", "Volumn=", "Disable Audio="}));
    EXPECT_EQ(describe(model.rows(ProfileGrid::Advanced)), QStringList({"Bit Exact Algorithms=", "Deinterlace="}));
    EXPECT_EQ(model.OutputExt(), "");
}

TEST_F(ProfileModelTest, TheVolumeRowKeepsItsNameAndIsShownSpeltRight)
{
    const ValueListRows& audio = model.rows(ProfileGrid::Audio);
    const int row = audio.findRow("Volumn");
    // findRow gives a negative index for an unknown name, so the row is checked before it is used.
    ASSERT_GE(row, 0);
    EXPECT_EQ(audio.name(row), "Volumn");
    // Only the display role corrects the spelling. name() and the edit role keep "Volumn", so
    // lookups by the stored name still work, and the Channels row displays its own name.
    EXPECT_EQ(audio.index(row, 0).data(Qt::DisplayRole).toString(), "Volume");
    EXPECT_EQ(audio.index(row, 0).data(Qt::EditRole).toString(), "Volumn");
    const int other = audio.findRow("Channels");
    EXPECT_EQ(audio.index(other, 0).data(Qt::DisplayRole).toString(), "Channels");
}

TEST_F(ProfileModelTest, LoadsTheWorkedExample)
{
    EXPECT_TRUE(model.LoadProfile(profile("example", kWorkedExample)));
    // A load replaces the default rows with only the parameters the file lists. Video Codec shows
    // the caption at its index, Codec B, as read-only with both captions offered.
    EXPECT_EQ(describe(model.rows(ProfileGrid::Video)),
              QStringList({"Video Codec=Codec B (ro) [Codec A|Codec B]",
                           "Video Size=Original Size (ro) [Original Size|320x240|Custom Size]"}));
    EXPECT_EQ(describe(model.rows(ProfileGrid::Audio)), QStringList({"Audio Bitrate=128"}));
    EXPECT_EQ(describe(model.rows(ProfileGrid::Advanced)), QStringList({"Deinterlace=On (ro)"}));
    EXPECT_EQ(model.OutputExt(), ".avi");
    // Lookup ignores case and stays within the grid asked for, so Video Codec asked of the audio
    // grid gives the empty text.
    EXPECT_EQ(model.shownText(ProfileGrid::Video, "video codec"), "Codec B");
    EXPECT_EQ(model.shownText(ProfileGrid::Audio, "Video Codec"), "");
}

TEST_F(ProfileModelTest, AMissingFileChangesNothing)
{
    model.LoadProfile(profile("example", kWorkedExample));
    model.rows(ProfileGrid::Audio).setValue(0, "96");
    // A missing file makes LoadProfile return false rather than throw; the choice made above and
    // the extension survive it.
    EXPECT_FALSE(model.LoadProfile(program.path("Profiles/none.apf")));
    EXPECT_EQ(model.shownText(ProfileGrid::Audio, "Audio Bitrate"), "96");
    EXPECT_EQ(model.OutputExt(), ".avi");
    // saveChoices also returns false for a missing file, and SaveProfileAs from a missing source
    // writes no copy.
    EXPECT_FALSE(model.saveChoices(program.path("Profiles/none.apf")));
    model.SaveProfileAs(program.path("Profiles/none.apf"), program.path("Profiles/copy.apf"));
    EXPECT_FALSE(QFile::exists(program.path("Profiles/copy.apf")));
}

TEST_F(ProfileModelTest, AProfileWithoutParametersLeavesThreeEmptyGrids)
{
    // Type alone gives the extension with a leading dot. With no Para key the grids are left empty
    // rather than reset to the defaults.
    EXPECT_TRUE(model.LoadProfile(profile("empty", "[Main]\nType=mkv\n")));
    for (ProfileGrid grid : kProfileGrids)
        EXPECT_EQ(model.rows(grid).count(), 0);
    EXPECT_EQ(model.OutputExt(), ".mkv");
    EXPECT_TRUE(model.LoadProfile(profile("example", kWorkedExample)));
    EXPECT_EQ(model.rows(ProfileGrid::Audio).count(), 1);
}

TEST_F(ProfileModelTest, AMalformedProfileStopsLoadingWithTheRowsBeforeTheFault)
{
    // Good loads first and each case supplies Bad. Later must never be reached, because loading
    // stops at the fault.
    const QByteArray head = "[Main]\nType=wmv\nPara=3\n0=Good\n1=Bad\n2=Later\n"
                            "[Good]\nSort=1\nCaption=a,b,\nIndex=1\n"
                            "[Later]\nSort=1\nList=0\nCaption=never\n";
    const struct
    {
        const char* name;
        QByteArray content;
        const char* error;
        // Rows kept after the throw: the failing row stays with an empty value, its read-only flag
        // and the captions it parsed. Captions count only items ended by a comma, so "Low,High"
        // gives just Low. A name holding "=" is refused before the row is added.
        QStringList videoRows;
    } cases[] = {
        {"index past the captions",
         head + "[Bad]\nSort=1\nCaption=x,y,\nIndex=2\n",
         "List index out of bounds (2)",
         {"Good=b (ro) [a|b]", "Bad= [x|y]"}},
        {"negative index",
         head + "[Bad]\nSort=1\nReadOnly=1\nCaption=x,y,\nIndex=-1\n",
         "List index out of bounds (-1)",
         {"Good=b (ro) [a|b]", "Bad= (ro) [x|y]"}},
        {"caption list without its last comma",
         head + "[Bad]\nSort=1\nCaption=Low,High\nIndex=1\n",
         "List index out of bounds (1)",
         {"Good=b (ro) [a|b]", "Bad= [Low]"}},
        {"no captions",
         head + "[Bad]\nSort=1\nCaption=\n",
         "List index out of bounds (0)",
         {"Good=b (ro) [a|b]", "Bad= []"}},
        {"Para past the numbered keys",
         "[Main]\nPara=3\n0=Good\n1=Later\n[Good]\nSort=1\nCaption=a,b,\nIndex=1\n"
         "[Later]\nSort=1\nList=0\nCaption=t\n",
         "List index out of bounds (0)",
         {"Good=b (ro) [a|b]", "Later=t"}},
        {"section name holding =",
         "[Main]\nPara=2\n0=Good\n1=A=B\n[Good]\nSort=1\nCaption=a,b,\n[A=B]\nSort=1\n",
         "A row name cannot hold \"=\": A=B",
         {"Good=a (ro) [a|b]"}},
    };
    for (const auto& c : cases) {
        // A fresh model per case, so rows from one case cannot carry into the next.
        ProfileModel fresh;
        try {
            fresh.LoadProfile(profile("bad", c.content));
            ADD_FAILURE() << c.name << ": no error";
        } catch (const BrindlecutError& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(c.error)) << c.name;
        }
        EXPECT_EQ(describe(fresh.rows(ProfileGrid::Video)), c.videoRows) << c.name;
        EXPECT_EQ(fresh.rows(ProfileGrid::Audio).count(), 0) << c.name;
        // The extension is set even when the load throws; a file without Type gets ".mp4".
        EXPECT_EQ(fresh.OutputExt(), c.content.contains("Type=wmv") ? ".wmv" : ".mp4") << c.name;
    }
}

// Files no editor wrote: each loads as far as its content allows, gives the switches that content says,
// saves the same choices back without changing a byte, and none of it hangs.
TEST_F(ProfileModelTest, OddFilesLoadAsFarAsTheirContentAllowsAndKeepTheirBytes)
{
    // The switches the worked example builds from its stored choices; every case that keeps the
    // example's parameters must give exactly these.
    const QByteArray exampleSwitches = " -vc cb -ab 128 -deint ";
    // The 10 MB of plain lines go after Main and before the first parameter section.
    const qsizetype afterMain = kWorkedExample.indexOf("[Video Codec]");
    const struct
    {
        const char* what;
        QByteArray content;
        bool loads;
        const char* videoCodec;
        QByteArray switches;
    } cases[] = {
        {"random bytes", randomBytesWithoutHeaders(64 * 1024, 7), true, "", ""},
        {"byte-order mark", "\xEF\xBB\xBF" + kWorkedExample, true, "Codec B", exampleSwitches},
        {"CR line ends", QByteArray(kWorkedExample).replace("\r\n", "\r"), true, "Codec B", exampleSwitches},
        {"10 MB", QByteArray(kWorkedExample).insert(afterMain, tenMegabytesOfPlainLines("\r\n")), true, "Codec B",
         exampleSwitches},
        // The load stops at the first missing numbered key; the builder and the save skip them all.
        {"Para far past its keys", QByteArray(kWorkedExample).replace("Para=4", "Para=2147483647"), false, "Codec B",
         exampleSwitches},
    };
    for (const auto& c : cases) {
        const QString path = profile("odd", c.content);
        ProfileModel loaded;
        if (c.loads) {
            EXPECT_TRUE(loaded.LoadProfile(path)) << c.what;
        } else {
            // The throw comes after the rows already read, so Video Codec still shows Codec B.
            EXPECT_THROW(loaded.LoadProfile(path), ListIndexError) << c.what;
        }
        EXPECT_EQ(loaded.shownText(ProfileGrid::Video, "Video Codec"), c.videoCodec) << c.what;
        QString switches;
        // The switches come from the file on disk plus the loaded model's shown texts.
        BuildProfileSwitches(path, loaded, switches);
        EXPECT_EQ(switches, c.switches) << c.what;
        // Saving unchanged choices must leave every byte as it was, including the byte-order mark,
        // CR line ends and random content.
        loaded.SaveProfile(path);
        EXPECT_TRUE(readFile(path) == c.content) << c.what;
    }
}

TEST_F(ProfileModelTest, AParameterWhoseSortNamesNoGridIsSkipped)
{
    // Sort picks the grid, and 3 lands in Advanced. Lost's Sort of 4 names no grid, so it is
    // dropped. Absent has no section and is skipped without an error.
    const QString path = profile("sorts", "[Main]\nPara=3\n0=Lost\n1=Kept\n2=Absent\n"
                                          "[Lost]\nSort=4\nList=0\nCaption=x\n"
                                          "[Kept]\nSort=3\nList=0\nCaption=y\n");
    EXPECT_TRUE(model.LoadProfile(path));
    EXPECT_EQ(describe(model.rows(ProfileGrid::Advanced)), QStringList({"Kept=y"}));
    EXPECT_EQ(model.rows(ProfileGrid::Video).count(), 0);

    const QByteArray before = readFile(path);
    model.rows(ProfileGrid::Advanced).setValue(0, "z");
    model.SaveProfile(path);
    const QByteArray after = readFile(path);
    EXPECT_EQ(sectionBytes(after, "Lost"), sectionBytes(before, "Lost"));
    // The typed choice replaces Caption in place and adds Value at the end of the section.
    EXPECT_EQ(sectionBytes(after, "Kept"), "[Kept]\nSort=3\nList=0\nCaption=z\nValue=z\n");
    // Saving adds no section for a parameter the file never had.
    EXPECT_FALSE(after.contains("[Absent]"));
}

TEST_F(ProfileModelTest, SavesTheChoicesOfEditableParametersAndNothingElse)
{
    const QByteArray content = kWorkedExample + "[Preset]\r\nSort=3\r\nReadOnly=1\r\ncmd=-preset\r\n"
                                                "Caption=Fast,Slow,\r\nValue=fast,slow,\r\nIndex=0\r\n";
    QByteArray withPreset = content;
    // Raising Para to 5 and adding key 4 registers Preset as a read-only pick list in the advanced
    // grid.
    withPreset.replace("Para=4", "Para=5").replace("3=Deinterlace\r\n", "3=Deinterlace\r\n4=Preset\r\n");
    const QString path = profile("example", withPreset);
    model.LoadProfile(path);
    // Captions match without regard to case, so "codec a" selects Codec A.
    ASSERT_TRUE(model.chooseShownText(ProfileGrid::Video, "Video Codec", "codec a"));
    ASSERT_TRUE(model.chooseShownText(ProfileGrid::Audio, "Audio Bitrate", "96"));
    // A read-only list still follows its drop-down list, but is never saved.
    ASSERT_TRUE(model.chooseShownText(ProfileGrid::Advanced, "Preset", "Slow"));
    model.SaveProfile(path);

    const QByteArray saved = readFile(path);
    // A pick-list choice is stored as its index into the captions; Codec A is 0.
    EXPECT_TRUE(sectionBytes(saved, "Video Codec").endsWith("Index=0\r\n"));
    EXPECT_TRUE(sectionBytes(saved, "Audio Bitrate").contains("Caption=96\r\nValue=96\r\n"));
    // Read-only sections and Main keep their bytes, even though Preset's shown choice changed.
    for (const QByteArray section : {"Deinterlace", "Preset", "Main"})
        EXPECT_EQ(sectionBytes(saved, section), sectionBytes(withPreset, section)) << section.constData();

    ProfileModel reloaded;
    reloaded.LoadProfile(path);
    EXPECT_EQ(reloaded.shownText(ProfileGrid::Video, "Video Codec"), "Codec A");
    EXPECT_EQ(reloaded.shownText(ProfileGrid::Audio, "Audio Bitrate"), "96");
    // Preset shows its stored Index 0, Fast, because Slow was never saved.
    EXPECT_EQ(reloaded.shownText(ProfileGrid::Advanced, "Preset"), "Fast");
}

TEST_F(ProfileModelTest, ACustomSizeIsStoredAsOriginalSizeAndStaysInTheGrid)
{
    QByteArray content = kWorkedExample;
    // Moves Original Size to index 1, so the saved index can be seen to follow that caption's
    // position.
    content.replace("Caption=Original Size,320x240,Custom Size,\r\nValue=,320x240,,\r\nIndex=0",
                    "Caption=320x240,Original Size,Custom Size,\r\nValue=320x240,,,\r\nIndex=0");
    const QString path = profile("example", content);
    model.LoadProfile(path);
    ASSERT_TRUE(model.chooseShownText(ProfileGrid::Video, "Video Size", "640x480"));
    EXPECT_TRUE(model.saveChoices(path));
    EXPECT_EQ(model.shownText(ProfileGrid::Video, "Video Size"), "640x480");
    // A custom size is saved as Index=1, the position of Original Size, while the grid keeps
    // showing 640x480.
    EXPECT_TRUE(sectionBytes(readFile(path), "Video Size").endsWith("Index=1\r\n"));

    // Saved as a copy, which loads without error.
    const QString copy = program.path("Profiles/copy.apf");
    // A stale file where the copy goes, whose bytes must not survive SaveProfileAs.
    program.writeFile("Profiles/copy.apf", "old content");
    model.SaveProfileAs(path, copy);
    EXPECT_EQ(model.shownText(ProfileGrid::Video, "Video Size"), "640x480");
    EXPECT_EQ(readFile(copy), readFile(path));
    ProfileModel fromCopy;
    EXPECT_TRUE(fromCopy.LoadProfile(copy));
    // The copy shows Original Size, because only the index was written, not the custom text.
    EXPECT_EQ(fromCopy.shownText(ProfileGrid::Video, "Video Size"), "Original Size");
}

TEST_F(ProfileModelTest, AListChoiceThatIsNoCaptionLeavesItsIndexAlone)
{
    // A "Video Size" without "Original Size" has no position for a custom size.
    QByteArray content = kWorkedExample;
    content.replace("Caption=Original Size,320x240,Custom Size,\r\nValue=,320x240,,\r\nIndex=0",
                    "Caption=320x240,Custom Size,\r\nValue=320x240,,\r\nIndex=1");
    const QString path = profile("example", content);
    model.LoadProfile(path);
    ASSERT_TRUE(model.chooseShownText(ProfileGrid::Video, "Video Size", "640x480"));
    model.saveChoices(path);
    // With no Original Size caption the saved Index stays at the loaded 1, and the file still
    // loads.
    EXPECT_TRUE(sectionBytes(readFile(path), "Video Size").endsWith("Index=1\r\n"));
    ProfileModel reloaded;
    EXPECT_TRUE(reloaded.LoadProfile(path));
}

TEST_F(ProfileModelTest, SavingOverItsOwnFileSavesInPlace)
{
    const QString path = profile("example", kWorkedExample);
    model.LoadProfile(path);
    model.chooseShownText(ProfileGrid::Video, "Video Codec", "Codec A");
    // When source and destination are the same path, the choice is written into the file itself.
    model.SaveProfileAs(path, path);
    EXPECT_TRUE(sectionBytes(readFile(path), "Video Codec").endsWith("Index=0\r\n"));
    EXPECT_TRUE(readFile(path).startsWith("[Main]\r\nType=avi\r\n"));
}

TEST_F(ProfileModelTest, ARefusedWriteRaisesItsErrorAndKeepsTheCustomSizeShown)
{
    const QString path = profile("example", kWorkedExample);
    model.LoadProfile(path);
    model.chooseShownText(ProfileGrid::Video, "Video Size", "640x480");
    // Read-only permissions make the write fail.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    try {
        model.saveChoices(path);
        ADD_FAILURE() << "no error";
    } catch (const IniWriteError& error) {
        // saveChoices throws IniWriteError naming the path rather than returning false.
        EXPECT_EQ(error.text(), "Unable to write to " + path);
    }
    EXPECT_EQ(model.shownText(ProfileGrid::Video, "Video Size"), "640x480");
    // The failed write leaves the file's bytes untouched.
    EXPECT_EQ(readFile(path), kWorkedExample);
}

TEST_F(ProfileModelTest, SaveAsOntoAFullDiskKeepsTheProfileThere)
{
    const QString source = profile("example", kWorkedExample);
    program.makeFolder("full");
    const ScratchMount mount(program.path("full"), 64);
    if (!mount.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QByteArray old = "[Main]\r\nType=mkv\r\n" + QByteArray(8192, ';');
    program.writeFile("full/Old.apf", old);
    QFile filler(program.path("full/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Writes until one comes up short, leaving the mount without free space; Unbuffered makes each
    // short write show at once.
    while (filler.write(QByteArray(4096, 'x')) == 4096) {
    }

    // The copy fails; the old file, which has no parameters to take the choices, stays whole.
    model.LoadProfile(source);
    model.SaveProfileAs(source, program.path("full/Old.apf"));
    // The old file stays whole after the failed copy.
    EXPECT_EQ(readFile(program.path("full/Old.apf")), old);
}

TEST_F(ProfileModelTest, ChoosesShownTextsAsTheEditorWould)
{
    model.LoadProfile(profile("example", kWorkedExample));
    const struct
    {
        ProfileGrid grid;
        const char* row;
        const char* text;
        bool accepted;
        // accepted is what chooseShownText returns, and shown is the text afterwards. A refused
        // choice leaves the previous text, so the cases depend on their order. Video Size takes
        // "$280x-1" and "x280x480" but refuses "640 x480" and "640x". A read-only row, or one the
        // file lacks, refuses every text.
        const char* shown;
    } cases[] = {
        {ProfileGrid::Video, "Video Codec", "CODEC A", true, "Codec A"},
        {ProfileGrid::Video, "Video Codec", "Codec C", false, "Codec A"},
        {ProfileGrid::Video, "Video Size", "640x480", true, "640x480"},
        {ProfileGrid::Video, "Video Size", "$280x-1", true, "$280x-1"},
        {ProfileGrid::Video, "Video Size", "x280x480", true, "x280x480"},
        {ProfileGrid::Video, "Video Size", "640 x480", false, "x280x480"},
        {ProfileGrid::Video, "Video Size", "640x", false, "x280x480"},
        {ProfileGrid::Audio, "Audio Bitrate", "any text", true, "any text"},
        {ProfileGrid::Advanced, "Deinterlace", "Off", false, "On"},
        {ProfileGrid::Audio, "Channels", "2", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.chooseShownText(c.grid, c.row, c.text), c.accepted) << c.row << " " << c.text;
        EXPECT_EQ(model.shownText(c.grid, c.row), QString::fromUtf8(c.shown)) << c.row << " " << c.text;
    }
}

} // namespace
