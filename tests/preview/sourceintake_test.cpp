/*
 * Tests how a source path comes from the command line and whether it can be loaded, using a
 * temporary program folder with an "in" subfolder. commandLineSource() takes the first argument,
 * made absolute against the current folder. An argument with a .tmp extension, in either case, is
 * read as a list, and its first line is returned instead. A list that cannot be read, and any
 * named pipe, throws a BrindlecutError that names the path. The open dialog's filters are checked
 * last.
 */
#include "app/opendialog.h"
#include "app/openfilter.h"
#include "app/sourceintake.h"
#include "platform/errors.h"
#include "support/tempprogramdir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SourceIntakeTest : public ::testing::Test
{
protected:
    void SetUp() override { folder.makeFolder("in"); }
    // Tests change the current folder, so the folder recorded when the fixture was built is
    // restored after each test.
    void TearDown() override { QDir::setCurrent(m_previousCurrent); }

    QString path(const QString& relative) const { return folder.path(relative); }

    TempProgramDir folder;
    QString m_previousCurrent = QDir::currentPath();
};

// An empty argument list gives "", and any argument after the first is ignored.
TEST_F(SourceIntakeTest, TakesTheFirstArgumentMadeAbsolute)
{
    EXPECT_EQ(commandLineSource({}), "");
    EXPECT_EQ(commandLineSource({path("in/Trip.wmv"), path("other.avi")}), path("in/Trip.wmv"));

    QDir::setCurrent(path("in"));
    EXPECT_EQ(commandLineSource({"Trip.wmv"}), path("in/Trip.wmv"));
    // Only the relative path is joined to the current folder; ".." segments are kept, not
    // resolved.
    EXPECT_EQ(commandLineSource({"../in/Trip.wmv"}), path("in/../in/Trip.wmv"));
}

