/*
 * Maps Preferences and SavedProfile to keys of an INI file and back. The free functions work on a
 * given IniFile, while PreferenceStore opens a fresh one on m_path for each call. The store keeps
 * three copies: m_current (in force), m_confirmed (last confirmed) and m_known (what the file last
 * held for this instance). writeChanged writes only keys that differ from m_known.
 */
#include "prefs/preferences.h"

#include "platform/inifile.h"

#include <utility>

namespace {

// These texts are the key names inside the file, so renaming one makes a value saved under the old
// name read as its default.
const QString kPreview = QStringLiteral("Preview");
const QString kOverwrite = QStringLiteral("Overwrite");
const QString kAptotic = QStringLiteral("Aptotic");
const QString kOutputDir = QStringLiteral("Output Dir");
const QString kAutoOpenDir = QStringLiteral("Auto Open Dir");
const QString kAutoExit = QStringLiteral("Auto Exit");
const QString kAutoTurnOff = QStringLiteral("Auto Turn Off");
const QString kFastSeek = QStringLiteral("Fast Seek");
const QString kPreciseTimes = QStringLiteral("Precise Times");
const QString kProfile = QStringLiteral("Profile");
const QString kProfileName = QStringLiteral("Profile Name");
const QString kVersion = QStringLiteral("Version");

// Any section but Default is named "Main".
QString sectionName(PreferencesSection section)
{
    return section == PreferencesSection::Default ? QStringLiteral("Default") : QStringLiteral("Main");
}

} // namespace

Preferences readPreferences(const IniFile& file, PreferencesSection section, const QString& appDir)
{
    const QString name = sectionName(section);
    // A default-constructed Preferences supplies each boolean's fallback, so the struct's
    // initialisers are the one place the factory values live. The output folder alone falls back
    // to appDir instead of its empty default.
    const Preferences absent;
    Preferences read;
    read.preview = file.readBool(name, kPreview, absent.preview);
    read.overwrite = file.readBool(name, kOverwrite, absent.overwrite);
    read.aptotic = file.readBool(name, kAptotic, absent.aptotic);
    read.outputDir = file.readString(name, kOutputDir, appDir);
    read.autoOpenDir = file.readBool(name, kAutoOpenDir, absent.autoOpenDir);
    read.autoExit = file.readBool(name, kAutoExit, absent.autoExit);
    read.autoTurnOff = file.readBool(name, kAutoTurnOff, absent.autoTurnOff);
    read.fastSeek = file.readBool(name, kFastSeek, absent.fastSeek);
    read.preciseTimes = file.readBool(name, kPreciseTimes, absent.preciseTimes);
    return read;
}

SavedProfile readSavedProfile(const IniFile& file)
{
    const QString name = sectionName(PreferencesSection::Main);
    return {file.readInteger(name, kProfile, 0), file.readString(name, kProfileName, QString())};
}

std::int32_t savedProfilePosition(const SavedProfile& saved, const QStringList& names)
{
    // Example: names {"A","B","C"} and saved {0,"C"} give 2, while saved {4,"X"} gives 4, outside
    // the list. An empty name skips the lookup, so it never matches an empty entry.
    const qsizetype named = saved.name.isEmpty() ? -1 : names.indexOf(saved.name);
    return named >= 0 ? static_cast<std::int32_t>(named) : saved.index;
}

// Unlike PreferenceStore::writeChanged, every key is written whatever the file already holds.
void writePreferences(IniFile& file, const Preferences& preferences, const SavedProfile& profile)
{
    const QString name = sectionName(PreferencesSection::Main);
    file.writeBool(name, kPreview, preferences.preview);
    file.writeBool(name, kOverwrite, preferences.overwrite);
    file.writeBool(name, kAptotic, preferences.aptotic);
    file.writeString(name, kOutputDir, preferences.outputDir);
    file.writeBool(name, kAutoOpenDir, preferences.autoOpenDir);
    file.writeBool(name, kAutoExit, preferences.autoExit);
    file.writeBool(name, kAutoTurnOff, preferences.autoTurnOff);
    file.writeBool(name, kFastSeek, preferences.fastSeek);
    file.writeBool(name, kPreciseTimes, preferences.preciseTimes);
    file.writeInteger(name, kProfile, profile.index);
    file.writeString(name, kProfileName, profile.name);
}

QString readVersionText(const IniFile& file, const QString& fallback)
{
    return file.readString(sectionName(PreferencesSection::Main), kVersion, fallback);
}

// The initialisers run in declaration order. So m_path and m_appDir are set before read() uses
// them, and m_current is set before m_confirmed and m_known copy it. The file is opened once for
// the preferences and again for the profile.
PreferenceStore::PreferenceStore(QString path, QString appDir)
    : m_path(std::move(path)), m_appDir(std::move(appDir)), m_current(read(PreferencesSection::Main)),
      m_confirmed(m_current), m_known(m_current), m_knownProfile(savedProfile())
{}

Preferences PreferenceStore::read(PreferencesSection section) const
{
    return readPreferences(IniFile(m_path), section, m_appDir);
}

SavedProfile PreferenceStore::savedProfile() const
{
    return readSavedProfile(IniFile(m_path));
}

Preferences PreferenceStore::load()
{
    m_known = read(PreferencesSection::Main);
    m_confirmed = m_known;
    return m_known;
}

// m_confirmed takes the new values before anything is written. After a refused write,
// saveConfirmed therefore still has them, and the unwritten keys still differ from m_known, so
// they are tried again.
void PreferenceStore::save(const Preferences& preferences, const SavedProfile& profile)
{
    m_confirmed = preferences;
    writeChanged(preferences, profile);
}

void PreferenceStore::saveConfirmed(const SavedProfile& profile)
{
    writeChanged(m_confirmed, profile);
}

void PreferenceStore::writeChanged(const Preferences& preferences, const SavedProfile& profile)
{
    IniFile file(m_path);
    const QString name = sectionName(PreferencesSection::Main);
    // Each key counts as known once written, so a refused write leaves the keys before it settled.
    const auto writeBool = [&](const QString& key, bool value, bool& known) {
        // Example: this instance read overwrite as false and never changed it, while another
        // instance saved true. Here false equals the known false, so nothing is written and the
        // other instance's true stays in the file.
        if (value != known) {
            file.writeBool(name, key, value);
            known = value;
        }
    };
    writeBool(kPreview, preferences.preview, m_known.preview);
    writeBool(kOverwrite, preferences.overwrite, m_known.overwrite);
    writeBool(kAptotic, preferences.aptotic, m_known.aptotic);
    if (preferences.outputDir != m_known.outputDir) {
        file.writeString(name, kOutputDir, preferences.outputDir);
        m_known.outputDir = preferences.outputDir;
    }
    writeBool(kAutoOpenDir, preferences.autoOpenDir, m_known.autoOpenDir);
    writeBool(kAutoExit, preferences.autoExit, m_known.autoExit);
    writeBool(kAutoTurnOff, preferences.autoTurnOff, m_known.autoTurnOff);
    writeBool(kFastSeek, preferences.fastSeek, m_known.fastSeek);
    writeBool(kPreciseTimes, preferences.preciseTimes, m_known.preciseTimes);
    // Index and name are compared apart. Picking the same name at a new position writes only the
    // index.
    if (profile.index != m_knownProfile.index) {
        file.writeInteger(name, kProfile, profile.index);
        m_knownProfile.index = profile.index;
    }
    if (profile.name != m_knownProfile.name) {
        file.writeString(name, kProfileName, profile.name);
        m_knownProfile.name = profile.name;
    }
}
