/*
 * Runs the custom video size dialog. On OK it checks the two typed numbers and writes "WxH" into
 * the size row of the video grid. Every close goes through done and then FormClose, so a row still
 * showing "Custom Size" goes back to "Original Size".
 */
#include "profiles/sizeform.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/ownedwindow.h"
#include "profiles/valuelistrows.h"
#include "profiles/videosize.h"
#include "ui_sizeform.h"

TSizeForm::TSizeForm(const AppContext& context, QWidget* mainWindow, ValueListRows& videoRows)
    : QDialog(nullptr, OwnedWindow::kFlags), m_context(context), m_videoRows(videoRows),
      m_ui(std::make_unique<Ui::TSizeForm>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("SizeForm"));
    // The dialog keeps the size the form's layout gave it and cannot be resized.
    setFixedSize(size());
    new OwnedWindow(this, mainWindow, OwnedWindow::Owner::DisabledWhileShown);

    connect(m_ui->btnOK, &QPushButton::clicked, this, &TSizeForm::btnOKClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TSizeForm::btnCancelClick);
}

TSizeForm::~TSizeForm() = default;

void TSizeForm::btnOKClick()
{
    const QString width = m_ui->edtWidth->text();
    const QString height = m_ui->edtHeight->text();
    // Each side is checked by parseInteger. The first bad one tells the user, takes the focus and
    // leaves the dialog open.
    if (!parseInteger(width)) {
        Dialogs::instance().inform(this, tr("Incorrect Width"), tr("Please specify a proper width for output videos."));
        m_ui->edtWidth->setFocus();
        return;
    }
    if (!parseInteger(height)) {
        Dialogs::instance().inform(this, tr("Incorrect Height"),
                                   tr("Please specify a proper height for output videos."));
        m_ui->edtHeight->setFocus();
        return;
    }
    // The numbers go in as typed: "640" and "480" give "640x480".
    m_videoRows.setValueOf(kVideoSizeRow, width + QLatin1Char('x') + height);
    accept();
}

void TSizeForm::btnCancelClick()
{
    reject();
}

void TSizeForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// After OK the row already holds "WxH", so this reset applies only when the dialog closed without
// a size.
void TSizeForm::FormClose()
{
    if (m_videoRows.valueOf(kVideoSizeRow) == kCustomSize)
        m_videoRows.setValueOf(kVideoSizeRow, kOriginalSize);
}
