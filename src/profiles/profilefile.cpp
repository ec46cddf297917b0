/*
 * Reads and writes one .apf profile through an IniFile. The Main section holds Type, Cut, the
 * parameter count Para, and numbered keys that each name a parameter's section; that section holds
 * Sort, ReadOnly, cmd, List, Caption, Value and Index. Parameter positions are gathered from the
 * keys the file actually holds rather than counted up to Para. Writes touch single keys in a
 * parameter's section.
 */
#include "profiles/profilefile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString kMain = QStringLiteral("Main");

} // namespace

ProfileFile::ProfileFile(const QString& path) : m_ini(path) {}

bool ProfileFile::exists() const
{
    return QFileInfo(m_ini.fileName()).isFile();
}

QString ProfileFile::OutputExt() const
{
    // For example, Type=mkv gives ".mkv" and a missing Type gives ".mp4".
    return QLatin1Char('.') + m_ini.readString(kMain, QStringLiteral("Type"), QStringLiteral("mp4"));
}

QString ProfileFile::cutText() const
{
    return m_ini.readString(kMain, QStringLiteral("Cut"), QString());
}

std::int32_t ProfileFile::parameterCount() const
{
    // A negative count is clamped to 0.
    return std::max(0, m_ini.readInteger(kMain, QStringLiteral("Para"), 0));
}

ProfileParameter ProfileFile::Parameter(std::int32_t position) const
{
    ProfileParameter parameter;
    parameter.section = m_ini.readString(kMain, QString::number(position), QString());
    // A missing numbered key names no section: none of its keys are read.
    if (parameter.section.isEmpty())
        return parameter;
    const QString& section = parameter.section;
    // A missing Sort reads as -1, which names no grid, so the model skips the parameter.
    parameter.grid = gridForSort(m_ini.readInteger(section, QStringLiteral("Sort"), -1));
    parameter.readOnly = m_ini.readBool(section, QStringLiteral("ReadOnly"), false);
    parameter.cmd = m_ini.readString(section, QStringLiteral("cmd"), QString());
    // List defaults to true: a section without the key is read as a pick list.
    parameter.list = m_ini.readBool(section, QStringLiteral("List"), true);
    parameter.caption = m_ini.readString(section, QStringLiteral("Caption"), QString());
    parameter.value = m_ini.readString(section, QStringLiteral("Value"), QString());
    parameter.index = m_ini.readInteger(section, QStringLiteral("Index"), 0);
    return parameter;
}

QList<std::int32_t> ProfileFile::parameterPositions() const
{
    const std::int32_t count = parameterCount();
    QList<std::int32_t> positions;
    for (const QString& key : m_ini.readSection(kMain)) {
        bool number = false;
        const std::int32_t position = key.toInt(&number);
        // Only a key written as the number itself is looked up: "7", never "07" or "+7".
        if (number && position >= 0 && position < count && key == QString::number(position) &&
            !m_ini.readString(kMain, key, QString()).isEmpty())
            positions.append(position);
    }
    // Sorted so that callers get positions in ascending order, whatever order the section's keys
    // come back in.
    std::sort(positions.begin(), positions.end());
    return positions;
}

void ProfileFile::writeIndex(const QString& section, std::int32_t index)
{
    m_ini.writeInteger(section, QStringLiteral("Index"), index);
}

void ProfileFile::writeFreeValue(const QString& section, const QString& value)
{
    // Both keys get the same text, so a later load shows the free value through Caption.
    m_ini.writeString(section, QStringLiteral("Caption"), value);
    m_ini.writeString(section, QStringLiteral("Value"), value);
}
