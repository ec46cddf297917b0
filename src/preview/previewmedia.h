#pragma once

#include "widgets/mediaseeking.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// What the main window asks of the preview's media: one source at a time, its picture in the video window.
// Loading is asynchronous: renderFile returns at once and durationChanged follows when the media has told its
// length; a seek asked for while the media is still loading waits until it can seek. Until activate() every
// operation does nothing. A file that cannot be played has a duration of 0.
class PreviewMedia : public QObject, public MediaSeeking
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool active() const = 0;
    virtual void activate() = 0;
    // Stops and drops the source.
    virtual void clear() = 0;
    virtual void renderFile(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Shows the picture in the video window.
    virtual void showVideo() = 0;
    // Between play() and pause() or stop().
    virtual bool playing() const = 0;

Q_SIGNALS:
    // play() starts playing, pause() and stop() end it.
    void playingChanged(bool playing);
    // The media told a new length (0 when a source is dropped).
    void durationChanged();
};

// Makes the preview's media over `videoWindow`, which outlives it.
using PreviewMediaFactory = std::function<std::unique_ptr<PreviewMedia>(QWidget* videoWindow)>;
