#pragma once

#include "split/pieceexpectation.h"

// How a job runs its encoder, fixed when the job starts.
struct SplitJobOptions
{
    // Seek in the source for every piece ("-ss" before "-i") instead of decoding up to its start.
    bool fastSeek = false;
    // Looks at every piece the encoder ended without an error, when the source's frames were read (what a piece
    // should hold is known only then); none takes every such piece as written.
    PieceVerifier verifyPiece{};
};
