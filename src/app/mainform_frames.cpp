// The main window's times to the millisecond and the keys that move the preview frame by frame and mark.
#include "app/mainform.h"
#include "prefs/preferences.h"
#include "preview/rangemarking.h"
#include "split/timecode.h"
#include "ui_mainform.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace {

// A time to the millisecond does not fit the 56 pixels that the form gives the position label right of the bar,
// and the left panel has no free row wide enough: the markers take the one under the bar. The label moves into
// the toolbar's free space right of "Help", level with the buttons, and reads larger there, as the readout of
// the frame on screen that marking works from.
constexpr QRect kPreciseReadout(468, 18, 160, 47);
constexpr int kPreciseReadoutPointSize = 14;

} // namespace

const FrameNavigator& TMainForm::frames()
{
    if (!m_frames) {
        const std::optional<SourceProbe> probed = m_sourceProbe.result(m_loadedSource);
        m_frames = FrameNavigator(probed ? probed->timeline : nullptr, 0);
    }
    return *m_frames;
}

bool TMainForm::preciseTimes() const
{
    return preferences().current().preciseTimes;
}

QString TMainForm::timeText(double seconds) const
{
    return preciseTimes() ? secondsToPreciseTimeCode(seconds) : SecondsToTimeCode(seconds);
}

void TMainForm::markStart(double seconds)
{
    m_markedStart = clampToDuration(seconds, m_filterGraph->duration());
    m_ui->tkbProgress->setSelStart(barPositionOf(m_markedStart));
    m_ui->edtStart->setText(timeText(seconds));
    placeStartMarker(m_markedStart);
    showPreciseRangeLength();
}

void TMainForm::markEnd(double seconds)
{
    m_markedEnd = clampToDuration(seconds, m_filterGraph->duration());
    m_ui->tkbProgress->setSelEnd(barPositionOf(m_markedEnd));
    m_ui->edtEnd->setText(timeText(seconds));
    placeEndMarker(m_markedEnd);
    showPreciseRangeLength();
}

void TMainForm::showPreciseRangeLength()
{
    m_ui->labLength->setText(preciseRangeLengthText(m_markedStart, m_markedEnd));
    m_ui->labLength->show();
}

void TMainForm::placePositionLabel()
{
    const bool precise = preciseTimes();
    if (m_positionPrecise == precise)
        return;
    const bool formChanged = m_positionPrecise.has_value();
    QLabel* label = m_ui->labCurrent;
    if (!formChanged)
        m_formPositionGeometry = label->geometry();
    m_positionPrecise = precise;

    if (precise) {
        label->setParent(m_ui->panToolbar);
        label->setGeometry(kPreciseReadout);
        QFont larger = label->font();
        larger.setPointSize(kPreciseReadoutPointSize);
        label->setFont(larger);
        label->setAlignment(Qt::AlignCenter);
    } else {
        label->setParent(m_ui->panLeft);
        label->setGeometry(m_formPositionGeometry);
        label->setFont(QFont()); // no font of its own: its panel's again
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    label->show();
    // Only the Settings change the form, never during a job; before a load the label keeps the form's text.
    if (formChanged && m_sourceLoaded)
        tkbProgressTimer();
}

void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The Settings window's Cancel closes it, which enables this window, before it puts back the preferences in
    // force: the placing waits for the events in hand.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        QTimer::singleShot(0, this, &TMainForm::placePositionLabel);
}

void TMainForm::connectKeys()
{
    // The picture and the bar take the focus when clicked, so the keys act there and not in a text field.
    m_ui->VideoWindow->setFocusPolicy(Qt::ClickFocus);
    m_ui->tkbProgress->setFocusPolicy(Qt::ClickFocus);

    const auto key = [this](QKeyCombination combination, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(combination), this);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            if (keysActive())
                action();
        });
    };
    key(Qt::Key_Space, [this] { playOrPause(); });
    key(Qt::Key_Left, [this] { stepFrame(false); });
    key(Qt::Key_Right, [this] { stepFrame(true); });
    key(Qt::ShiftModifier | Qt::Key_Left, [this] { stepSecond(false); });
    key(Qt::ShiftModifier | Qt::Key_Right, [this] { stepSecond(true); });
    key(Qt::Key_Up, [this] { stepKeyframe(false); });
    key(Qt::Key_Down, [this] { stepKeyframe(true); });
    key(Qt::Key_Home, [this] { goToTime(frames().firstFrame()); });
    key(Qt::Key_End, [this] { goToTime(frames().lastFrame(m_filterGraph->duration())); });
    key(Qt::Key_I, [this] { sbtnSelStartClick(); });
    key(Qt::Key_O, [this] { sbtnSelEndClick(); });
    key(Qt::ShiftModifier | Qt::Key_I, [this] { goToMark(m_ui->edtStart->text()); });
    key(Qt::ShiftModifier | Qt::Key_O, [this] { goToMark(m_ui->edtEnd->text()); });
}

void TMainForm::goToMark(const QString& timeCode)
{
    const double seconds = TimeCodeToSeconds(timeCode);
    if (seconds < 0)
        return; // not a time the fields accept
    if (m_filterGraph->playing())
        m_filterGraph->pause();
    goToTime(seconds);
}

bool TMainForm::keysActive() const
{
    // During a job the preview controls are disabled, and the keys with them.
    return m_sourceLoaded && isEnabled() && m_ui->tkbProgress->isEnabled() &&
           qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr;
}

void TMainForm::playOrPause()
{
    if (m_filterGraph->playing())
        m_filterGraph->pause();
    else
        m_filterGraph->play();
}

void TMainForm::goToTime(double seconds)
{
    const std::int32_t duration = m_filterGraph->duration();
    const double held = std::clamp(seconds, frames().firstFrame(), std::max(0.0, frames().lastFrame(duration)));
    // On the frame that shows at that time, and at the first millisecond of that frame.
    const double frame = frames().frameShownAt(frames().positionOf(held));
    const std::int64_t position = frames().positionOf(frame);
    m_filterGraph->seek(position);

    DSTrackBar* bar = m_ui->tkbProgress;
    if (duration > 0)
        bar->setRange(0, duration / 1000);
    bar->setValue(static_cast<int>(position / 1000));
    m_ui->labCurrent->setText(preciseTimes() ? timeText(frame) : SecondsToTimeCode(bar->value()));
}

void TMainForm::stepFrame(bool forward)
{
    if (m_filterGraph->playing())
        m_filterGraph->pause();
    const std::int64_t position = m_filterGraph->currentPosition();
    goToTime(forward ? frames().nextFrame(position) : frames().previousFrame(position));
}

void TMainForm::stepSecond(bool forward)
{
    const double shown = frames().frameShownAt(m_filterGraph->currentPosition());
    goToTime(forward ? shown + 1.0 : shown - 1.0);
}

void TMainForm::stepKeyframe(bool forward)
{
    const std::int64_t position = m_filterGraph->currentPosition();
    goToTime(forward ? frames().nextKeyframe(position) : frames().previousKeyframe(position));
}
