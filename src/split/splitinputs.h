#pragma once

#include "platform/paths.h"
#include "split/cutrule.h"
#include "split/sourcetimeline.h"
#include "split/splitmode.h"

#include <QString>
#include <cstdint>
#include <memory>

// What a job is asked to do, as the user typed and chose it.
struct SplitInputs
{
    QString sourcePath;
    QString startText; // a time code in the user's decimal separator
    QString endText;
    SplitMode mode = SplitMode::OneClip;
    QString sectionText; // read only in equal-sections mode
    // Plain seconds or a time code, in the user's decimal separator; read only in pieces-of-a-length mode.
    QString pieceLengthText;
    QString profilePath;           // the profile file the switches come from
    CutRule cut = CutRule::Encode; // the profile's
    QString outputDir;
    std::int64_t durationMs = 0; // the source's duration as read from the file
    // The source's frames, when the file could be read: pieces then begin and end on frames.
    std::shared_ptr<const SourceTimeline> timeline;
    PathStyle pathStyle = nativePathStyle();
};
