/*
 * A dialog whose check boxes and output-folder field mirror a Preferences value, bound to a
 * PreferenceStore and to controls of the main window. Every toggle or edit calls controlsChanged,
 * which puts the shown values in force at once, so the getters report them before any save. OK
 * saves them and copies the output folder and preview choice to the main window. Cancel rereads
 * "Main", and Default shows the "Default" section. Loading also selects the saved profile in the
 * main window's list, and that list's selection is what gets saved with the preferences.
 */
#include "prefs/settingform.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ownedwindow.h"
#include "prefs/browseforfolder.h"
#include "prefs/preferences.h"
#include "ui_settingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

TSettingForm::TSettingForm(const AppContext& context, PreferenceStore& preferences, QWidget* mainWindow,
                           const MainWindowControls& mainControls)
    : QDialog(nullptr, OwnedWindow::kFlags), m_context(context), m_preferences(preferences),
      m_mainControls(mainControls), m_ui(std::make_unique<Ui::TSettingForm>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("SettingForm"));
    // Fixes the window at the size the designer layout gives it after setupUi.
    setFixedSize(size());
    new OwnedWindow(this, mainWindow, OwnedWindow::Owner::DisabledWhileShown);

    connect(m_ui->btnOK, &QPushButton::clicked, this, &TSettingForm::btnOKClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TSettingForm::btnCancelClick);
    connect(m_ui->btnDefault, &QPushButton::clicked, this, &TSettingForm::btnDefaultClick);
    connect(m_ui->bbtnBrowse, &QPushButton::clicked, this, &TSettingForm::bbtnBrowseClick);
    for (QCheckBox* box : {m_ui->chkPreview, m_ui->chkOverwrite, m_ui->chkoutputdir, m_ui->chkOpenDir, m_ui->chkExit,
                           m_ui->chkTurnoff, m_ui->chkFastSeek, m_ui->chkPreciseTimes})
        connect(box, &QCheckBox::toggled, this, &TSettingForm::controlsChanged);
    connect(m_ui->edtOutputDir, &QLineEdit::textChanged, this, &TSettingForm::controlsChanged);

    FormCreate();
}

TSettingForm::~TSettingForm() = default;

// Each getter reads the values in force, which are what the controls show, saved or not.
bool TSettingForm::overwrite() const
{
    return m_preferences.current().overwrite;
}

bool TSettingForm::openDir() const
{
    return m_preferences.current().autoOpenDir;
}

bool TSettingForm::autoExit() const
{
    return m_preferences.current().autoExit;
}

bool TSettingForm::turnOff() const
{
    return m_preferences.current().autoTurnOff;
}

bool TSettingForm::fastSeek() const
{
    return m_preferences.current().fastSeek;
}

void TSettingForm::LoadPreferences(bool FromDefaults)
{
    // Reading "Default" leaves the confirmed and known values alone, while load() resets both to
    // what "Main" holds now.
    showPreferences(FromDefaults ? m_preferences.read(PreferencesSection::Default) : m_preferences.load());
    QComboBox* profiles = m_mainControls.cmbProfile;
    QStringList names;
    for (int i = 0; i < profiles->count(); ++i)
        names.append(profiles->itemText(i));
    // The profile always comes from "Main", even when the controls show the defaults.
    const SavedProfile saved = m_preferences.savedProfile();
    // A plain selection: the profile itself is loaded only when the user picks one.
    profiles->setCurrentIndex(savedProfilePosition(saved, names));
    // What the saved profile selects counts as unchanged, so that only a choice of this instance is saved.
    m_preferences.setKnownProfile(shownProfile());
}

void TSettingForm::SavePreferences()
{
    m_preferences.save(shownPreferences(), shownProfile());
}

// Only IniWriteError is caught; any other exception passes on. The error box shows its text with a
// full stop added.
template <typename Save> bool TSettingForm::trySave(QWidget* owner, Save save)
{
    try {
        save();
        return true;
    } catch (const IniWriteError& error) {
        Dialogs::instance().error(owner, m_context.ProgramName, error.text() + QLatin1Char('.'));
        return false;
    }
}

