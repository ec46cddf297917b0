/*
 * Turns the split tool's command line into a SplitOptions record, or into a translated error text
 * that names the first thing refused. parseSplitOptions walks the arguments once. Plain words
 * become source candidates, and so does a lone "-" and every word after "--". An option word is
 * looked up in the kOptions table, which says whether it reads a value; the value comes after "="
 * or from the next argument, and apply stores it in the matching field. Once every argument has
 * been read, help, version and list-profiles return at once; otherwise the cross-option and
 * single-source checks run.
 */
#include "cli/splitoptions.h"

#include <QCoreApplication>

namespace {

// The settings one option word can change; "-h" and "--help", like "-0" and "--null", lead to the
// same one.
enum class Option
{
    Start,
    End,
    Sections,
    Every,
    Profile,
    Set,
    OutputDir,
    AppDir,
    Overwrite,
    FastSeek,
    ExactSeek,
    Help,
    Version,
    ListProfiles,
    NullTerminated,
    Progress,
};

// One row of the lookup table: the word exactly as typed, the option it sets, and whether it reads
// a value.
struct OptionName
{
    const char* name;
    Option option;
    bool takesValue;
};

// Names are matched whole and case-sensitively against the part before any "=", so "--Start" or
// "--sta" is unknown.
constexpr OptionName kOptions[] = {
    {"--start", Option::Start, true},
    {"--end", Option::End, true},
    {"--sections", Option::Sections, true},
    {"--every", Option::Every, true},
    {"--profile", Option::Profile, true},
    {"--set", Option::Set, true},
    {"--output-dir", Option::OutputDir, true},
    {"--app-dir", Option::AppDir, true},
    {"--overwrite", Option::Overwrite, false},
    {"--fast-seek", Option::FastSeek, false},
    {"--exact-seek", Option::ExactSeek, false},
    {"--help", Option::Help, false},
    {"-h", Option::Help, false},
    {"--version", Option::Version, false},
    {"--list-profiles", Option::ListProfiles, false},
    {"--null", Option::NullTerminated, false},
    {"-0", Option::NullTerminated, false},
    {"--progress", Option::Progress, true},
};

// Linear scan returning a pointer into the static table, which lives as long as the program, or
// nullptr for an unknown word.
const OptionName* findOption(const QString& name)
{
    for (const OptionName& option : kOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// Lets the parser return an error text where a std::variant or std::optional of OptionError is
// expected.
OptionError error(const QString& text)
{
    return {text};
}

// Stores one option's value; an error text when the value is unusable.
std::optional<OptionError> apply(SplitOptions& options, Option option, const QString& value)
{
    // Each case overwrites its field, so a repeated option keeps its last value; --fast-seek and
    // --exact-seek share one field, and whichever comes later wins. Flag options ignore `value`,
    // which the parser leaves empty for them.
    switch (option) {
    case Option::Start:
        options.start = value;
        break;
    case Option::End:
        options.end = value;
        break;
    case Option::Sections:
        options.sections = value;
        break;
    case Option::Every:
        options.every = value;
        break;
    case Option::Profile:
        options.profile = value;
        break;
    case Option::Set: {
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        // A result of -1 (no "=") or 0 (a leading "=") both refuse, so the parameter name is never
        // empty. The value may be empty, and only the first "=" splits: "A=B=C" gives {"A",
        // "B=C"}.
        if (equals <= 0)
            return error(
                QCoreApplication::translate("SplitOptions", "--set needs \"PARAMETER=VALUE\", not \"%1\"").arg(value));
        // --set appends instead of overwriting, so every occurrence adds one choice, in
        // command-line order.
        options.choices.append({value.left(equals), value.mid(equals + 1)});
        break;
    }
    case Option::OutputDir:
        options.outputDir = value;
        break;
    case Option::AppDir:
        options.appDir = value;
        break;
    case Option::Overwrite:
        options.overwrite = true;
        break;
    case Option::FastSeek:
        options.fastSeek = true;
        break;
    case Option::ExactSeek:
        options.fastSeek = false;
        break;
    case Option::Help:
        options.help = true;
        break;
    case Option::Version:
        options.version = true;
        break;
    case Option::ListProfiles:
        options.listProfiles = true;
        break;
    case Option::NullTerminated:
        options.nullTerminated = true;
        break;
    case Option::Progress:
        // Exact lowercase match: "JSON" is refused.
        if (value == QLatin1String("text"))
            options.progressFormat = ProgressFormat::Text;
        else if (value == QLatin1String("json"))
            options.progressFormat = ProgressFormat::Json;
        else
            return error(
                QCoreApplication::translate("SplitOptions", "--progress takes text or json, not \"%1\"").arg(value));
        break;
    }
    // No value means the option was accepted.
    return std::nullopt;
}

} // namespace

std::variant<SplitOptions, OptionError> parseSplitOptions(const QStringList& arguments)
{
    SplitOptions options;
    QStringList sources;
    // Set by "--"; from then on every word is a source, even "-x".
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is taken as a source, not as an option.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            sources.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }

        // "--start=10" splits into name "--start" and value "10"; "--overwrite=yes" splits too and
        // is refused below as a flag with a value.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const OptionName* option = findOption(name);
        if (option == nullptr)
            return error(QCoreApplication::translate("SplitOptions", "unknown option %1").arg(name));

        QString value;
        // A value taken from the next argument consumes it whatever it looks like: "--start --end"
        // sets start to "--end". "--start=" gives an empty value, which is not refused here.
        if (option->takesValue) {
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return error(QCoreApplication::translate("SplitOptions", "%1 needs a value").arg(name));
        } else if (equals >= 0) {
            return error(QCoreApplication::translate("SplitOptions", "%1 takes no value").arg(name));
        }
        // The first refused value ends the parse; later arguments are not read.
        if (const std::optional<OptionError> refused = apply(options, option->option, value))
            return *refused;
    }

