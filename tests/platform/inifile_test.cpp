/*
 * Tests IniFile against exact bytes written into a temporary folder for each test. Reads follow
 * the private profile rules: names match without regard to case or surrounding blanks, the first
 * matching section and key win, a matching pair of quotes is stripped, and text values are cut to
 * 2047 characters. Integers accept decimal and hex, and anything else gives the default. A write
 * changes only one value's bytes and keeps the line ending, byte-order mark and permissions. A
 * refused write throws IniWriteError and leaves the file and the instance's reads unchanged.
 */
#include "platform/errors.h"
#include "platform/inifile.h"
#include "support/scratchmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

#ifdef Q_OS_WIN
// A write into an empty or missing file has no line ending to copy, so it uses the platform's.
const QByteArray kNewFileLineEnding = "\r\n";
#else
const QByteArray kNewFileLineEnding = "\n";
#endif

class IniFileTest : public testing::Test
{
protected:
    // Asserting the folder here stops every test before it writes anywhere else.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }

    // Gives back the file name so a test can hand it straight to IniFile. It uses EXPECT because a
    // helper that returns a value cannot ASSERT.
    QString write(const QByteArray& content, const QString& name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(content), content.size());
        return file.fileName();
    }

    static QByteArray read(const QString& filePath)
    {
        QFile file(filePath);
        // Folders and missing paths read as a marker. A refused write must leave that marker
        // unchanged as well.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_dir;
};

// Each line exercises one rule: a key before any section, comments that start with ';' even when
// indented, a key named twice in different case, a second [main] section, a line without '=', a
// value holding a later '=', and a ';' after a value.
const QByteArray kSample = "Orphan=before any section\n"
                           "; a comment\n"
                           "[Main]\n"
                           "Type = mp4\n"
                           ";Hidden=1\n"
                           "  ; Indented=1\n"
                           "Empty=\n"
                           "Quoted = \" spaced value \"\n"
                           "Single='x'\n"
                           "Mismatch=\"x'\n"
                           "Lone=\"\n"
                           "Inner=a \"b\" c\n"
                           "NoEquals line\n"
                           "Dup=first\n"
                           "dup=second\n"
                           "\tTabbed\t=\tvalue\t\n"
                           "Path=C:\\Out\\=x\n"
                           "  [ Spaced Section ]  \n"
                           "Key=in spaced\n"
                           "[main]\n"
                           "Type=second main section\n"
                           "Later=only in the second\n"
                           "[Numbers]\n"
                           "Dec=42\n"
                           "Hex=$1F\n"
                           "Hex2=0x10\n"
                           "Neg= -5\n"
                           "Word=yes\n"
                           "Blank=\n"
                           "Big=2147483648\n"
                           "Quoted=\"7\"\n"
                           "Trail=7 ; not a comment\n"
                           "Two=2\n"
                           "Zero=0\n";

// Mismatch and Lone keep their quotes because only a matching pair at both ends is stripped. Later
// gives the default because only the first [Main] is read. Path splits at the first '=' only.
TEST_F(IniFileTest, ReadsStringsWithThePrivateProfileRules)
{
    const IniFile ini(write(kSample));
    const struct
    {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Main", "Type", "mp4"},
        {"MAIN", "tYPE", "mp4"},
        {" Main ", " Type ", "mp4"},
        {"Main", "Empty", ""},
        {"Main", "Absent", "<default>"},
        {"Absent", "Type", "<default>"},
        {"Main", "Orphan", "<default>"},
        {"Main", "Hidden", "<default>"},
        {"Main", "; Indented", "<default>"},
        {"Main", "Quoted", " spaced value "},
        {"Main", "Single", "x"},
        {"Main", "Mismatch", "\"x'"},
        {"Main", "Lone", "\""},
        {"Main", "Inner", "a \"b\" c"},
        {"Main", "NoEquals line", "<default>"},
        {"Main", "Dup", "first"},
        {"Main", "Tabbed", "value"},
        {"Main", "Path", "C:\\Out\\=x"},
        {"Main", "Later", "<default>"},
        {"spaced section", "key", "in spaced"},
        {"Numbers", "Trail", "7 ; not a comment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << '/' << c.key);
        EXPECT_EQ(
            ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("<default>")),
            QString::fromLatin1(c.expected));
    }
}

