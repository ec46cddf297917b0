#include "preview/mediagraph.h"

#include "probe/sourceprobe.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>
#include <limits>
#include <utility>

MediaGraph::MediaGraph(QWidget* videoWindow, QObject* parent) : PreviewMedia(parent), m_videoWindow(videoWindow) {}

std::unique_ptr<PreviewMedia> MediaGraph::create(QWidget* videoWindow)
{
    return std::make_unique<MediaGraph>(videoWindow);
}

MediaGraph::~MediaGraph()
{
    // The player goes first, quietly, and lets go of the video widget before the window deletes it.
    if (m_player != nullptr) {
        m_player->disconnect(this);
        m_player->stop();
    }
    delete m_player;
    delete m_audioOutput;
}

void MediaGraph::activate()
{
    if (active())
        return;
    // The video widget stays hidden until showVideo(): its native window would cover whatever lies over it.
    m_videoWidget = new QVideoWidget(m_videoWindow);
    m_videoWidget->setObjectName(QStringLiteral("VideoRenderer"));
    m_videoWidget->setGeometry(m_videoWindow->rect());
    m_videoWidget->hide();

    m_audioOutput = new QAudioOutput(this);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_audioOutput);
    m_player->setVideoOutput(m_videoWidget);
    // Times are the user's, which start at the first frame; the player may count from the timestamps' zero.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 playerDuration) {
        const std::optional<SourceProbe> probe = playerDuration > 0 ? probeSource(m_path) : std::nullopt;
        m_offsetMs = probe ? std::clamp<std::int64_t>(probe->playerOffsetMs(playerDuration), 0, playerDuration) : 0;
        // The player would hold the first frame through the time before it: go straight to it.
        if (m_offsetMs > 0 && !m_pendingSeek && m_player->position() < m_offsetMs)
            m_player->setPosition(m_offsetMs);
        Q_EMIT durationChanged();
    });
    // A play asked for while loading can be lost (seen when the sound output cannot be opened): ask again once
    // the media is there.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) &&
            std::exchange(m_playWhenLoaded, false))
            m_player->play();
    });
    connect(m_player, &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
        if (seekable && m_pendingSeek)
            m_player->setPosition(*std::exchange(m_pendingSeek, std::nullopt) + m_offsetMs);
    });
}

void MediaGraph::clear()
{
    if (!active())
        return;
    m_pendingSeek.reset();
    m_playWhenLoaded = false;
    m_path.clear();
    m_player->stop();
    m_player->setSource(QUrl());
}

void MediaGraph::renderFile(const QString& path)
{
    if (!active())
        return;
    m_pendingSeek.reset();
    m_playWhenLoaded = false;
    m_path = path;
    m_offsetMs = 0;
    m_player->setSource(QUrl::fromLocalFile(path));
}

void MediaGraph::play()
{
    if (!active())
        return;
    m_playWhenLoaded = m_player->mediaStatus() == QMediaPlayer::LoadingMedia;
    m_player->play();
    Q_EMIT playingChanged(true);
}

void MediaGraph::pause()
{
    if (!active())
        return;
    m_playWhenLoaded = false;
    m_player->pause();
    Q_EMIT playingChanged(false);
}

void MediaGraph::stop()
{
    if (!active())
        return;
    m_playWhenLoaded = false;
    m_player->stop();
    Q_EMIT playingChanged(false);
}

void MediaGraph::showVideo()
{
    if (m_videoWidget != nullptr)
        m_videoWidget->show();
}

bool MediaGraph::playing() const
{
    return active() && m_player->playbackState() == QMediaPlayer::PlayingState;
}

std::int32_t MediaGraph::duration() const
{
    if (!active())
        return 0;
    return static_cast<std::int32_t>(
        std::clamp<qint64>(m_player->duration() - m_offsetMs, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t MediaGraph::currentPosition() const
{
    if (!active())
        return 0;
    return m_pendingSeek ? *m_pendingSeek : std::max<std::int64_t>(0, m_player->position() - m_offsetMs);
}

std::int64_t MediaGraph::stopPosition() const
{
    return duration();
}

void MediaGraph::seek(std::int64_t position)
{
    if (!active())
        return;
    // The media tells its length before it can seek; a seek in between would be lost.
    if (!m_player->isSeekable() && m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
        m_pendingSeek = position;
    else
        m_player->setPosition(position + m_offsetMs);
}
