/*
 * Stands in for the preview media without a media back end. renderFile schedules finishLoading on
 * the event loop, which takes the file's length from the per-path table and then applies any seek
 * made while loading. A running load counter lets clear() or a newer renderFile cancel a finish
 * that is already queued. Before activate(), every operation does nothing and records nothing.
 */
#include "support/fakemedia.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

FakeMedia::FakeMedia(QHash<QString, std::int32_t> lengths, std::int32_t defaultLength)
    : m_lengths(std::move(lengths)), m_defaultLength(defaultLength)
{}

void FakeMedia::activate()
{
    if (m_active)
        return;
    m_active = true;
    calls.append(QStringLiteral("activate"));
}

void FakeMedia::clear()
{
    if (!m_active)
        return;
    calls.append(QStringLiteral("clear"));
    // Raising the counter makes any finishLoading still queued see a stale number and return
    // early.
    ++m_load;
    m_loadingPath.reset();
    m_pendingSeek.reset();
    m_playing = false;
    m_position = 0;
    // durationChanged fires only when the length was not already 0: a clear after a 5000 ms file
    // signals, a second clear does not.
    if (std::exchange(m_duration, 0) != 0)
        Q_EMIT durationChanged();
}

void FakeMedia::renderFile(const QString& path)
{
    if (!m_active)
        return;
    calls.append(QStringLiteral("renderFile"));
    rendered.append(path);
    m_pendingSeek.reset();
    m_position = 0;
    m_loadingPath = path;
    const int load = ++m_load;
    // The captured number is checked in finishLoading: if B is rendered before A's timer fires,
    // A's finish does nothing and only B's length arrives.
    QTimer::singleShot(0, this, [this, load] { finishLoading(load); });
}

void FakeMedia::finishLoading(int load)
{
    if (load != m_load || !m_loadingPath)
        return;
    // A path missing from the table gets defaultLength; taking m_loadingPath here ends loading()
    // before listeners hear durationChanged.
    m_duration = m_lengths.value(*std::exchange(m_loadingPath, std::nullopt), m_defaultLength);
    Q_EMIT durationChanged();
    if (m_pendingSeek)
        m_position = *std::exchange(m_pendingSeek, std::nullopt);
}

void FakeMedia::play()
{
    setPlaying(QStringLiteral("play"), true);
}

void FakeMedia::pause()
{
    setPlaying(QStringLiteral("pause"), false);
}

void FakeMedia::stop()
{
    // Rewinds to 0 first, so a stop also resets the position that pause keeps.
    if (m_active)
        m_position = 0;
    setPlaying(QStringLiteral("stop"), false);
}

// Until activate() every operation does nothing, as the media graph's.
void FakeMedia::setPlaying(const QString& call, bool playing)
{
    if (!m_active)
        return;
    calls.append(call);
    m_playing = playing;
    Q_EMIT playingChanged(playing);
}

void FakeMedia::showVideo()
{
    if (!m_active)
        return;
    calls.append(QStringLiteral("showVideo"));
    m_videoShown = true;
}

std::int32_t FakeMedia::duration() const
{
    return m_active ? m_duration : 0;
}

std::int64_t FakeMedia::currentPosition() const
{
    if (!m_active)
        return 0;
    // While a seek waits for the load, its target is reported as the position.
    return m_pendingSeek ? *m_pendingSeek : m_position;
}

void FakeMedia::seek(std::int64_t position)
{
    if (!m_active)
        return;
    calls.append(QStringLiteral("seek"));
    seeks.push_back(position);
    // During a load, only the last seek is kept and applied once the length is known; every seek
    // is still listed in seeks.
    if (loading())
        m_pendingSeek = position;
    else
        m_position = position;
}

PreviewMediaFactory FakeMediaFactory::factory()
{
    return [this](QWidget*) {
        auto media = std::make_unique<FakeMedia>(lengths, defaultLength);
        m_media = media.get();
        return std::unique_ptr<PreviewMedia>(std::move(media));
    };
}

FakeMedia& FakeMediaFactory::media() const
{
    // The QPointer becomes null when the FakeMedia is destroyed; ADD_FAILURE marks the test failed
    // and the throw avoids dereferencing null.
    if (m_media.isNull()) {
        ADD_FAILURE() << "no FakeMedia was made, or it is gone";
        throw std::logic_error("no FakeMedia");
    }
    return *m_media;
}