// Hex=$1F gives 31 and Hex2=0x10 gives 16. Big is one past the largest 32-bit integer, and Trail
// and Word have text that is not a number, so all three fall back. Quoted loses its quotes and
// reads as 7.
TEST_F(IniFileTest, ReadsIntegersAndBooleansByTheIntegerRule)
{
    const IniFile ini(write(kSample));
    const struct
    {
        const char* key;
        std::int32_t expected; // with the default -99
    } cases[] = {
        {"Dec", 42},  {"Hex", 31},   {"Hex2", 16},   {"Neg", -5},     {"Word", -99}, {"Blank", -99},
        {"Big", -99}, {"Quoted", 7}, {"Trail", -99}, {"Absent", -99}, {"Two", 2},    {"Zero", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(ini.readInteger(QStringLiteral("numbers"), key, -99), c.expected);
        // A boolean is an integer, and text that is none gives the default.
        const bool isInteger = c.expected != -99;
        EXPECT_EQ(ini.readBool(QStringLiteral("Numbers"), key, true), isInteger ? c.expected != 0 : true);
        EXPECT_EQ(ini.readBool(QStringLiteral("Numbers"), key, false), isInteger ? c.expected != 0 : false);
    }
}

// Sections are listed once each, under their first spelling with blanks trimmed. The keys of main
// come from the first [Main] only, without dup, the line lacking '=', or the key before any
// section.
TEST_F(IniFileTest, ListsSectionsAndKeysOfTheFirstMatchingSection)
{
    const IniFile ini(write(kSample));
    // The second [main] section adds no entry to the list.
    EXPECT_EQ(ini.readSections(),
              QStringList({QStringLiteral("Main"), QStringLiteral("Spaced Section"), QStringLiteral("Numbers")}));
    EXPECT_EQ(ini.readSection(QStringLiteral("main")),
              QStringList({QStringLiteral("Type"), QStringLiteral("Empty"), QStringLiteral("Quoted"),
                           QStringLiteral("Single"), QStringLiteral("Mismatch"), QStringLiteral("Lone"),
                           QStringLiteral("Inner"), QStringLiteral("Dup"), QStringLiteral("Tabbed"),
                           QStringLiteral("Path")}));
    EXPECT_TRUE(ini.readSection(QStringLiteral("Absent")).isEmpty());
    EXPECT_TRUE(ini.sectionExists(QStringLiteral("NUMBERS")));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Absent")));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("Main"), QStringLiteral("empty")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Main"), QStringLiteral("NoEquals line")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Main"), QStringLiteral("Later")));
}

TEST_F(IniFileTest, AcceptsEveryLineEndingAndAByteOrderMark)
{
    // The cases cover LF, CRLF and lone CR, a mix of endings after a byte-order mark, and a last
    // line without an ending.
    const QByteArray contents[] = {
        "[Main]\nA=1\nB=two\n",
        "[Main]\r\nA=1\r\nB=two\r\n",
        "[Main]\rA=1\rB=two\r",
        "\xEF\xBB\xBF[Main]\r\nA=1\r\nB=two",
        "\xEF\xBB\xBF[Main]\nA=1\r\nB=two\r",
    };
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.toStdString());
        const IniFile ini(write(content));
        EXPECT_EQ(ini.readInteger(QStringLiteral("Main"), QStringLiteral("A"), 0), 1);
        EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("B"), QString()), QStringLiteral("two"));
    }
}

// The cut counts characters, not bytes: é takes two UTF-8 bytes, yet 2100 of them still keep 2047
// characters. The quotes go before the cut, so a quoted 2049-character value yields its 2047 inner
// characters.
TEST_F(IniFileTest, CutsTextValuesTo2047Characters)
{
    const QString e = QStringLiteral("\u00e9");
    const struct
    {
        QString value;
        QString expected;
    } cases[] = {
        {QString(2047, QLatin1Char('x')), QString(2047, QLatin1Char('x'))},
        {QString(3000, QLatin1Char('x')), QString(2047, QLatin1Char('x'))},
        {QLatin1Char('"') + QString(2047, QLatin1Char('y')) + QLatin1Char('"'), QString(2047, QLatin1Char('y'))},
        {e.repeated(2100), e.repeated(2047)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.size());
        const IniFile ini(write("[Main]\nLong=" + c.value.toUtf8() + "\n"));
        EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("Long"), QString()), c.expected);
    }
}

