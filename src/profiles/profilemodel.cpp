/*
 * Holds the rows of the three grids and moves choices between them and profile files. LoadProfile
 * rebuilds the rows from a ProfileFile's parameters, and SaveProfile writes each editable row's
 * text, or its caption's position, back into the file. saveChoices and SaveProfileAs wrap
 * SaveProfile through writeChoices, which stores a custom video size as Original Size and then
 * shows the custom size again. shownText and chooseShownText give other code the same access to
 * the rows that a user has in the grids.
 */
#include "profiles/profilemodel.h"

#include "platform/atomicfile.h"
#include "profiles/commalist.h"
#include "profiles/listindexerror.h"
#include "profiles/profilefile.h"
#include "profiles/videosize.h"

#include <QFile>
#include <QFileInfo>

namespace {

using EditStyle = ValueListRows::EditStyle;

void appendInitialRows(ValueListRows& gridRows, const QStringList& names)
{
    for (const QString& name : names)
        gridRows.appendRow(name, QString());
}

void deleteAllRows(ValueListRows& gridRows)
{
    // Rows are deleted from the last one back, so each index still names a row when its turn
    // comes.
    for (int row = gridRows.count() - 1; row >= 0; --row)
        gridRows.deleteRow(row);
}

// Replaces the target as the platform's file copy does; false when the copy could not be made.
bool copyFile(const QString& source, const QString& target)
{
    QFile in(source);
    // The && stops at a source that cannot be opened, so nothing is written then; false also when
    // the atomic write fails.
    return in.open(QIODevice::ReadOnly) && writeFileAtomically(target, in.readAll());
}

} // namespace

ProfileModel::ProfileModel()
{
    // The layout's row names; LoadProfile deletes all of them before adding a profile's rows.
    appendInitialRows(m_video,
                      {QStringLiteral("Video Codec"), kVideoSizeRow, QStringLiteral("Bit Rate"),
                       QStringLiteral("Frame Rate"), QStringLiteral("Aspect"), QStringLiteral("Disable Video")});
    appendInitialRows(m_audio,
                      {QStringLiteral("Audio Codec"), QStringLiteral("Audio Bitrate"), QStringLiteral("Sample Rate"),
                       QStringLiteral("Channels"), QStringLiteral("Volumn"), QStringLiteral("Disable Audio")});
    appendInitialRows(m_advanced, {QStringLiteral("Bit Exact Algorithms"), QStringLiteral("Deinterlace")});
}

ValueListRows& ProfileModel::rows(ProfileGrid grid)
{
    switch (grid) {
    case ProfileGrid::Video:
        return m_video;
    case ProfileGrid::Audio:
        return m_audio;
    case ProfileGrid::Advanced:
        break;
    }
    return m_advanced;
}

const ValueListRows& ProfileModel::rows(ProfileGrid grid) const
{
    // Shares the switch with the non-const overload and hands back the rows as const.
    return const_cast<ProfileModel*>(this)->rows(grid);
}

bool ProfileModel::LoadProfile(const QString& path)
{
    const ProfileFile file(path);
    if (!file.exists())
        return false;
    // Rows are cleared only after the file is known to exist, so a missing file changes nothing.
    for (ProfileGrid grid : kProfileGrids)
        deleteAllRows(rows(grid));
    m_outputExt = file.OutputExt();
    m_loadedPath = path;

    // A parameter without a section is a list without captions: the load stops at the first one.
    std::int32_t next = 0;
    // Positions must run 0, 1, 2 and so on; with [0, 2], position 0 is loaded and then
    // ListIndexError(0) is thrown at position 2.
    for (const std::int32_t position : file.parameterPositions()) {
        if (position != next++)
            throw ListIndexError(0);
        const ProfileParameter parameter = file.Parameter(position);
        // A parameter with no grid is skipped but still counts toward the run of positions.
        if (!parameter.grid)
            continue;
        ValueListRows& gridRows = rows(*parameter.grid);
        const int row = gridRows.appendRow(parameter.section, QString());
        gridRows.setReadOnly(row, parameter.readOnly);
        // A free-value row shows Caption as written.
        if (!parameter.list) {
            gridRows.setValue(row, parameter.caption);
            continue;
        }
        const QStringList captions = SplitCommaList(parameter.caption);
        gridRows.setEditStyle(row, EditStyle::PickList);
        gridRows.setPickList(row, captions);
        // Caption "a,b," with Index 2 gives the captions ["a", "b"], so ListIndexError(2) is
        // thrown.
        if (parameter.index < 0 || parameter.index >= captions.size())
            throw ListIndexError(parameter.index);
        gridRows.setValue(row, captions[parameter.index]);
        // Blocks typing, not choosing from the list.
        gridRows.setReadOnly(row, true);
    }
    // Para=5 with only positions 0 to 2 present leaves next at 3, which throws.
    if (next < file.parameterCount())
        throw ListIndexError(0);
    return true;
}