    // These need no source.
    if (options.help || options.version || options.listProfiles)
        return options;
    // These checks run only after every argument has been read and after the early return above.
    // So "--help --sections 2 --every 5" succeeds, while an unknown option anywhere is refused
    // even with --help.
    if (options.sections && options.every)
        return error(QCoreApplication::translate("SplitOptions", "--sections and --every do not go together"));
    if (sources.isEmpty())
        return error(QCoreApplication::translate("SplitOptions", "no source video given"));
    // With "a b c", the error names "b".
    if (sources.size() > 1)
        return error(
            QCoreApplication::translate("SplitOptions", "one source video only, not also \"%1\"").arg(sources[1]));
    // The source is kept as typed; the settings step makes it absolute.
    options.source = sources.front();
    return options;
}

// One translatable string, so a translation can rearrange the whole text at once.
QString splitUsage()
{
    return QCoreApplication::translate(
        "SplitOptions",
        "Usage: brindlecut-split SOURCE [--start TIME] [--end TIME] [--sections N | --every TIME] [--profile NAME]\n"
        "                        [--set \"PARAMETER=VALUE\"]... [--output-dir DIR] [--overwrite]\n"
        "                        [--fast-seek | --exact-seek] [--app-dir DIR] [-0] [--progress=json]\n"
        "       brindlecut-split --list-profiles [-0] [--app-dir DIR]\n"
        "       brindlecut-split --version | --help\n"
        "\n"
        "Cuts the range of SOURCE from --start to --end out as one clip, into N equal sections, or into pieces\n"
        "of a given length (the last takes the rest), and writes\n"
        "each piece as SOURCE's name, \"_Clip\", its number and the profile's extension.\n"
        "\n"
        "  --start TIME        where the range starts (default: the start of the source)\n"
        "  --end TIME          where it ends (default: the end of the source)\n"
        "  --sections N        N equal sections instead of one clip\n"
        "  --every TIME        pieces of TIME each instead of one clip; the last piece takes the rest\n"
        "  --profile NAME      the output profile Profiles/NAME.apf (default: the one chosen in\n"
        "                      Preferences.ini, else the first)\n"
        "  --set \"P=V\"         show V for the profile's parameter P, as the profile editor would;\n"
        "                      \"Video Size=640x480\" is a custom size\n"
        "  --output-dir DIR    where the pieces go (default: as the window would choose it)\n"
        "  --overwrite         replace pieces that exist; without it an existing piece refuses the job\n"
        "  --fast-seek         seek in the source to each piece (default: the Fast Seek preference)\n"
        "  --exact-seek        decode up to each piece instead\n"
        "  --app-dir DIR       the program folder with Profiles/, Preferences.ini and the encoder\n"
        "                      (default: this program's folder)\n"
        "  -0, --null          end each name listed on standard output with a NUL, not a line break\n"
        "  --progress=FORMAT   text (default) or json: one JSON object a line on standard error, the\n"
        "                      progress as {\"piece\", \"pieces\", \"current\", \"total\", \"elapsed\",\n"
        "                      \"remaining\"}, each message as {\"message\"}\n"
        "  --list-profiles     list the profiles' names, one a line, and exit\n"
        "  --version           print the program's name and version and exit\n"
        "  -h, --help          print this text and exit\n"
        "\n"
        "TIME is hours:minutes:seconds (00:01:30.5), minutes:seconds (1:30.5) or plain seconds (90.5).\n"
        "The pieces written are listed on standard output; progress and messages go to standard error.\n"
        "Exit status: 0 every piece was written, 1 a piece was not, 2 refused before anything was written,\n"
        "128 + the signal's number when a signal ends it (130 Ctrl-C).\n");
}
