#pragma once

#include <QString>

// How a profile cuts its pieces: the encoder makes every frame again, or the source's packets are copied.
enum class CutRule
{
    Encode,    // the encoder writes every piece from decoded frames
    Smart,     // copied, exact to the frame: only the frames from a cut to the next keyframe are made again
    Keyframes, // copied whole: every boundary moves to the nearest keyframe
};

// A profile's "Cut" value ("Smart", "Keyframes"), without regard to case; anything else encodes.
inline CutRule cutRuleFromText(const QString& text)
{
    if (text.compare(QLatin1String("Smart"), Qt::CaseInsensitive) == 0)
        return CutRule::Smart;
    if (text.compare(QLatin1String("Keyframes"), Qt::CaseInsensitive) == 0)
        return CutRule::Keyframes;
    return CutRule::Encode;
}