// One write with the exact file bytes before it and after it.
struct WriteCase
{
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

// A replaced value keeps the key's own spelling, its leading blanks and the blanks around '=', but
// drops the blanks after the old value. Only the first Overwrite in the first [Main] changes. A
// new key goes right after the section's last key line, ahead of trailing comments and blank
// lines. A new section is appended, with its names trimmed, in the file's own line ending.
TEST_F(IniFileTest, WriteChangesOnlyTheBytesOfOneValue)
{
    const QByteArray prefs = "; Brindlecut preferences\r\n"
                             "[Main]\r\n"
                             "Overwrite = 1\r\n"
                             "  Auto Exit=1  \r\n"
                             "Output Dir=\r\n"
                             "overwrite=1\r\n"
                             "; end of Main\r\n"
                             "\r\n"
                             "[Default]\r\n"
                             "Overwrite=1\r\n";
    const WriteCase cases[] = {
        {"replace keeps the key text and blanks", prefs, "main", "OVERWRITE", "0",
         "; Brindlecut preferences\r\n[Main]\r\nOverwrite = 0\r\n  Auto Exit=1  \r\nOutput Dir=\r\noverwrite=1\r\n"
         "; end of Main\r\n\r\n[Default]\r\nOverwrite=1\r\n"},
        {"replace drops trailing blanks", prefs, "Main", "Auto Exit", "0",
         "; Brindlecut preferences\r\n[Main]\r\nOverwrite = 1\r\n  Auto Exit=0\r\nOutput Dir=\r\noverwrite=1\r\n"
         "; end of Main\r\n\r\n[Default]\r\nOverwrite=1\r\n"},
        {"replace an empty value", prefs, "Main", "Output Dir", "/home/me/Videos/",
         "; Brindlecut preferences\r\n[Main]\r\nOverwrite = 1\r\n  Auto Exit=1  \r\nOutput Dir=/home/me/Videos/\r\n"
         "overwrite=1\r\n; end of Main\r\n\r\n[Default]\r\nOverwrite=1\r\n"},
        {"replace in a later section", prefs, "Default", "Overwrite", "0",
         "; Brindlecut preferences\r\n[Main]\r\nOverwrite = 1\r\n  Auto Exit=1  \r\nOutput Dir=\r\noverwrite=1\r\n"
         "; end of Main\r\n\r\n[Default]\r\nOverwrite=0\r\n"},
        {"add after the last key of the section", prefs, "Main", "Profile", "3",
         "; Brindlecut preferences\r\n[Main]\r\nOverwrite = 1\r\n  Auto Exit=1  \r\nOutput Dir=\r\noverwrite=1\r\n"
         "Profile=3\r\n; end of Main\r\n\r\n[Default]\r\nOverwrite=1\r\n"},
        {"add a section", prefs, " Extra ", " Key ", "v",
         "; Brindlecut preferences\r\n[Main]\r\nOverwrite = 1\r\n  Auto Exit=1  \r\nOutput Dir=\r\noverwrite=1\r\n"
         "; end of Main\r\n\r\n[Default]\r\nOverwrite=1\r\n[Extra]\r\nKey=v\r\n"},
        {"add to a section without keys", "[Main]\n; none yet\n[Other]\nB=2\n", "Main", "A", "1",
         "[Main]\nA=1\n; none yet\n[Other]\nB=2\n"},
        {"add after a last line without line ending", "[Main]\nA=1", "Main", "B", "2", "[Main]\nA=1\nB=2"},
        {"add a section after a last line without line ending", "[Main]\r\nA=1", "Other", "B", "2",
         "[Main]\r\nA=1\r\n[Other]\r\nB=2\r\n"},
        {"add a section to an empty file", "", "Main", "A", "1",
         "[Main]" + kNewFileLineEnding + "A=1" + kNewFileLineEnding},
        {"keep a byte-order mark", "\xEF\xBB\xBF[Main]\r\nA=1\r\n", "Main", "A", "2", "\xEF\xBB\xBF[Main]\r\nA=2\r\n"},
        {"keep a lone CR file's line ending", "[Main]\rA=1\r", "Main", "B", "2", "[Main]\rA=1\rB=2\r"},
        {"write UTF-8", "[Main]\nA=1\n", "Main", "A", "Vid\xC3\xA9os", "[Main]\nA=Vid\xC3\xA9os\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(c.before);
        const QString value = QString::fromUtf8(c.value);
        IniFile ini(file);
        // The writing instance and a fresh instance must both read the new value, so the writer's
        // cached view and the file agree.
        ini.writeString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), value);
        EXPECT_EQ(read(file), c.after);
        EXPECT_EQ(ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString()), value);
        EXPECT_EQ(IniFile(file).readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString()),
                  value);
    }
}

