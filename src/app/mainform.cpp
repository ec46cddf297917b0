/*
 * Sets up the main window. It has a fixed size, is centred on the primary screen and uses six
 * Start and Cancel pictures drawn from the skin resources. The constructor wires the help and
 * About buttons, preferences, preview and job. The order of its steps matters: FormCreate makes
 * the context and the preference store that the later steps read. FormCreate also reads the
 * version text, sets the title and short program name, builds the open dialog's filter and fills
 * the profile list.
 */
#include "app/mainform.h"

#include "app/openfilter.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "prefs/preferences.h"
#include "profiles/profilepath.h"
#include "ui_mainform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int kProgressPanelHeight = 289;
// The size every Start and Cancel picture is rendered at from its SVG.
constexpr QSize kPictureSize(133, 65);

// Index order is the image list's order: 0-2 are Start normal, hover and pressed, and 3-5 are
// Cancel. The loop below runs over all six slots of m_iglStart, so this list needs at least six
// names.
const char* const kPictureNames[] = {"start_normal",  "start_hover",  "start_pressed",
                                     "cancel_normal", "cancel_hover", "cancel_pressed"};

} // namespace

TMainForm::TMainForm(const QString& appDir, const QStringList& arguments, const PreviewMediaFactory& media,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::TMainForm>()), m_arguments(arguments)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("MainForm"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/skin/brindlecut.svg")));
    // Moving by the difference of the two centres centres the window; with no primary screen it
    // keeps its default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    for (std::size_t i = 0; i < m_iglStart.size(); ++i)
        m_iglStart[i] =
            QIcon(QStringLiteral(":/skin/%1.svg").arg(QLatin1String(kPictureNames[i]))).pixmap(kPictureSize);
    m_ui->imgStart->setPixmap(m_iglStart[0]);
    // Index 3 is Cancel's normal look.
    m_ui->imgCancel->setPixmap(m_iglStart[3]);

    connect(m_ui->sbtnHelp, &QToolButton::clicked, this, &TMainForm::sbtnHelpClick);
    connect(m_ui->sbtnAbout, &QToolButton::clicked, this, &TMainForm::sbtnAboutClick);
    connectPreferences();
    connectPreview(media);

    FormCreate(appDir);
    // Reads the preferences in force, which exist only once FormCreate has made the store.
    placePositionLabel();
    // The job reads the encoder's path from the context that FormCreate sets.
    connectJob();
    takeSourceAtStartup();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate(const QString& appDir)
{
    m_context = makeAppContext(appDir);
    m_preferences = std::make_unique<PreferenceStore>(m_context.preferencesPath(), m_context.defaultOutputDir());
    m_sourceLoaded = false;
    m_ui->panProgress->resize(m_ui->panProgress->width(), kProgressPanelHeight);

    // The version comes from the preferences file, falling back to kDefaultVersionText.
    m_context.VersionText = readVersionText(IniFile(m_context.preferencesPath()), kDefaultVersionText);

    m_helpFile = m_context.helpFilePath();
    QCoreApplication::setApplicationName(m_context.ProgramName);
    QGuiApplication::setDesktopFileName(QStringLiteral(BRINDLECUT_APP_ID));
    setWindowTitle(tr("%1 V%2", "the program's name and version").arg(m_context.ProgramName, m_context.VersionText));
    // The label shows the name after its first blank, e.g. "Acme Splitter" gives "Splitter"; a
    // name with no blank shows whole.
    const qsizetype blank = m_context.ProgramName.indexOf(QLatin1Char(' '));
    m_ui->labProgramName->setText(blank < 0 ? m_context.ProgramName : m_context.ProgramName.mid(blank + 1));

    m_openDialogFilter = buildOpenDialogFilter(m_context.SupportedExts);
    fillProfileList();
}

void TMainForm::fillProfileList()
{
    // Installed, the user's own folder comes into being with the first profile saved there.
    const QStringList folders = m_context.profileDirs();
    // The error comes only when not one of the folders is a directory, and it names the first
    // folder.
    if (std::none_of(folders.begin(), folders.end(), [](const QString& folder) { return QFileInfo(folder).isDir(); })) {
        Dialogs::instance().error(this, tr("The profile folder %1 does not exist.").arg(folders.front()));
        return;
    }
    m_ui->cmbProfile->addItems(::profileNames(m_context));
    // Index -1 leaves the filled list with no profile chosen.
    m_ui->cmbProfile->setCurrentIndex(-1);
}

void TMainForm::sbtnHelpClick()
{
    Shell::instance().open(m_helpFile);
}
