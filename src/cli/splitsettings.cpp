/*
 * Fills in every default that SplitOptions leaves open, reading the preferences file and profile
 * folder named by the AppContext and the source's duration in milliseconds. resolveSplitSettings
 * turns TIME arguments into the job's time codes through timeArgumentText and picks the split
 * mode, the profile and its cut rule, the output folder and the seek mode. defaultProfileName
 * supplies the profile when none is given.
 */
#include "cli/splitsettings.h"

#include "cli/timeargument.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "prefs/preferences.h"
#include "preview/sourcefolder.h"
#include "profiles/profilefile.h"
#include "profiles/profilepath.h"
#include "split/timecode.h"

namespace {

// The whole duration is written as seconds with zero hours and minutes, in the locale's decimal
// separator: 90500 ms gives "0:0:90.5" where the separator is a point.
QString wholeSourceEnd(std::int64_t durationMs)
{
    return QStringLiteral("0:0:") + formatGeneral(static_cast<double>(durationMs) / 1000.0, localeDecimalSeparator());
}

} // namespace

QString defaultProfileName(const AppContext& context)
{
    const QStringList names = profileNames(context);
    if (names.isEmpty())
        return {};
    // The saved position indexes the listed names; value() falls back to the first name when that
    // position is outside the list.
    const SavedProfile saved = PreferenceStore(context.preferencesPath(), context.defaultOutputDir()).savedProfile();
    return names.value(savedProfilePosition(saved, names), names.front());
}

SplitSettings resolveSplitSettings(const SplitOptions& options, const AppContext& context, std::int64_t durationMs)
{
    const Preferences preferences =
        PreferenceStore(context.preferencesPath(), context.defaultOutputDir()).read(PreferencesSection::Main);

    SplitSettings settings;
    SplitInputs& inputs = settings.inputs;
    inputs.sourcePath = absolutePath(options.source);
    inputs.startText = options.start ? timeArgumentText(*options.start) : SecondsToTimeCode(0);
    inputs.endText = options.end ? timeArgumentText(*options.end) : wholeSourceEnd(durationMs);
    // --every is tested first; parseSplitOptions already refuses it together with --sections.
    inputs.mode = options.every      ? SplitMode::PiecesOfLength
                  : options.sections ? SplitMode::EqualSections
                                     : SplitMode::OneClip;
    // The sections count passes through as typed and is checked by the job, while the piece length
    // goes through the time conversion like the other times.
    inputs.sectionText = options.sections.value_or(QString());
    inputs.pieceLengthText = options.every ? timeArgumentText(*options.every) : QString();
    // A given --profile is used as named; the default is empty when the profile folder lists none.
    settings.profileName = options.profile ? *options.profile : defaultProfileName(context);
    inputs.profilePath = profilePath(context, settings.profileName);
    inputs.cut = cutRuleFromText(ProfileFile(inputs.profilePath).cutText());
    if (options.outputDir)
        inputs.outputDir = absolutePath(*options.outputDir);
    else
        inputs.outputDir = preferences.aptotic ? preferences.outputDir : sourceFolder(inputs.sourcePath);
    inputs.durationMs = durationMs;

    settings.choices = options.choices;
    settings.overwrite = options.overwrite;
    settings.fastSeek = options.fastSeek.value_or(preferences.fastSeek);
    return settings;
}
