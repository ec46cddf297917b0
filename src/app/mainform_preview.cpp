// The main window's preview, range marking and source intake.
#include "app/controlevents.h"
#include "app/dropredirect.h"
#include "app/mainform.h"
#include "app/opendialog.h"
#include "app/sourceintake.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "prefs/preferences.h"
#include "preview/rangemarking.h"
#include "preview/sourcefolder.h"
#include "split/timecode.h"
#include "ui_mainform.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

void TMainForm::connectPreview(const PreviewMediaFactory& media)
{
    QPalette black = m_ui->VideoWindow->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_ui->VideoWindow->setPalette(black);
    m_ui->VideoWindow->setAutoFillBackground(true);

    m_filterGraph = media(m_ui->VideoWindow);
    DSTrackBar* bar = m_ui->tkbProgress;
    bar->setFilterGraph(m_filterGraph.get());
    connect(m_filterGraph.get(), &PreviewMedia::playingChanged, bar, &DSTrackBar::setTimerEnabled);
    connect(m_filterGraph.get(), &PreviewMedia::durationChanged, this, &TMainForm::showDurationLabels);
    connect(bar, &DSTrackBar::OnTimer, this, &TMainForm::tkbProgressTimer);

    m_tmrPreview = new QTimer(this);
    m_tmrPreview->setObjectName(QStringLiteral("tmrPreview"));
    m_tmrPreview->setInterval(1000);
    connect(m_tmrPreview, &QTimer::timeout, this, &TMainForm::tmrPreviewTimer);

    connect(m_ui->sbtnOpen, &QToolButton::clicked, this, &TMainForm::sbtnOpenClick);
    connect(m_ui->sbtnPlayPreview, &QToolButton::clicked, this, &TMainForm::sbtnPlayPreviewClick);
    connect(m_ui->sbtnPausePreview, &QToolButton::clicked, this, &TMainForm::sbtnPausePreviewClick);
    connect(m_ui->sbtnStopPreview, &QToolButton::clicked, this, &TMainForm::sbtnStopPreviewClick);
    connect(m_ui->sbtnSelStart, &QToolButton::clicked, this, &TMainForm::sbtnSelStartClick);
    connect(m_ui->sbtnSelEnd, &QToolButton::clicked, this, &TMainForm::sbtnSelEndClick);
    connect(m_ui->sbtnErase, &QToolButton::clicked, this, &TMainForm::sbtnEraseClick);

    // Enter in a time field takes the typed time as leaving the field does.
    connect(m_ui->edtStart, &QLineEdit::returnPressed, this, &TMainForm::edtStartExit);
    connect(m_ui->edtEnd, &QLineEdit::returnPressed, this, &TMainForm::edtEndExit);
    connect(new ControlEvents(m_ui->edtStart), &ControlEvents::exited, this, &TMainForm::edtStartExit);
    connect(new ControlEvents(m_ui->edtEnd), &ControlEvents::exited, this, &TMainForm::edtEndExit);
    connect(new ControlEvents(m_ui->edtSectionQty), &ControlEvents::clicked, this, &TMainForm::edtSectionQtyClick);
    // Clicking into the piece length chooses pieces of that length, as the section count does for sections.
    connect(new ControlEvents(m_ui->edtPieceLength), &ControlEvents::clicked, m_ui->rdbEvery,
            [this] { m_ui->rdbEvery->setChecked(true); });
    connectKeys();
}

void TMainForm::takeSourceAtStartup()
{
    try {
        const QString source = commandLineSource(m_arguments);
        if (isLoadableSource(source, m_context.SupportedExts))
            LoadSource(source);
    } catch (const BrindlecutError& error) {
        Dialogs::instance().error(this, error.text());
    }
    setAcceptDrops(true);
    new DropRedirect(this);
}

