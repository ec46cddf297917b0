/*
 * Makes the contents of odd files: seeded random bytes, where any '[' is drawn again, and one
 * fixed plain line repeated.
 */
#include "support/oddfiles.h"

#include <QRandomGenerator>
#include <QStringBuilder>

QByteArray randomBytesWithoutHeaders(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        do
            byte = static_cast<char>(random.bounded(256));
        while (byte == '[');
    }
    return bytes;
}

QByteArray tenMegabytesOfPlainLines(const QByteArray& lineEnd)
{
    const QByteArray line = "plain text without an equals sign" + lineEnd;
    // Whole lines only: with "\n" a line is 34 bytes, so 308404 lines, 10485736 bytes.
    return line.repeated(10 * 1024 * 1024 / line.size());
}
