#include "split/outputtail.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace {

constexpr qsizetype kKeptBytes = 16 * 1024;
constexpr qsizetype kMostCauses = 3;

// A line in which the encoder says what went wrong, as ffmpeg words it; its closing "Conversion failed!" only
// repeats that something did.
bool namesAFault(const QString& line)
{
    static const char* const kWords[] = {
        "error",     "failed",    "invalid",  "not allowed", "not supported", "unsupported", "too many",
        "too large", "too small", "cannot",   "could not",   "unable",        "no such",     "not divisible",
        "not found", "denied",    "no space", "must be",     "incorrect",     "impossible",  "not implemented",
    };
    if (line.trimmed() == QLatin1String("Conversion failed!"))
        return false;
    return std::any_of(std::begin(kWords), std::end(kWords),
                       [&line](const char* word) { return line.contains(QLatin1String(word), Qt::CaseInsensitive); });
}

} // namespace

void OutputTail::clear()
{
    m_bytes.clear();
    m_cut = false;
}

void OutputTail::append(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    if (m_bytes.size() > kKeptBytes) {
        m_bytes.remove(0, m_bytes.size() - kKeptBytes);
        m_cut = true;
    }
}

QString OutputTail::lastLines(int count) const
{
    QList<QByteArray> raw = QByteArray(m_bytes).replace('\r', '\n').split('\n');
    // The first line of a cut tail is only the end of a line.
    if (m_cut && !raw.isEmpty())
        raw.removeFirst();
    QStringList lines;
    for (const QByteArray& bytes : raw) {
        QString line = QString::fromLocal8Bit(bytes);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }

    // The lines that say what went wrong lead; an encoder prints them among its stream list and statistics.
    QList<qsizetype> causes;
    for (qsizetype i = 0; i < lines.size() && causes.size() < kMostCauses; ++i) {
        if (namesAFault(lines[i]))
            causes.append(i);
    }
    QList<qsizetype> rest;
    for (qsizetype i = lines.size() - 1; i >= 0 && rest.size() < count; --i) {
        if (!causes.contains(i))
            rest.prepend(i);
    }

    QStringList kept;
    for (const qsizetype i : causes)
        kept.append(lines[i]);
    if (!causes.isEmpty() && !rest.isEmpty() && lines.size() - causes.size() > rest.size())
        kept.append(QStringLiteral("..."));
    for (const qsizetype i : rest)
        kept.append(lines[i]);
    return kept.join(QLatin1Char('\n'));
}
