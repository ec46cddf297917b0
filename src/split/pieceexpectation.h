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

// What is wrong with a written piece.
struct PieceFault
{
    QString reason;       // a sentence a user understands
    bool unusable = true; // it cannot be played as it should (unreadable, a stream missing), not merely inexact
};

// Looks at a piece the encoder says it wrote: nothing when it is what was planned.
using PieceVerifier = std::function<std::optional<PieceFault>(const PieceExpectation&)>;
