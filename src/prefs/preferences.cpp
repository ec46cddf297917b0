#include "prefs/preferences.h"

#include "platform/inifile.h"

#include <utility>

namespace {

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
const QString kVersion = QStringLiteral("Version");

QString sectionName(PreferencesSection section)
{
    return section == PreferencesSection::Default ? QStringLiteral("Default") : QStringLiteral("Main");
}

} // namespace

Preferences readPreferences(const IniFile& file, PreferencesSection section, const QString& appDir)
{
    const QString name = sectionName(section);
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

std::int32_t readProfileIndex(const IniFile& file)
{
    return file.readInteger(sectionName(PreferencesSection::Main), kProfile, 0);
}

void writePreferences(IniFile& file, const Preferences& preferences, std::int32_t profileIndex)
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
    file.writeInteger(name, kProfile, profileIndex);
}

QString readVersionText(const IniFile& file, const QString& fallback)
{
    return file.readString(sectionName(PreferencesSection::Main), kVersion, fallback);
}

PreferenceStore::PreferenceStore(QString path, QString appDir)
    : m_path(std::move(path)), m_appDir(std::move(appDir)), m_current(read(PreferencesSection::Main)),
      m_confirmed(m_current), m_known(m_current), m_knownProfileIndex(savedProfileIndex())
{}

Preferences PreferenceStore::read(PreferencesSection section) const
{
    return readPreferences(IniFile(m_path), section, m_appDir);
}

std::int32_t PreferenceStore::savedProfileIndex() const
{
    return readProfileIndex(IniFile(m_path));
}

Preferences PreferenceStore::load()
{
    m_known = read(PreferencesSection::Main);
    m_confirmed = m_known;
    return m_known;
}

void PreferenceStore::save(const Preferences& preferences, std::int32_t profileIndex)
{
    m_confirmed = preferences;
    writeChanged(preferences, profileIndex);
}

void PreferenceStore::saveConfirmed(std::int32_t profileIndex)
{
    writeChanged(m_confirmed, profileIndex);
}

void PreferenceStore::writeChanged(const Preferences& preferences, std::int32_t profileIndex)
{
    IniFile file(m_path);
    const QString name = sectionName(PreferencesSection::Main);
    // Each key counts as known once written, so a refused write leaves the keys before it settled.
    const auto writeBool = [&](const QString& key, bool value, bool& known) {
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
    if (profileIndex != m_knownProfileIndex) {
        file.writeInteger(name, kProfile, profileIndex);
        m_knownProfileIndex = profileIndex;
    }
}
