#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class IniFile;

// The preferences kept in Preferences.ini. A key that is absent, or a boolean that is no whole number,
// reads as the default here: the factory values the program ships with, so a missing file or key never turns
// the computer off, exits or overwrites files by itself. Fast seek stays off until it is asked for.
struct Preferences
{
    bool preview = true;
    bool overwrite = false;
    bool aptotic = false; // the fixed output folder is in use
    QString outputDir;    // read as AppDir when absent
    bool autoOpenDir = true;
    bool autoExit = false;
    bool autoTurnOff = false;
    bool fastSeek = false;    // the encoder seeks to each piece instead of decoding up to it
    bool preciseTimes = true; // the range is marked and shown to the millisecond, on the frame shown
};

// "Main" is read and written; "Default" holds factory values that are only ever read.
enum class PreferencesSection
{
    Main,
    Default,
};

Preferences readPreferences(const IniFile& file, PreferencesSection section, const QString& appDir);

// The profile chosen in the main window's list, as saved in "Main": its position, which older versions read,
// and its name, which still finds it after profiles were added or removed.
struct SavedProfile
{
    std::int32_t index = 0; // 0 when absent; -1 for none chosen
    QString name;           // empty when absent (a file older than the key) or none chosen

    bool operator==(const SavedProfile&) const = default;
};

// The saved profile, always from "Main".
SavedProfile readSavedProfile(const IniFile& file);

// The position in `names` that the saved profile selects: where its name is listed, else its saved position,
// which may lie outside the list.
std::int32_t savedProfilePosition(const SavedProfile& saved, const QStringList& names);

// Writes every preference and the profile to "Main", one key after the other. A refused write throws
// IniWriteError and leaves the keys after it unwritten.
void writePreferences(IniFile& file, const Preferences& preferences, const SavedProfile& profile);

// The version text kept in "Main"; `fallback` when absent.
QString readVersionText(const IniFile& file, const QString& fallback);

// The program's preferences: the file they live in and the values in force. The Settings window edits the
// values in force; the main window and the command line read them, and read the file where they need what
// it holds now. Every read and write opens the file afresh, as each is one operation.
//
// Several instances of the program may share one file. A save writes only the keys whose value this instance
// confirmed differently from what it last read or wrote, so what another instance confirmed in between
// survives, and the last confirmation of a key wins. The alternative, one file per instance, would make a
// confirmed preference vanish for every instance but the one that saved it.
class PreferenceStore final
{
public:
    // `appDir` stands in for an absent output folder.
    PreferenceStore(QString path, QString appDir);

    // The file's values: "Main", or the factory values of "Default".
    Preferences read(PreferencesSection section) const;
    // The saved profile of the main window's list.
    SavedProfile savedProfile() const;

    // Reads "Main" afresh and takes it as confirmed and as what the file holds.
    Preferences load();
    // The profile the file is known to hold. The main window shows what the saved profile selects, which may
    // stand at another position or be nothing; that counts as unchanged.
    void setKnownProfile(const SavedProfile& profile) { m_knownProfile = profile; }
    // Confirms `preferences` and writes them with the profile to "Main", the changed keys only; throws
    // IniWriteError, leaving the keys after the refused one unwritten.
    void save(const Preferences& preferences, const SavedProfile& profile);
    // Writes what was last confirmed, with the profile, the changed keys only; throws IniWriteError.
    void saveConfirmed(const SavedProfile& profile);

    // The values in force: "Main" as it was when the store was made, then whatever the Settings window shows.
    const Preferences& current() const { return m_current; }
    void setCurrent(const Preferences& preferences) { m_current = preferences; }

private:
    void writeChanged(const Preferences& preferences, const SavedProfile& profile);

    QString m_path;
    QString m_appDir;
    Preferences m_current;
    Preferences m_confirmed;
    Preferences m_known; // what "Main" held when this instance last read or wrote it
    SavedProfile m_knownProfile;
};
