#pragma once

#include <QString>
#include <functional>
#include <optional>

// What a written piece must hold to count as written.
struct PieceExpectation
{
    QString outputPath;
    bool video = false;       // the source has video and the profile keeps it
    bool audio = false;       // the source has sound and the profile keeps it
    double plannedLength = 0; // seconds
    double tolerance = 0;     // how far the piece's length may be from the planned one, in seconds
};

// Looks at a piece the encoder says it wrote: nothing when it is usable, else what is wrong with it, as a
// sentence a user understands.
using PieceVerifier = std::function<std::optional<QString>(const PieceExpectation&)>;
