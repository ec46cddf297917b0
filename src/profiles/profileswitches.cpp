/*
 * Builds a profile's encoder switch text from what the editor's grids show. Each parameter in the
 * profile file that belongs to a grid adds " cmd value", where valueOf turns the shown text into
 * the value to pass.
 */
#include "profiles/profileswitches.h"

#include "profiles/commalist.h"
#include "profiles/listindexerror.h"
#include "profiles/profilefile.h"

namespace {

// A list parameter shows a caption, and its position in the caption list picks the value at the
// same position: captions "Low,High" and values "1,2" with "High" shown give "2".
QString valueOf(const ProfileParameter& parameter, const ShownTextSource& shown)
{
    if (!parameter.list && parameter.readOnly)
        return parameter.value;
    const QString text = shown.shownText(*parameter.grid, parameter.section);
    if (!parameter.list)
        return text;
    const QStringList values = SplitCommaList(parameter.value);
    const std::optional<int> position = findCaption(SplitCommaList(parameter.caption), text);
    // A text that is no caption, such as a custom video size, is the value itself.
    if (!position)
        return text;
    if (*position >= values.size())
        throw ListIndexError(*position);
    return values[*position];
}

} // namespace

void BuildProfileSwitches(const QString& profilePath, const ShownTextSource& shown, QString& switchText)
{
    const ProfileFile file(profilePath);
    // A missing profile file adds nothing, and text already in switchText is kept, since switches
    // are only appended.
    if (!file.exists())
        return;
    for (const std::int32_t position : file.parameterPositions()) {
        const ProfileParameter parameter = file.Parameter(position);
        if (!parameter.grid)
            continue;
        QString value = valueOf(parameter, shown);
        // A parameter with no switch or no value is left out.
        if (parameter.cmd.isEmpty() || value.isEmpty())
            continue;
        // A lone backslash writes the switch with nothing after it.
        if (value == QLatin1String("\\"))
            value.clear();
        switchText += QLatin1Char(' ') + parameter.cmd + QLatin1Char(' ') + value;
    }
}