void TMainForm::LoadSource(const QString& path)
{
    // A named pipe or a device would hold the preview, the probe and the encoder until something writes to it.
    if (isPipeOrDevice(path)) {
        Dialogs::instance().error(this, notRegularFileText(path));
        return;
    }
    m_ui->panbanner->hide();
    m_ui->edtSource->setText(path);
    // The file's value, not the one in force: a fixed folder only counts once the Settings are confirmed.
    if (!preferences().read(PreferencesSection::Main).aptotic)
        m_ui->edtOutputDir->setText(sourceFolder(path));
    m_sourceLoaded = true;
    m_sourceProbe.start(path);

    if (!m_filterGraph->active())
        m_filterGraph->activate();
    m_filterGraph->clear();
    m_filterGraph->renderFile(path);
    m_filterGraph->play();
    // The frames are taken from the background reading when a key or a mark first needs them.
    m_loadedSource = path;
    m_frames.reset();
    // The media tells its length a moment later; durationChanged shows it again then.
    showDurationLabels();

    m_ui->tkbProgress->setSelStart(0);
    m_ui->tkbProgress->setSelEnd(0);
    m_ui->labStart->hide();
    m_ui->labEnd->hide();
    m_ui->edtStart->setText(timeText(0));
    m_ui->edtEnd->setText(timeText(0));
    m_markedStart = 0;
    m_markedEnd = 0;
    m_ui->labLength->hide();
    m_filterGraph->showVideo();
}

void TMainForm::showDurationLabels()
{
    m_ui->labMiddle->setText(SecondsToTimeCode(m_filterGraph->duration() / 2000.0));
    m_ui->labRight->setText(SecondsToTimeCode(m_filterGraph->duration() / 1000.0));
}

void TMainForm::sbtnOpenClick()
{
    const QString fileName = executeOpenDialog(this, m_openDialogFilter);
    if (!fileName.isEmpty())
        LoadSource(fileName);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // A job may be pumping events when the drop arrives; it is released untouched then.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (m_ui->panProgress->isHidden() && !urls.isEmpty() && urls.constFirst().isLocalFile()) {
        const QString path = QDir::toNativeSeparators(urls.constFirst().toLocalFile());
        if (isLoadableSource(path, m_context.SupportedExts))
            LoadSource(path);
    }
    event->acceptProposedAction();
}

void TMainForm::sbtnPlayPreviewClick()
{
    if (m_sourceLoaded)
        m_filterGraph->play();
}

void TMainForm::sbtnPausePreviewClick()
{
    if (m_sourceLoaded)
        m_filterGraph->pause();
}

void TMainForm::sbtnStopPreviewClick()
{
    if (m_sourceLoaded)
        m_filterGraph->stop();
}

void TMainForm::tkbProgressTimer()
{
    if (preciseTimes())
        // The tick does not wait for the frames: until they are read it shows the position itself.
        m_ui->labCurrent->setText(
            timeText(m_frames.value_or(FrameNavigator()).frameShownAt(m_filterGraph->currentPosition())));
    else
        m_ui->labCurrent->setText(SecondsToTimeCode(m_ui->tkbProgress->value()));
}

void TMainForm::tmrPreviewTimer()
{
    // The graph stands still during a job: show the source's full length with the thumb at its end.
    const double seconds = m_filterGraph->duration() / 1000.0;
    m_ui->labCurrent->setText(timeText(seconds));
    m_ui->tkbProgress->setValue(barPositionOf(seconds));
}

void TMainForm::sbtnSelStartClick()
{
    if (!m_sourceLoaded)
        return;
    if (preciseTimes()) {
        markStart(frames().frameShownAt(m_filterGraph->currentPosition()));
        return;
    }
    DSTrackBar* bar = m_ui->tkbProgress;
    bar->setSelStart(bar->value());
    m_ui->edtStart->setText(SecondsToTimeCode(bar->value()));
    placeStartMarker(bar->selStart());
    showRangeLength(bar->selEnd() - bar->selStart());
}

void TMainForm::sbtnSelEndClick()
{
    if (!m_sourceLoaded)
        return;
    if (preciseTimes()) {
        markEnd(frames().frameShownAt(m_filterGraph->currentPosition()));
        return;
    }
    DSTrackBar* bar = m_ui->tkbProgress;
    bar->setSelEnd(bar->value());
    m_ui->edtEnd->setText(SecondsToTimeCode(bar->value()));
    placeEndMarker(bar->selEnd());
    showRangeLength(bar->selEnd() - bar->selStart());
}

void TMainForm::sbtnEraseClick()
{
    if (!m_sourceLoaded)
        return;
    m_ui->tkbProgress->setSelStart(0);
    m_ui->tkbProgress->setSelEnd(0);
    m_ui->edtStart->setText(timeText(0));
    m_ui->edtEnd->setText(timeText(0));
    m_markedStart = 0;
    m_markedEnd = 0;
    m_ui->labStart->hide();
    m_ui->labEnd->hide();
    m_ui->labLength->hide();
}

