#pragma once

#include "preview/previewmedia.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;
class QWidget;

// The preview's media over Qt Multimedia: the picture in the video window, the sound on the default output.
// Results are not reported: a file that cannot be played leaves the video window black and silent, with a
// duration of 0.
class MediaGraph final : public PreviewMedia
{
    Q_OBJECT

public:
    // The picture fills `videoWindow`, which must outlive the graph.
    explicit MediaGraph(QWidget* videoWindow, QObject* parent = nullptr);
    ~MediaGraph() override;

    // The program's media, for the main window.
    static std::unique_ptr<PreviewMedia> create(QWidget* videoWindow);

    bool active() const override { return m_player != nullptr; }
    // Creates the player with its sound output and, hidden, its video widget inside the video window.
    void activate() override;
    // Stops and drops the source, keeping the video widget.
    void clear() override;
    void renderFile(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void showVideo() override;
    bool playing() const override;

    std::int32_t duration() const override;
    std::int64_t currentPosition() const override;
    std::int64_t stopPosition() const override;
    void seek(std::int64_t position) override;

private:
    QWidget* m_videoWindow;
    QMediaPlayer* m_player = nullptr;          // a child of the graph
    QAudioOutput* m_audioOutput = nullptr;     // a child of the graph
    QVideoWidget* m_videoWidget = nullptr;     // owned by the video window
    std::optional<std::int64_t> m_pendingSeek; // on the user's clock
    QString m_path;                            // the file rendered
    std::int64_t m_offsetMs = 0;               // how far the player's clock runs ahead of the user's
    bool m_playWhenLoaded = false;             // a play asked for while the media loads
};
