#pragma once

#include "platform/appcontext.h"
#include "prefs/mainwindowcontrols.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TSettingForm;
}
struct Preferences;
struct SavedProfile;
class PreferenceStore;

// The Settings window. It edits the preferences in force: whatever its controls show is in force at once.
// Preferences.ini takes them only when confirmed with OK; the main window's close saves what was confirmed.
class TSettingForm final : public QDialog
{
    Q_OBJECT

public:
    TSettingForm(const AppContext& context, PreferenceStore& preferences, QWidget* mainWindow,
                 const MainWindowControls& mainControls);
    ~TSettingForm() override;

    bool overwrite() const; // overwrite output files that exist without asking
    bool openDir() const;   // open the output folder when a job is done
    bool autoExit() const;  // exit when a job is done
    bool turnOff() const;   // power off when a job is done; wins over autoExit
    bool fastSeek() const;  // the encoder seeks to each piece instead of decoding up to it

    // Fills the controls from "Default" or "Main", and selects the profile saved in "Main" in the main window:
    // the one of the saved name where the list holds it, else the saved position.
    void LoadPreferences(bool FromDefaults);
    // Writes the controls and the main window's profile selection to "Main"; throws IniWriteError.
    void SavePreferences();
    // SavePreferences, a refused write shown in an error box owned by `owner`. False when the save failed.
    bool trySavePreferences(QWidget* owner);
    // At the main window's close: writes the preferences last confirmed and the main window's profile
    // selection, each only when this instance changed it; a refused write is shown as above.
    bool trySaveConfirmedPreferences(QWidget* owner);

private:
    void FormCreate();
    void btnOKClick();
    void btnCancelClick();
    void btnDefaultClick();
    void bbtnBrowseClick();

    template <typename Save> bool trySave(QWidget* owner, Save save);
    Preferences shownPreferences() const;
    // The profile the main window's list shows: its position and name.
    SavedProfile shownProfile() const;
    // Puts what the controls show in force.
    void controlsChanged();
    void showPreferences(const Preferences& preferences);

    const AppContext& m_context;
    PreferenceStore& m_preferences;
    MainWindowControls m_mainControls;
    std::unique_ptr<Ui::TSettingForm> m_ui;
};