void ProfileModel::SaveProfile(const QString& path)
{
    ProfileFile file(path);
    for (const std::int32_t position : file.parameterPositions()) {
        const ProfileParameter parameter = file.Parameter(position);
        // The file's ReadOnly flag decides this; pick-list rows, which LoadProfile marks read-only
        // in the grid, are still written.
        if (!parameter.grid || parameter.readOnly)
            continue;
        const ValueListRows& gridRows = rows(*parameter.grid);
        const int row = gridRows.findRow(parameter.section);
        // Without its row, or with a shown text that is no caption, a parameter keeps what the file holds:
        // a position no later load could use is never stored.
        if (row < 0)
            continue;
        if (!parameter.list) {
            file.writeFreeValue(parameter.section, gridRows.value(row));
        } else if (const std::optional<int> caption = findCaption(gridRows.pickList(row), gridRows.value(row))) {
            file.writeIndex(parameter.section, *caption);
        }
    }
}

void ProfileModel::writeChoices(const QString& path)
{
    const int row = m_video.findRow(kVideoSizeRow);
    if (row < 0) {
        SaveProfile(path);
        return;
    }
    const QString shown = m_video.value(row);
    // Original Size is shown during the write; Restore's destructor puts the shown size back even
    // when SaveProfile throws.
    m_video.setValue(row, kOriginalSize);
    // The shown size stays in force whether or not the write succeeds.
    struct Restore
    {
        ValueListRows& gridRows;
        int row;
        // shown is declared before restore, so the referenced string outlives the destructor that
        // reads it.
        const QString& shown;
        ~Restore() { gridRows.setValue(row, shown); }
    } restore{m_video, row, shown};
    SaveProfile(path);
}

bool ProfileModel::saveChoices(const QString& path)
{
    // Without the file, nothing is written and false is returned.
    if (!QFileInfo(path).isFile())
        return false;
    writeChoices(path);
    return true;
}

void ProfileModel::SaveProfileAs(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile())
        return;
    // As with the platform's copy, a failed copy does not stop the write: the target gets the choices if it
    // can take them.
    copyFile(source, target);
    // The choices are written even if the copy failed.
    writeChoices(target);
}

QString ProfileModel::shownText(ProfileGrid grid, const QString& rowName) const
{
    return rows(grid).valueOf(rowName);
}

bool ProfileModel::chooseShownText(ProfileGrid grid, const QString& rowName, const QString& text)
{
    ValueListRows& gridRows = rows(grid);
    const int row = gridRows.findRow(rowName);
    if (row < 0)
        return false;
    // A pick-list row accepts one of its captions, stored with the caption's own case.
    if (gridRows.style(row) == EditStyle::PickList) {
        const QStringList& captions = gridRows.pickList(row);
        if (const std::optional<int> position = findCaption(captions, text)) {
            gridRows.setValue(row, captions[*position]);
            return true;
        }
        // Only Video Size in the video grid, with a Custom Size item, accepts text such as
        // "640x480" that is not a caption.
        const bool customSize = grid == ProfileGrid::Video && gridRows.name(row) == kVideoSizeRow &&
                                captions.contains(kCustomSize) && isCustomVideoSize(text);
        if (customSize)
            gridRows.setValue(row, text);
        return customSize;
    }
    // A plain row accepts any text unless it is read-only.
    if (gridRows.readOnly(row))
        return false;
    gridRows.setValue(row, text);
    return true;
}
