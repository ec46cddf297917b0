#pragma once

#include "join/piecejoin.h"
#include "split/pieceexpectation.h"

#include <atomic>
#include <functional>

// Writes a lossless piece, as PieceJoiner::join does; it runs on a thread of its own.
using PieceJoin = std::function<JoinResult(const JoinRequest& request, const std::function<void(double)>& progress,
                                           const std::atomic<bool>* cancel)>;

// How a job runs its encoder, fixed when the job starts.
struct SplitJobOptions
{
    // Seek in the source for every piece ("-ss" before "-i") instead of decoding up to its start.
    bool fastSeek = false;
    // Looks at every piece the encoder ended without an error, when the source's frames were read (what a piece
    // should hold is known only then); none takes every such piece as written.
    PieceVerifier verifyPiece{};
    // Writes the lossless pieces; none writes them with a PieceJoiner that keeps the source open between them.
    PieceJoin joinPiece{};
};
