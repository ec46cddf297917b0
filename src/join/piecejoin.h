#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

// One lossless piece: the source's packets copied without decoding, the picture optionally opened and closed
// by frames the encoder made again (a head up to the first keyframe, a tail from the last one). Every time is
// on the source file's own clock, in seconds.
struct JoinRequest
{
    QString sourcePath;
    QString outputPath; // its extension names the container
    double start = 0;   // the piece's first frame
    double end = 0;     // where the next piece begins
    // The copied picture: from a keyframe up to the next piece's first frame or a keyframe. Equal to start and
    // end when nothing is made again.
    double copyFrom = 0;
    double copyTo = 0;
    QString headPath; // the frames from start to copyFrom, made again; empty when copyFrom is start
    QString tailPath; // the frames from copyTo to end, made again; empty when copyTo is end
    // The kinds of stream the piece keeps (the encoder's -vn, -an, -sn and -dn leave them out).
    bool video = true;
    bool audio = true;
    bool subtitles = true;
    bool data = true;
};

struct JoinResult
{
    QString error;       // empty when the piece was written
    QStringList leftOut; // the source's streams the container cannot hold, as "#1 (mov_text)"
};

// Writes lossless pieces one after another. The source stays open from one piece to the next, so a job of many
// pieces reads its index once. Not for two threads at once.
class PieceJoiner final
{
public:
    PieceJoiner();
    ~PieceJoiner();
    PieceJoiner(const PieceJoiner&) = delete;
    PieceJoiner& operator=(const PieceJoiner&) = delete;

    // Writes the piece. `progress` hears the seconds of the piece written so far; a set `cancel` stops the
    // writing and leaves what was written.
    JoinResult join(const JoinRequest& request, const std::function<void(double)>& progress = {},
                    const std::atomic<bool>* cancel = nullptr);

private:
    JoinResult write(const JoinRequest& request, const std::function<void(double)>& progress,
                     const std::atomic<bool>* cancel);

    struct Source;
    std::unique_ptr<Source> m_source;
};
