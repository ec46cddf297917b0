// An INI file of any bytes: every read answers, and a write changes the key it writes and nothing else.
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/inifile.h"

#include <QMap>
#include <QPair>

namespace {

using Key = QPair<QString, QString>;

// Every value the file holds, by section and key name without regard to case.
QMap<Key, QString> valuesOf(const IniFile& ini)
{
    QMap<Key, QString> values;
    for (const QString& section : ini.readSections()) {
        FUZZ_CHECK(ini.sectionExists(section));
        for (const QString& key : ini.readSection(section)) {
            FUZZ_CHECK(ini.valueExists(section, key));
            ini.readInteger(section, key, 0);
            values.insert({section.toCaseFolded(), key.toCaseFolded()}, ini.readString(section, key, QString()));
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = writeFuzzFile(QStringLiteral("Fuzz.ini"), fuzzBytes(data, size));
    const IniFile before(path);
    const QMap<Key, QString> old = valuesOf(before);

    // The last byte picks what to write: a new section, a new key of a section, or a key already there.
    const unsigned pick = size > 0 ? data[size - 1] : 0;
    const QStringList sections = before.readSections();
    QString section = QStringLiteral("Fuzz Section");
    QString key = QStringLiteral("Fuzz Key");
    if (pick % 3 != 0 && !sections.isEmpty()) {
        section = sections[static_cast<qsizetype>(pick / 3) % sections.size()];
        const QStringList keys = before.readSection(section);
        if (pick % 3 == 2 && !keys.isEmpty())
            key = keys[static_cast<qsizetype>(pick / 3) % keys.size()];
    }
    const QString values[] = {QString(), QStringLiteral("1"), QStringLiteral("written value"),
                              QStringLiteral("/a folder/with blanks/")};
    const QString& value = values[pick % 4];

    IniFile writer(path);
    try {
        writer.writeString(section, key, value);
    } catch (const IniWriteError&) {
        FUZZ_CHECK(false);
    }

    const IniFile after(path);
    QMap<Key, QString> expected = old;
    expected.insert({section.toCaseFolded(), key.toCaseFolded()}, value);
    FUZZ_CHECK(valuesOf(after) == expected);
    FUZZ_CHECK(after.readString(section, key, QStringLiteral("absent")) == value);
    return 0;
}
