// The encoder's output cut into chunks anywhere: the position only moves forward, stays below the limit,
// and both bars stay between 0 and 100.
//
// Input: one byte n, then n bytes of chunk lengths (each 1 to 4096, used in turn), one byte that picks the
// piece, then the output itself.
#include "fuzzsupport.h"
#include "split/encoderprogress.h"

#include <QList>
#include <algorithm>

namespace {

struct Piece
{
    int number;
    int count;
    double length;
};

constexpr Piece kPieces[] = {{1, 1, 5}, {2, 3, 20}, {3, 3, 0.04}, {1, 1, 3600}, {1, 1, 0}, {7, 7, 1e-300}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    qsizetype at = 0;
    const int lengthCount = input.isEmpty() ? 0 : static_cast<std::uint8_t>(input[at++]) % 16;
    QList<qsizetype> lengths;
    for (int i = 0; i < lengthCount && at < input.size(); ++i)
        lengths.append(static_cast<std::uint8_t>(input[at++]) * 16 + 1);
    if (lengths.isEmpty())
        lengths.append(4095);
    const Piece& piece = kPieces[at < input.size() ? static_cast<std::uint8_t>(input[at++]) % std::size(kPieces) : 0];
    const QByteArray output = input.mid(at);

    EncoderProgress progress(piece.number, piece.count, piece.length);
    double last = 0;
    qsizetype from = 0;
    for (qsizetype turn = 0; from < output.size(); ++turn) {
        const qsizetype length = std::min(lengths[turn % lengths.size()], output.size() - from);
        const QByteArray chunk = output.mid(from, length);
        from += length;
        progressTimeInChunk(chunk);
        progress.takeChunk(chunk);
        FUZZ_CHECK(progress.LastTime() >= last);
        FUZZ_CHECK(progress.LastTime() < 1e9);
        FUZZ_CHECK(progress.currentPosition() >= 0 && progress.currentPosition() <= 100);
        FUZZ_CHECK(progress.totalPosition() >= 0 && progress.totalPosition() <= 100);
        last = progress.LastTime();
    }
    return 0;
}