bool TSettingForm::trySavePreferences(QWidget* owner)
{
    return trySave(owner, [this] { SavePreferences(); });
}

bool TSettingForm::trySaveConfirmedPreferences(QWidget* owner)
{
    // What the controls show unconfirmed stays in force for this run but is never saved.
    return trySave(owner, [this] { m_preferences.saveConfirmed(shownProfile()); });
}

void TSettingForm::FormCreate()
{
    LoadPreferences(false);
    // The loaded output folder reaches the main window only when the fixed folder is in use.
    if (m_ui->chkoutputdir->isChecked())
        m_mainControls.edtOutputDir->setText(m_ui->edtOutputDir->text());
}

void TSettingForm::btnOKClick()
{
    // On a refused write the dialog stays open. save() has already confirmed the shown values, so
    // a later saveConfirmed tries the unwritten keys again.
    if (!trySavePreferences(this))
        return;
    if (m_ui->chkoutputdir->isChecked())
        m_mainControls.edtOutputDir->setText(m_ui->edtOutputDir->text());
    m_mainControls.chkPreview->setChecked(m_ui->chkPreview->isChecked());
    close();
}

void TSettingForm::btnCancelClick()
{
    // Rereading "Main" resets the controls, the values in force, the confirmed and known values,
    // and the main window's profile selection to what the file holds now. That can include saves
    // made by another instance.
    close();
    LoadPreferences(false);
}

void TSettingForm::btnDefaultClick()
{
    // Nothing is written here. The defaults are in force at once and reach the file only through
    // OK.
    LoadPreferences(true);
}

void TSettingForm::bbtnBrowseClick()
{
    // On Cancel the field keeps its text. A new text reaches the values in force through
    // textChanged.
    if (const std::optional<QString> folder = chooseOutputFolder(this))
        m_ui->edtOutputDir->setText(*folder);
}

Preferences TSettingForm::shownPreferences() const
{
    Preferences shown;
    shown.preview = m_ui->chkPreview->isChecked();
    shown.overwrite = m_ui->chkOverwrite->isChecked();
    shown.aptotic = m_ui->chkoutputdir->isChecked();
    shown.outputDir = m_ui->edtOutputDir->text();
    shown.autoOpenDir = m_ui->chkOpenDir->isChecked();
    shown.autoExit = m_ui->chkExit->isChecked();
    shown.autoTurnOff = m_ui->chkTurnoff->isChecked();
    shown.fastSeek = m_ui->chkFastSeek->isChecked();
    shown.preciseTimes = m_ui->chkPreciseTimes->isChecked();
    return shown;
}

SavedProfile TSettingForm::shownProfile() const
{
    // With nothing selected this is index -1 and an empty name.
    return {m_mainControls.cmbProfile->currentIndex(), m_mainControls.cmbProfile->currentText()};
}

void TSettingForm::controlsChanged()
{
    m_preferences.setCurrent(shownPreferences());
}

void TSettingForm::showPreferences(const Preferences& preferences)
{
    m_ui->chkPreview->setChecked(preferences.preview);
    m_ui->chkOverwrite->setChecked(preferences.overwrite);
    m_ui->chkoutputdir->setChecked(preferences.aptotic);
    m_ui->edtOutputDir->setText(preferences.outputDir);
    m_ui->chkOpenDir->setChecked(preferences.autoOpenDir);
    m_ui->chkExit->setChecked(preferences.autoExit);
    m_ui->chkTurnoff->setChecked(preferences.autoTurnOff);
    m_ui->chkFastSeek->setChecked(preferences.fastSeek);
    m_ui->chkPreciseTimes->setChecked(preferences.preciseTimes);
    // setChecked emits toggled only when a box actually changes, and each emission sees the
    // controls half filled. This last call therefore puts the complete set in force.
    controlsChanged();
}