// A CR, an LF or a CRLF each ends the first line; an empty first line gives "", and a first line
// naming another list is returned as it is.
TEST_F(SourceIntakeTest, ListFileGivesItsFirstLineAsItStands)
{
    QDir::setCurrent(path("in"));
    const struct
    {
        const char* content;
        QString expected;
    } cases[] = {
        {"/v/First.wmv\r\n/v/Second.wmv\r\n", "/v/First.wmv"},
        {"/v/First.wmv\n/v/Second.wmv", "/v/First.wmv"},
        {"/v/First.wmv\r/v/Second.wmv", "/v/First.wmv"},
        {"/v/Only.wmv", "/v/Only.wmv"},
        {"/v/List.txt\n", "/v/List.txt"},
        {"\r\n/v/Second.wmv", ""},
        // Nothing is trimmed; a line that is no absolute path is joined to the current folder.
        {" \"/v/Quoted name.wmv\" \n", path("in") + "/ \"/v/Quoted name.wmv\" "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        folder.writeFile("in/List.TMP", c.content);
        EXPECT_EQ(commandLineSource({path("in/List.TMP")}), c.expected);
    }
    // Reading the list leaves the file in place.
    EXPECT_TRUE(QFile::exists(path("in/List.TMP")));
}

// A missing list, an empty list and a folder with the list's name each throw.
TEST_F(SourceIntakeTest, UnreadableOrEmptyListFileIsAnErrorNamingIt)
{
    folder.writeFile("in/Empty.tmp", "");
    folder.makeFolder("in/Folder.tmp");
    for (const QString& list : {path("in/Missing.tmp"), path("in/Empty.tmp"), path("in/Folder.tmp")}) {
        SCOPED_TRACE(list.toStdString());
        try {
            commandLineSource({list});
            ADD_FAILURE() << "no error";
        } catch (const BrindlecutError& error) {
            EXPECT_TRUE(error.text().contains(list)) << error.text().toStdString();
        }
    }
}

TEST_F(SourceIntakeTest, ListFileIsReadOnlyAsFarAsItsFirstLine)
{
    // A first line, then a rest larger than any memory: reading the whole list would fail or take an age.
    folder.writeFile("in/Huge.tmp", "/v/First.wmv\n\x01\xff");
    QFile huge(path("in/Huge.tmp"));
    // Grows the file to 2^40 bytes, which works only where the file system allows sparse files.
    if (!huge.resize(qint64(1) << 40))
        GTEST_SKIP() << "no sparse file of a terabyte here";
    EXPECT_EQ(commandLineSource({path("in/Huge.tmp")}), "/v/First.wmv");
}

TEST_F(SourceIntakeTest, NamedPipeIsRefusedUnopenedAndNamed)
{
    // Opening a named pipe waits for a writer: a test that opened one would hang.
    const QString pipe = path("in/Pipe.avi");
    const QString pipeList = path("in/Pipe.tmp");
    for (const QString& fifo : {pipe, pipeList})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    folder.writeFile("in/ToPipe.tmp", QFile::encodeName(pipe) + "\n");
    const struct
    {
        QString argument;
        QString named;
    } cases[] = {{pipe, pipe}, {pipeList, pipeList}, {path("in/ToPipe.tmp"), pipe}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        try {
            commandLineSource({c.argument});
            ADD_FAILURE() << "no error";
        } catch (const BrindlecutError& error) {
            EXPECT_EQ(error.text(), c.named + " is not a regular file.");
        }
    }
    EXPECT_FALSE(isLoadableSource(pipe, {".avi"}));
}

// Extensions match in any case; a folder, a missing file, a file with no extension and an empty
// path are each rejected.
TEST_F(SourceIntakeTest, LoadsOnlyExistingFilesWithASupportedExtension)
{
    const QStringList supported = {".avi", ".mpg", ".mpeg", ".mp4", ".wmv", ".mov", ".vob", ".asf"};
    folder.writeFile("in/Clip.AVI", "x");
    folder.writeFile("in/Clip.Mp4", "x");
    folder.writeFile("in/Notes.txt", "x");
    folder.writeFile("in/noextension", "x");
    folder.makeFolder("in/Movie.avi");
    EXPECT_TRUE(isLoadableSource(path("in/Clip.AVI"), supported));
    EXPECT_TRUE(isLoadableSource(path("in/Clip.Mp4"), supported));
    EXPECT_FALSE(isLoadableSource(path("in/Notes.txt"), supported));
    EXPECT_FALSE(isLoadableSource(path("in/noextension"), supported));
    EXPECT_FALSE(isLoadableSource(path("in/Missing.avi"), supported));
    EXPECT_FALSE(isLoadableSource(path("in/Movie.avi"), supported));
    EXPECT_FALSE(isLoadableSource("", supported));
}

TEST(OpenDialogFilterTest, NameFiltersKeepTheDescriptionsAndMatchAnyCase)
{
    // Two extensions give four filters: a combined one, one per extension, and "All Files".
    const QStringList filters = fileDialogNameFilters(buildOpenDialogFilter({".avi", ".mp4"}));
    ASSERT_EQ(filters.size(), 4);
    EXPECT_EQ(filters[0], "All Support Files(*.avi;*.mp4;) (*.[aA][vV][iI] *.[mM][pP]4)");
    EXPECT_EQ(filters[1], "AVI Files (*.avi) (*.[aA][vV][iI])");
    EXPECT_EQ(filters[3], "All Files (*.*) (*)");

    // A case-sensitive whole-name match shows that the bracketed letters alone make each pattern
    // accept any case.
    const auto matches = [](const QString& pattern, const QString& name) {
        return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch();
    };
    for (const char* name : {"clip.avi", "CLIP.AVI", "Clip.Avi"})
        EXPECT_TRUE(matches("*.[aA][vV][iI]", name)) << name;
    EXPECT_FALSE(matches("*.[aA][vV][iI]", "clip.avi.txt"));
    EXPECT_TRUE(matches("*", "README"));
}

} // namespace
