/*
 * The profile editor dialog. It binds its three ValueListEditor grids to the rows of its
 * ProfileModel, loads the chosen profile into them when the user picks one from the list, and
 * handles OK, Cancel, Save As and Delete. The list's items are replaced with its signals blocked,
 * so only a user's pick loads a profile, while a change of current index just refreshes the Delete
 * button. Section buttons collapse or expand a grid by setting a fixed height. A BrindlecutError
 * from loading or saving is shown in a message dialog, and the handler goes no further with that
 * step.
 */
#include "profiles/opsettingform.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ownedwindow.h"
#include "profiles/profilelist.h"
#include "profiles/profilepath.h"
#include "profiles/profileswitches.h"
#include "profiles/videosize.h"
#include "ui_opsettingform.h"
#include "widgets/valuelisteditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QShowEvent>
#include <algorithm>

namespace {

// Vertical space one grid row takes: the row height plus one grid line; grid heights are a row
// count times this.
constexpr int kRowPitch = ValueListEditor::kRowHeight + ValueListEditor::kLineWidth;
// A section button shows kClosed while its grid is collapsed and kOpen while it is expanded;
// sectionButtonClick decides by comparing with kClosed.
const QString kClosed = QStringLiteral("+");
const QString kOpen = QStringLiteral("-");

// A grid without rows shows one blank row.
int shownRows(const ValueListEditor* grid)
{
    // An empty grid counts as 1 row, so its height is one pitch and never zero.
    return std::max(1, grid->rows()->count());
}

void setGridHeight(ValueListEditor* grid, int height)
{
    grid->setFixedHeight(height);
}

} // namespace

TopSettingForm::TopSettingForm(const AppContext& context, QWidget* mainWindow, const QStringList& profileNames)
    : QDialog(nullptr, OwnedWindow::kFlags), m_context(context), m_mainWindow(mainWindow),
      m_ui(std::make_unique<Ui::TopSettingForm>()), m_saveDialog1(tr("Profiles (*.apf)"), QStringLiteral(".apf"))
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("opSettingForm"));
    // Freezes the dialog at the size its ui layout produced.
    setFixedSize(size());
    // Ties the dialog to the main window, which stays enabled while the dialog is shown.
    new OwnedWindow(this, mainWindow, OwnedWindow::Owner::StaysEnabled);

    m_ui->cmbProfile->addItems(profileNames);
    // No profile is selected and none is loaded yet; updateDeleteButton then sees empty text and
    // disables Delete.
    m_ui->cmbProfile->setCurrentIndex(-1);
    updateDeleteButton();

    for (ProfileGrid which : kProfileGrids) {
        ValueListEditor* editor = grid(which);
        // Each editor gets a pointer to the model's own rows, so editing a grid changes the
        // model's choices directly.
        editor->setRows(&m_model.rows(which));
        connect(editor, &ValueListEditor::mouseDown, this, &TopSettingForm::gridMouseDown);
    }
    connect(m_ui->vleVideo, &ValueListEditor::stringsChange, this, &TopSettingForm::vleVideoStringsChange);

    // activated fires only on a user's pick, not on setCurrentIndex, so selectProfile and
    // showProfiles load nothing; currentIndexChanged fires for both and keeps Delete up to date.
    connect(m_ui->cmbProfile, &QComboBox::activated, this, &TopSettingForm::cmbProfileChange);
    connect(m_ui->cmbProfile, &QComboBox::currentIndexChanged, this, &TopSettingForm::updateDeleteButton);
    connect(m_ui->btnSaveAs, &QPushButton::clicked, this, &TopSettingForm::btnSaveAsClick);
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &TopSettingForm::btnDeleteClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TopSettingForm::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TopSettingForm::Button2Click);
    connect(m_ui->btnVideo, &QPushButton::clicked, this,
            [this] { sectionButtonClick(m_ui->btnVideo, m_ui->vleVideo); });
    connect(m_ui->btnAudio, &QPushButton::clicked, this,
            [this] { sectionButtonClick(m_ui->btnAudio, m_ui->vleAudio); });
    connect(m_ui->btnAdvanced, &QPushButton::clicked, this,
            [this] { sectionButtonClick(m_ui->btnAdvanced, m_ui->vleAdvanced); });
}

TopSettingForm::~TopSettingForm() = default;

ValueListEditor* TopSettingForm::grid(ProfileGrid which) const
{
    // Advanced leaves the switch to reach the shared return, so every path returns a grid.
    switch (which) {
    case ProfileGrid::Video:
        return m_ui->vleVideo;
    case ProfileGrid::Audio:
        return m_ui->vleAudio;
    case ProfileGrid::Advanced:
        break;
    }
    return m_ui->vleAdvanced;
}

void TopSettingForm::BuildProfileSwitches(const QString& profilePath, QString& switchText) const
{
    ::BuildProfileSwitches(profilePath, m_model, switchText);
}

void TopSettingForm::LoadProfile(const QString& path)
{
    // With no file, or when loading throws, the grid heights stay as they were.
    if (!m_model.LoadProfile(path))
        return;
    for (ProfileGrid which : kProfileGrids)
        setGridHeight(grid(which), shownRows(grid(which)) * kRowPitch);
}

int TopSettingForm::profileIndex() const
{
    return m_ui->cmbProfile->currentIndex();
}

void TopSettingForm::selectProfile(int index)
{
    m_ui->cmbProfile->setCurrentIndex(index);
}

QString TopSettingForm::selectedProfilePath() const
{
    return profilePath(m_context, m_ui->cmbProfile->currentText());
}

void TopSettingForm::showError(const QString& text)
{
    Dialogs::instance().error(this, text);
}