// Reading a missing file gives the default. The first write creates the file, and the third write,
// spelled overwrite, replaces the first key's line instead of adding one.
TEST_F(IniFileTest, WritesCreateAMissingFileAndBuildOnEachOther)
{
    const QString file = path(QStringLiteral("Preferences.ini"));
    IniFile ini(file);
    EXPECT_TRUE(ini.readBool(QStringLiteral("Main"), QStringLiteral("Overwrite"), true));
    ini.writeBool(QStringLiteral("Main"), QStringLiteral("Overwrite"), false);
    ini.writeInteger(QStringLiteral("Main"), QStringLiteral("Profile"), -1);
    ini.writeBool(QStringLiteral("Main"), QStringLiteral("overwrite"), true);

    const QByteArray& eol = kNewFileLineEnding;
    EXPECT_EQ(read(file), "[Main]" + eol + "Overwrite=1" + eol + "Profile=-1" + eol);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Main"), QStringLiteral("Profile"), 0), -1);
}

TEST_F(IniFileTest, WriteKeepsTheFilePermissions)
{
    const QString file = write("[Main]\nA=1\n");
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permissions));
    IniFile(file).writeString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("2"));
    // The User flags are masked out on both sides because they depend on which account runs the
    // test, not on the file.
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              permissions & ~(QFileDevice::ReadUser | QFileDevice::WriteUser));
}

// None of the four targets can be written: a read-only file, a path under a plain file, a folder
// and a path under a missing folder. Each throws an error whose text and path name the target.
TEST_F(IniFileTest, RefusedWritesThrowAndChangeNothing)
{
    const QByteArray content = "[Main]\r\nA=1 ; kept\r\n";
    const QString readOnly = write(content, QStringLiteral("readonly.ini"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther | QFileDevice::ReadUser));
    const QString plainFile = write("not a folder", QStringLiteral("plain"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));

    const QString targets[] = {
        readOnly,                                       // no write permission, refused even for root
        plainFile + QStringLiteral("/Preferences.ini"), // a parent that is a file
        path(QStringLiteral("folder.ini")),             // a folder
        path(QStringLiteral("absent/Preferences.ini")), // a parent that does not exist
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        // For the folder and the missing paths this is the unreadable marker, which must stay that
        // way.
        const QByteArray before = read(target);
        IniFile ini(target);
        const QString valueBefore = ini.readString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("-"));
        try {
            ini.writeString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("2"));
            ADD_FAILURE() << "the write was not refused";
        } catch (const IniWriteError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Unable to write to ") + target);
            EXPECT_EQ(error.path(), target);
        }
        EXPECT_EQ(read(target), before);
        EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("-")), valueBefore);
    }
    // The refused write must not create the missing parent folder.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("absent"))));
}

// Only blanks and tabs surround a name; any other white space belongs to it, so every name listed is found.
TEST_F(IniFileTest, NamesWithOtherWhiteSpaceAreFoundAndWrittenInPlace)
{
    // The text holds a zero byte, so its size comes from sizeof minus the terminator rather than
    // from where the zero ends it.
    const char raw[] = "[Video Codec\xC2\xA0]\n\x0C\x00Key=1\n"; // a no-break space, a form feed, a zero
    const QByteArray content(raw, sizeof raw - 1);
    const QString file = write(content);
    IniFile ini(file);
    const QStringList sections = ini.readSections();
    ASSERT_EQ(sections.size(), 1);
    const QStringList keys = ini.readSection(sections[0]);
    ASSERT_EQ(keys.size(), 1);
    // The five characters are the form feed, the zero and "Key". This shows that only blanks and
    // tabs were trimmed from the name.
    EXPECT_EQ(keys[0].size(), 5);
    EXPECT_EQ(ini.readString(sections[0], keys[0], QStringLiteral("absent")), "1");
    ini.writeString(sections[0], keys[0], QStringLiteral("2"));
    // Only the value byte changes; the odd characters in both names stay exactly as they were.
    EXPECT_EQ(read(file), QByteArray(content).replace("Key=1", "Key=2"));
}

