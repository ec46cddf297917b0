#pragma once

#include "split/sourcetimeline.h"

#include <memory>

// `count` frames `gap` seconds apart, every `keyEvery`th a keyframe no earlier frame leans on.
inline std::shared_ptr<SourceTimeline> evenFrames(int count, double gap, int keyEvery, double encoderOffset = 0)
{
    auto timeline = std::make_shared<SourceTimeline>();
    for (int i = 0; i < count; ++i) {
        timeline->frameTimes.push_back(i * gap);
        if (i % keyEvery == 0)
            timeline->keyframeTimes.push_back(i * gap);
    }
    timeline->closedKeyframeTimes = timeline->keyframeTimes;
    timeline->end = count * gap;
    timeline->encoderOffset = encoderOffset;
    timeline->hasVideo = true;
    return timeline;
}
