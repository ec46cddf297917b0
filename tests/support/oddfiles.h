#pragma once

#include <QByteArray>

// Contents for files no editor wrote.

// `size` random bytes, the same for the same seed, without "[": no line of them is a section header.
QByteArray randomBytesWithoutHeaders(qsizetype size, quint32 seed);

// About 10 MB of lines that are neither comments, headers nor keys, each ended by `lineEnd`.
QByteArray tenMegabytesOfPlainLines(const QByteArray& lineEnd);