// Each CR and each LF becomes one blank. That is why the CRLF turns into two blanks before "b/".
TEST_F(IniFileTest, LineBreaksInAValueCannotAddKeysOrSections)
{
    // A folder may be named so; written as it is, it would switch the power-off on.
    const QString folder = QStringLiteral("/videos/a\nAuto Turn Off=1\r[Extra]\r\nb/");
    for (const QByteArray& content : {QByteArray("[Main]\nOutput Dir=/old/\nAuto Turn Off=0\n"), QByteArray()}) {
        const QString file = write(content, QStringLiteral("Preferences.ini"));
        IniFile(file).writeString(QStringLiteral("Main"), QStringLiteral("Output Dir"), folder);
        const IniFile ini(file);
        EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("Output Dir"), QString()),
                  QStringLiteral("/videos/a Auto Turn Off=1 [Extra]  b/"));
        EXPECT_EQ(ini.readSections(), QStringList{QStringLiteral("Main")});
        // With prior content the section keeps Output Dir and Auto Turn Off; from an empty file it
        // holds only Output Dir. Either way the write adds no key.
        EXPECT_EQ(ini.readSection(QStringLiteral("Main")).size(), content.isEmpty() ? 1 : 2);
        EXPECT_EQ(ini.readInteger(QStringLiteral("Main"), QStringLiteral("Auto Turn Off"), 0), 0);
    }
}

#ifdef BRINDLECUT_INTERRUPTED_WRITER
TEST_F(IniFileTest, AWriterKilledBeforeTheReplaceLeavesTheOldFileWhole)
{
    const QByteArray content = "[Main]\nOverwrite=0\nOutput Dir=/videos/\n";
    const QString file = write(content, QStringLiteral("Preferences.ini"));
    QProcess writer;
    writer.start(QStringLiteral(BRINDLECUT_INTERRUPTED_WRITER),
                 {file, QStringLiteral("Main"), QStringLiteral("Overwrite"), QStringLiteral("1")});
    // A writer that hangs fails the test after 30 seconds instead of stalling the suite.
    ASSERT_TRUE(writer.waitForFinished(30000));
    // Killed where the new file was to replace the old one, not ended of its own accord.
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAll().toStdString();
    // The target's bytes are untouched up to the replace step, so a crash there loses nothing.
    EXPECT_EQ(read(file), content);
    EXPECT_EQ(IniFile(file).readString(QStringLiteral("Main"), QStringLiteral("Overwrite"), QString()), "0");
}
#endif

// A folder the write cannot go into, locked by a read-only tmpfs where this process may mount one (root),
// else by its permissions; and a full disk. The write is refused and the file keeps its bytes.
TEST_F(IniFileTest, ReadOnlyOrFullFolderRefusesTheWriteAndKeepsTheFile)
{
    const QByteArray content = "[Main]\nA=1\n" + QByteArray(8192, ';') + "\n";
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        const QString folder = path(full ? QStringLiteral("full") : QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const ScratchMount mount(folder, 64);
        // Without a mount, the locked case depends on folder permissions, and those only help when
        // they actually bind this process.
        const bool locksByPermissions = !full && permissionsBindThisProcess(path(QStringLiteral("probe")));
        if (!mount.mounted() && !locksByPermissions) {
            std::cout << "skipped: no tmpfs can be mounted here, and the folder's permissions do not bind\n";
            continue;
        }
        const QString file = write(content, (full ? QStringLiteral("full") : QStringLiteral("locked")) +
                                                QStringLiteral("/Preferences.ini"));
        if (full) {
            QFile filler(folder + QStringLiteral("/filler"));
            // An unbuffered file sends each block straight to the file system, so the first short
            // write shows the disk is full before the ini write runs.
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        } else if (mount.mounted()) {
            // A mounted tmpfs is made read-only; otherwise the folder's own write permission is
            // removed.
            ASSERT_TRUE(mount.makeReadOnly());
        } else {
            ASSERT_TRUE(setFolderWritable(folder, false));
        }
        EXPECT_THROW(IniFile(file).writeString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("2")),
                     IniWriteError);
        // Write permission is given back only when the folder was locked by its permissions. A
        // mount is released by ScratchMount itself.
        if (!mount.mounted())
            setFolderWritable(folder, true); // so the temporary folder can go
        // Even on a full disk the file must still hold all of its old bytes after the refused
        // write.
        EXPECT_EQ(read(file), content);
    }
}

} // namespace
