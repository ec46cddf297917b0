#include "app/mainform.h"
#include "platform/ownedwindow.h"
#include "prefs/browseforfolder.h"
#include "prefs/mainwindowcontrols.h"
#include "prefs/settingform.h"
#include "ui_mainform.h"

#include <QCloseEvent>

void TMainForm::attachSettingForm(TSettingForm* settingForm)
{
    m_settingForm = settingForm;
}

MainWindowControls TMainForm::preferenceControls() const
{
    return {m_ui->cmbProfile, m_ui->edtOutputDir, m_ui->chkPreview};
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // While a secondary window disables this one, the window manager's close request is refused and that
    // window comes to the front. The program's own close (the countdown's exit) goes ahead.
    QWidget* front = event->spontaneous() ? OwnedWindow::windowDisabling(this) : nullptr;
    if (front) {
        event->ignore();
        front->raise();
        front->activateWindow();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closeWhenJobEnds = false;
    FormClose();
    QWidget::closeEvent(event);
}

void TMainForm::connectPreferences()
{
    connect(m_ui->sbtnSettings, &QToolButton::clicked, this, &TMainForm::sbtnSettingsClick);
    connect(m_ui->bbtnBrowse, &QPushButton::clicked, this, &TMainForm::bbtnBrowseClick);
}

void TMainForm::sbtnSettingsClick()
{
    if (m_settingForm)
        m_settingForm->show();
}

void TMainForm::bbtnBrowseClick()
{
    if (const std::optional<QString> folder = chooseOutputFolder(this))
        m_ui->edtOutputDir->setText(*folder);
}

// Only what this instance confirmed, and its own profile selection, is saved here, and only where it differs
// from what the file held when last read or written: another instance's confirmed preferences survive.
// A save that fails here is shown, and the program still ends: there is nothing better to do with the
// window that holds the preferences about to go.
void TMainForm::FormClose()
{
    if (m_settingForm)
        m_settingForm->trySaveConfirmedPreferences(this);
}
