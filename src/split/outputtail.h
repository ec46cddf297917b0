#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The end of an encoder's output, kept within a fixed size, for the report of a failed piece.
class OutputTail final
{
public:
    void clear();
    void append(QByteArrayView bytes);
    // What the encoder said went wrong, then the last `count` other non-empty lines; carriage returns end lines
    // too, as progress lines use them. The first few lines that name a fault lead, and "..." stands between them
    // and the rest when lines were left out.
    QString lastLines(int count) const;

private:
    QByteArray m_bytes;
    bool m_cut = false;
};