void TopSettingForm::cmbProfileChange()
{
    // An error from a bad profile is shown to the user and does not propagate out of the signal
    // handler.
    try {
        LoadProfile(selectedProfilePath());
    } catch (const BrindlecutError& error) {
        showError(error.text());
    }
}

void TopSettingForm::saveChoices()
{
    const QString name = m_ui->cmbProfile->currentText();
    const QString source = profilePath(m_context, name);
    const QString target = profileSavePath(m_context, name);
    // Target equals source when the profile already lives in the user's folder. If neither that is
    // so nor the source file exists, nothing is written.
    if (target == source) {
        m_model.saveChoices(source);
    } else if (QFileInfo(source).isFile()) {
        // A shipped profile: the user's copy takes the choices and stands in for it from now on.
        QDir().mkpath(m_context.ProfileDir());
        m_model.SaveProfileAs(source, target);
    }
}

void TopSettingForm::Button1Click()
{
    try {
        saveChoices();
    } catch (const BrindlecutError& error) {
        showError(error.text());
        return;
    }
    // The dialog hides only after a successful save; on an error it stays open behind the message.
    hide();
}

void TopSettingForm::Button2Click()
{
    // Cancel hides the dialog and reloads the chosen profile, which discards unsaved grid edits;
    // if there is no such file, nothing changes.
    hide();
    cmbProfileChange();
}

void TopSettingForm::btnSaveAsClick()
{
    // The dialog opens in the folder of the user's own profiles, where a copy is listed at once.
    const QString startFolder = m_context.ProfileDir();
    QDir().mkpath(startFolder);
    // Empty when the user cancels the dialog.
    const std::optional<QString> target = m_saveDialog1.execute(this, startFolder);
    if (!target)
        return;
    // A target inside another profile folder is redirected to the same file name in the user's
    // folder.
    const QString copy = profileCopyPath(m_context, *target);
    try {
        // A failed save shows its error, but the list is still refreshed below.
        m_model.SaveProfileAs(selectedProfilePath(), copy);
    } catch (const BrindlecutError& error) {
        showError(error.text());
    }
    // A copy among the profiles is listed and chosen; the grids already show its choices, and a custom size
    // stays in force for it.
    const QStringList names = ::profileNames(m_context);
    // Empty when the copy is not the file its name resolves to, for example when it was saved
    // outside the profile folders.
    const QString name = listedProfileName(m_context, names, copy);
    if (name.isEmpty())
        return;
    // The name's resolved path is the copy itself, as checked canonically above.
    m_model.adoptCopy(profilePath(m_context, name));
    showProfiles(names, name);
    Q_EMIT profileSavedAs(name);
}

void TopSettingForm::btnDeleteClick()
{
    const QString name = m_ui->cmbProfile->currentText();
    // A shipped or missing profile is refused here too, not only through the disabled button.
    if (!isUserProfile(m_context, name))
        return;
    if (!Dialogs::instance().ask(this, tr("Delete Profile"), tr("Delete the profile \"%1\"?").arg(name)))
        return;
    const QString path = profilePath(m_context, name);
    if (!QFile::remove(path)) {
        showError(tr("Unable to delete %1").arg(path));
        return;
    }
    const QStringList names = ::profileNames(m_context);
    // The deleted name is gone, so the name now at its old position is chosen, clamped to the end:
    // deleting the third of three picks the second. If a shipped profile of the same name remains,
    // that name is still listed and stays chosen.
    showProfiles(names, neighbourProfile(names, name, m_ui->cmbProfile->currentIndex()));
    // showProfiles blocks the list's signals, so the load has to be called here.
    cmbProfileChange();
    Q_EMIT profileDeleted();
}

void TopSettingForm::showProfiles(const QStringList& names, const QString& chosen)
{
    replaceProfileList(m_ui->cmbProfile, names, chosen);
    updateDeleteButton();
}

void TopSettingForm::updateDeleteButton()
{
    const QString name = m_ui->cmbProfile->currentText();
    // The tooltip appears only when the name resolves to an existing file outside the user's
    // folder; it is empty for the user's own profiles and when nothing is chosen.
    const bool own = isUserProfile(m_context, name);
    m_ui->btnDelete->setEnabled(own);
    // A shipped profile says why it stays.
    m_ui->btnDelete->setToolTip(own || !QFileInfo(profilePath(m_context, name)).isFile()
                                    ? QString()
                                    : tr("Shipped profiles cannot be deleted."));
}

void TopSettingForm::sectionButtonClick(QPushButton* button, ValueListEditor* editor)
{
    // Any text other than kClosed counts as open.
    if (button->text() != kClosed) {
        // A height of 1 rather than 0 collapses the grid to a single line.
        setGridHeight(editor, 1);
        button->setText(kClosed);
    } else {
        // For example, 6 rows give 6 * kRowPitch + 1.
        setGridHeight(editor, shownRows(editor) * kRowPitch + 1);
        button->setText(kOpen);
    }
}

void TopSettingForm::gridMouseDown()
{
    // Only the grid that holds the focus shows the blue name cell.
    for (ProfileGrid which : kProfileGrids)
        grid(which)->viewport()->update();
}

void TopSettingForm::vleVideoStringsChange()
{
    const ValueListEditor* video = m_ui->vleVideo;
    const int row = video->currentRow();
    // The row is checked against the bounds before its name and value are read; the signal goes
    // out only when the current row is Video Size showing Custom Size.
    if (row >= 0 && row < video->rows()->count() && video->rows()->name(row) == kVideoSizeRow &&
        video->rows()->value(row) == kCustomSize)
        Q_EMIT customSizeChosen();
}
