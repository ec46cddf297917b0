/*
 * Builds the About dialog from the application context. The constructor sets up the generated
 * form, fixes its size and ties the dialog to the main window, then FormCreate fills the labels.
 * The guide label works as a link: the event filter turns a left-button release inside it into
 * Label8Click, which opens the same file address the label shows as its tooltip. The context is
 * held by reference, so it must outlive the dialog.
 */
#include "about/aboutform.h"

#include "about/makerinfo.h"
#include "platform/ownedwindow.h"
#include "platform/shell.h"
#include "ui_aboutform.h"

#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

TAboutForm::TAboutForm(const AppContext& context, QWidget* mainWindow)
    : QDialog(nullptr, OwnedWindow::kFlags), m_context(context), m_ui(std::make_unique<Ui::TAboutForm>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("AboutForm"));
    // The size the form has right after setupUi becomes both its least and its greatest size, so
    // this must follow setupUi.
    setFixedSize(size());
    new OwnedWindow(this, mainWindow, OwnedWindow::Owner::DisabledWhileShown);

    connect(m_ui->btnOK, &QPushButton::clicked, this, &TAboutForm::btnOKClick);
    // A QLabel has no click signal; this filter is what lets eventFilter see the guide label's
    // mouse releases.
    m_ui->Label8->installEventFilter(this);

    FormCreate();
}

TAboutForm::~TAboutForm() = default;

QString TAboutForm::guideAddress() const
{
    return QUrl::fromLocalFile(m_context.helpFilePath()).toString();
}

void TAboutForm::FormCreate()
{
    m_ui->labProgramName->setText(m_context.ProgramName);
    m_ui->labVersion->setText(tr("Version %1").arg(m_context.VersionText));
    m_ui->labCopyright->setText(tr("Copyright (C) %1 %2.").arg(kCopyrightYear, kMakerName));
    m_ui->Label8->setText(tr(kGuideCaption));
    m_ui->Label8->setToolTip(guideAddress());
    fitLabels();
}

void TAboutForm::fitLabels()
{
    // A label grows to its text's size hint but never shrinks below its designed width.
    for (QLabel* label : {m_ui->labVersion, m_ui->labCopyright, m_ui->labLicense, m_ui->Label8})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    // A longer version text keeps its right edge under the program's name.
    QLabel* version = m_ui->labVersion;
    const int rightEdge = m_ui->labProgramName->geometry().right();
    // QRect::right() is x + width - 1. Example: the name ends at 200 and the version is 120 wide
    // at x 100, so it ends at 219; it moves to x 81 and ends at 200.
    if (version->geometry().right() > rightEdge)
        version->move(rightEdge + 1 - version->width(), version->y());
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->Label8 || event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto* release = static_cast<QMouseEvent*>(event);
    // A press that is dragged off the label and released outside it opens nothing.
    if (release->button() != Qt::LeftButton || !m_ui->Label8->rect().contains(release->position().toPoint()))
        return QDialog::eventFilter(watched, event);
    Label8Click();
    return true;
}

void TAboutForm::btnOKClick()
{
    close();
}

void TAboutForm::Label8Click()
{
    Shell::instance().open(guideAddress());
}
