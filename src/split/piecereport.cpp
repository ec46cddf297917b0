/*
 * Builds the text that reports failed pieces: one sentence with their count, then, for each piece,
 * a block set off by a blank line that gives its number, output path and reason, and its encoder's
 * last lines when any were kept.
 */
#include "split/piecereport.h"

#include <QCoreApplication>

QString describeFailedPieces(const QList<PieceReport>& failedPieces)
{
    QString text =
        failedPieces.size() == 1
            ? QCoreApplication::translate("PieceReport", "One piece could not be written.")
            : QCoreApplication::translate("PieceReport", "%1 pieces could not be written.").arg(failedPieces.size());
    for (const PieceReport& piece : failedPieces) {
        text += QCoreApplication::translate("PieceReport", "\n\nPiece %1: %2\n%3")
                    .arg(piece.number)
                    .arg(piece.outputPath, piece.reason);
        // An empty tail adds neither the heading nor the lines.
        if (!piece.lastLines.isEmpty())
            text += QCoreApplication::translate("PieceReport", " The encoder's last lines:\n") + piece.lastLines;
    }
    return text;
}
