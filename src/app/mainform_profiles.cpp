#include "app/mainform.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "profiles/opsettingform.h"
#include "profiles/profilelist.h"
#include "profiles/profilepath.h"
#include "ui_mainform.h"

#include <QShowEvent>
#include <utility>

QStringList TMainForm::profileNames() const
{
    QStringList names;
    for (int i = 0; i < m_ui->cmbProfile->count(); ++i)
        names.append(m_ui->cmbProfile->itemText(i));
    return names;
}

void TMainForm::attachProfileEditor(TopSettingForm* editor)
{
    m_opSettingForm = editor;
    // Every change of the selection loads that profile into the editor, the Settings window's too, so the
    // editor never holds another profile's choices for the one shown here. The user's choice of the same
    // entry again loads it afresh; a change the user made is loaded once, not again by its activation.
    connect(m_ui->cmbProfile, &QComboBox::currentIndexChanged, this, [this] {
        m_profileJustLoaded = true;
        QMetaObject::invokeMethod(
            this, [this] { m_profileJustLoaded = false; }, Qt::QueuedConnection);
        cmbProfileChange();
    });
    connect(m_ui->cmbProfile, &QComboBox::activated, this, [this] {
        if (!std::exchange(m_profileJustLoaded, false))
            cmbProfileChange();
    });
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
    connect(editor, &TopSettingForm::profileSavedAs, this, &TMainForm::profileSavedAs);
    connect(editor, &TopSettingForm::profileDeleted, this, &TMainForm::profileDeleted);
}

void TMainForm::profileSavedAs(const QString& name)
{
    // The editor holds the new profile's choices already: nothing is loaded.
    replaceProfileList(m_ui->cmbProfile, ::profileNames(m_context), name);
}

void TMainForm::profileDeleted()
{
    const QString before = m_ui->cmbProfile->currentText();
    const QStringList names = ::profileNames(m_context);
    const QString chosen = neighbourProfile(names, before, m_ui->cmbProfile->currentIndex());
    replaceProfileList(m_ui->cmbProfile, names, chosen);
    if (chosen != before)
        cmbProfileChange();
}

void TMainForm::cmbProfileChange()
{
    if (!m_opSettingForm)
        return;
    try {
        m_opSettingForm->LoadProfile(profilePath(m_context, m_ui->cmbProfile->currentText()));
    } catch (const BrindlecutError& error) {
        Dialogs::instance().error(this, error.text());
    }
}

void TMainForm::BitBtn1Click()
{
    if (!m_opSettingForm)
        return;
    m_opSettingForm->show();
    m_opSettingForm->raise();
    m_opSettingForm->activateWindow();
    // Equal positions name the same profile: what the editor shows, saved or not, stays.
    const int chosen = m_ui->cmbProfile->currentIndex();
    if (m_opSettingForm->profileIndex() != chosen) {
        m_opSettingForm->selectProfile(chosen);
        m_opSettingForm->cmbProfileChange();
    }
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    cmbProfileChange();
}