void TMainForm::edtStartExit()
{
    if (!m_sourceLoaded)
        return;
    // A text that is no time code stays as typed; the job's checks report it.
    const double seconds = TimeCodeToSeconds(m_ui->edtStart->text());
    if (seconds != -1)
        SetRangeStart(seconds);
}

void TMainForm::edtEndExit()
{
    if (!m_sourceLoaded)
        return;
    const double seconds = TimeCodeToSeconds(m_ui->edtEnd->text());
    if (seconds != -1)
        SetRangeEnd(seconds);
}

void TMainForm::SetRangeStart(double seconds)
{
    if (preciseTimes()) {
        // The field keeps the typed time to the millisecond, even past the end where the band stops; the range
        // runs to the time the field shows, which is what the job reads.
        m_ui->edtStart->setText(timeText(TimeCodeToSeconds(m_ui->edtStart->text())));
        m_markedStart = clampToDuration(TimeCodeToSeconds(m_ui->edtStart->text()), m_filterGraph->duration());
        m_ui->tkbProgress->setSelStart(barPositionOf(m_markedStart));
        placeStartMarker(m_markedStart);
        showPreciseRangeLength();
        return;
    }
    DSTrackBar* bar = m_ui->tkbProgress;
    bar->setSelStart(barPositionOf(clampToDuration(seconds, m_filterGraph->duration())));
    // The field keeps the time as typed, in its normal form, even past the end where the band stops.
    m_ui->edtStart->setText(SecondsToTimeCode(TimeCodeToSeconds(m_ui->edtStart->text())));
    placeStartMarker(bar->selStart());
    showRangeLength(bar->selEnd() - bar->selStart());
}

void TMainForm::SetRangeEnd(double seconds)
{
    if (preciseTimes()) {
        // The range runs to the time the field shows, which the job reads.
        m_ui->edtEnd->setText(timeText(TimeCodeToSeconds(m_ui->edtEnd->text())));
        m_markedEnd = clampToDuration(TimeCodeToSeconds(m_ui->edtEnd->text()), m_filterGraph->duration());
        m_ui->tkbProgress->setSelEnd(barPositionOf(m_markedEnd));
        placeEndMarker(m_markedEnd);
        showPreciseRangeLength();
        return;
    }
    DSTrackBar* bar = m_ui->tkbProgress;
    const double end = clampToDuration(seconds, m_filterGraph->duration());
    bar->setSelEnd(barPositionOf(end));
    m_ui->edtEnd->setText(SecondsToTimeCode(TimeCodeToSeconds(m_ui->edtEnd->text())));
    placeEndMarker(bar->selEnd());
    // The length runs to the typed end itself, not to its whole second.
    showRangeLength(end - bar->selStart());
}

void TMainForm::edtSectionQtyClick()
{
    m_ui->rdbEqual->setChecked(true);
}

void TMainForm::placeStartMarker(double seconds)
{
    const DSTrackBar* bar = m_ui->tkbProgress;
    QLabel* marker = m_ui->labStart;
    marker->setText(QStringLiteral("[ ") + m_ui->edtStart->text());
    marker->adjustSize();
    marker->move(startMarkerLeft(seconds, bar->maximum(), bar->width(), bar->x()), marker->y());
    staggerEndMarker();
    marker->show();
}

void TMainForm::placeEndMarker(double seconds)
{
    const DSTrackBar* bar = m_ui->tkbProgress;
    QLabel* marker = m_ui->labEnd;
    marker->setText(m_ui->edtEnd->text() + QStringLiteral(" ]"));
    marker->adjustSize();
    marker->move(endMarkerLeft(seconds, bar->maximum(), bar->width(), bar->x(), marker->width()), marker->y());
    staggerEndMarker();
    marker->show();
}

void TMainForm::staggerEndMarker()
{
    QLabel* end = m_ui->labEnd;
    end->move(end->x(), endMarkerTop(m_ui->labStart->geometry(), end->geometry()));
}

void TMainForm::showRangeLength(double lengthSeconds)
{
    const DSTrackBar* bar = m_ui->tkbProgress;
    m_ui->labLength->setText(rangeLengthText(bar->selStart(), bar->selEnd(), lengthSeconds));
    m_ui->labLength->show();
}
