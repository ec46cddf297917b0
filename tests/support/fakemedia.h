#pragma once

#include "preview/previewmedia.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The preview's media without a media back end. It loads as the real one does: renderFile returns at once and
// the length follows through a queued durationChanged; a seek asked for while loading waits until then. The
// length of a file is whatever the test set for it; the position stays where the test or the last seek put it.
// Records what it was asked.
class FakeMedia final : public PreviewMedia
{
    Q_OBJECT

public:
    // Lengths in milliseconds by file path; a file with none has `defaultLength` (0: a file that cannot be played).
    explicit FakeMedia(QHash<QString, std::int32_t> lengths = {}, std::int32_t defaultLength = 0);

    bool active() const override { return m_active; }
    void activate() override;
    void clear() override;
    void renderFile(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void showVideo() override;

    std::int32_t duration() const override;
    std::int64_t currentPosition() const override;
    std::int64_t stopPosition() const override { return duration(); }
    void seek(std::int64_t position) override;

    // A file given to renderFile whose length has not been told yet.
    bool loading() const { return m_loadingPath.has_value(); }
    bool playing() const override { return m_playing; }
    bool videoShown() const { return m_videoShown; }
    // Puts the position where playing would have taken it.
    void setPosition(std::int64_t position) { m_position = position; }

    // What was asked while active, in order: "activate", "clear", "renderFile", "play", "pause", "stop",
    // "showVideo", "seek".
    QStringList calls;
    QStringList rendered;
    std::vector<std::int64_t> seeks;

private:
    void finishLoading(int load);
    void setPlaying(const QString& call, bool playing);

    QHash<QString, std::int32_t> m_lengths;
    std::int32_t m_defaultLength;
    bool m_active = false;
    bool m_playing = false;
    bool m_videoShown = false;
    std::int32_t m_duration = 0;
    std::int64_t m_position = 0;
    std::optional<QString> m_loadingPath;
    int m_load = 0; // counts the loads, so that a replaced load does not finish
    std::optional<std::int64_t> m_pendingSeek;
};

// Makes the FakeMedia of the windows a test builds, with the file lengths set here, and keeps the latest at hand.
class FakeMediaFactory final
{
public:
    // Lengths in milliseconds; read when the window makes its media.
    QHash<QString, std::int32_t> lengths;
    std::int32_t defaultLength = 0;

    PreviewMediaFactory factory();
    // The media made last; fails the test when none was made or it is gone.
    FakeMedia& media() const;

private:
    QPointer<FakeMedia> m_media;
};
