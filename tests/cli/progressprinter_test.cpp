/*
 * Checks ProgressPrinter, which turns piece, progress and clock events into text on a QIODevice.
 * On a terminal it redraws one line in place, cut to the width in columns, and ends that line
 * before any message. Elsewhere it writes whole lines, at a piece's start and when the current
 * percentage reaches a new tenth. In JSON it writes one object per change on either kind of
 * device. Repeating an unchanged state writes nothing, and the latest clock is kept for the next
 * line shown.
 */
#include "cli/progressprinter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

const QString kLine0 =
    QStringLiteral("[1/2] Splitting: Section 1  Current: 0%  Total: 0%  Elapsed: 00:00:00  Remaining: 00:00:00");
const QString kLine50 =
    QStringLiteral("[1/2] Splitting: Section 1  Current: 50%  Total: 25%  Elapsed: 00:00:00  Remaining: 00:00:00");
const QString kLine50Clock =
    QStringLiteral("[1/2] Splitting: Section 1  Current: 50%  Total: 25%  Elapsed: 00:00:03  Remaining: 00:00:09");

// A carriage return goes back to the line start, and ESC [K erases whatever an earlier, longer
// line left to its right.
QString redrawn(const QString& line)
{
    return QStringLiteral("\r") + line + QStringLiteral("\x1b[K");
}

} // namespace

TEST(ProgressPrinter, OnATerminalRedrawsOneLineAndEndsItBeforeAnythingElse)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProgressPrinter printer(buffer, true);
    printer.pieceStarted(1, 2, "Splitting: Section 1");
    printer.progressChanged(50, 25);
    printer.progressChanged(50, 25); // the same line again: not drawn again
    printer.clockChanged("00:00:03", "00:00:09");
    // The message first ends the open line with a newline. The clock change after it draws no line
    // at all.
    printer.message("Piece 1 is done.");
    printer.endLine(); // nothing open: nothing written
    printer.clockChanged("00:00:04", "00:00:08");

    EXPECT_EQ(QString::fromLocal8Bit(buffer.data()),
              redrawn(kLine0) + redrawn(kLine50) + redrawn(kLine50Clock) + "\nPiece 1 is done.\n");
}

TEST(ProgressPrinter, CutsARedrawnLineToTheTerminalsWidthInColumns)
{
    // 21 columns: the line keeps 20, so that it never wraps. "[1/1] Splitting: " takes 17 of them.
    const struct
    {
        const char* label;
        const char* line;
    } cases[] = {
        {"Splitting: Section 1", "[1/2] Splitting: Sec"},
        {"Splitting: 日本語.mp4", "[1/2] Splitting: 日"},                       // two columns a letter
        {"Splitting: \U0001F3AC\U0001F3AC.mp4", "[1/2] Splitting: \U0001F3AC"}, // never half a surrogate pair
        {"Splitting: e\u0301e\u0301e\u0301e\u0301", "[1/2] Splitting: e\u0301e\u0301e\u0301"}, // marks take none
    };
    // With a width of 21, "[1/2] Splitting: " leaves 3 columns. "Sec" fills them. 日 takes 2, so
    // the next letter no longer fits. The emoji counts as 2 columns although it is two UTF-16
    // units. Each e with its combining accent takes 1.
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The third argument is the terminal width in columns.
        ProgressPrinter printer(buffer, true, 21);
        printer.pieceStarted(1, 2, QString::fromUtf8(c.label));
        EXPECT_EQ(QString::fromLocal8Bit(buffer.data()), redrawn(QString::fromUtf8(c.line))) << c.label;
    }
}

TEST(ProgressPrinter, ElsewherePrintsPlainLinesAtTheStartAndAtEachTenth)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProgressPrinter printer(buffer, false);
    printer.pieceStarted(1, 2, "Splitting: Section 1");
    // 5 and 9 stay in the first tenth and print nothing. 50 reaches a new tenth and prints, and 55
    // and 59 stay in that tenth.
    for (int current : {5, 9, 50, 55, 59})
        printer.progressChanged(current, current / 2);
    printer.clockChanged("00:00:03", "00:00:09"); // shown with the next line only
    // The new piece starts at 0% but keeps the last total, 29 (from 59 / 2), and now shows the
    // clock given before it.
    printer.pieceStarted(2, 2, "Splitting: Section 2");
    printer.progressChanged(100, 100);
    printer.message("Splitting is completed successfully.");

    EXPECT_EQ(QString::fromLocal8Bit(buffer.data()),
              kLine0 + "\n" + kLine50 + "\n" +
                  "[2/2] Splitting: Section 2  Current: 0%  Total: 29%  Elapsed: 00:00:03  Remaining: 00:00:09\n"
                  "[2/2] Splitting: Section 2  Current: 100%  Total: 100%  Elapsed: 00:00:03  Remaining: 00:00:09\n"
                  "Splitting is completed successfully.\n");
}

TEST(ProgressPrinter, InJsonWritesAnObjectALineEachTimeTheProgressChangesAndMessagesAsObjects)
{
    // A terminal too gets lines: a script may run the tool in one.
    for (const bool terminal : {false, true}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ProgressPrinter printer(buffer, terminal, 21);
        printer.setFormat(ProgressFormat::Json);
        // The clock is stored although nothing is written, and the first object after pieceStarted
        // carries its 00:00:01.
        printer.clockChanged("00:00:01", "00:00:00"); // before the first piece: nothing to show
        printer.pieceStarted(1, 2, "Splitting: Section 1");
        printer.progressChanged(5, 2);
        printer.progressChanged(5, 2); // nothing changed: no line
        printer.clockChanged("00:00:03", "00:00:09");
        printer.endLine(); // nothing open
        // Quotes and the newline come out escaped, and the keys of every object appear in
        // alphabetical order.
        printer.message("Piece \"1\"\nis done.");

        EXPECT_EQ(buffer.data().toStdString(),
                  "{\"current\":0,\"elapsed\":\"00:00:01\",\"piece\":1,\"pieces\":2,\"remaining\":\"00:00:00\","
                  "\"total\":0}\n"
                  "{\"current\":5,\"elapsed\":\"00:00:01\",\"piece\":1,\"pieces\":2,\"remaining\":\"00:00:00\","
                  "\"total\":2}\n"
                  "{\"current\":5,\"elapsed\":\"00:00:03\",\"piece\":1,\"pieces\":2,\"remaining\":\"00:00:09\","
                  "\"total\":2}\n"
                  "{\"message\":\"Piece \\\"1\\\"\\nis done.\"}\n")
            << "terminal: " << terminal;
    }
}
