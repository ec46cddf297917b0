#include "split/outputtail.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace {

constexpr qsizetype kKeptBytes = 16 * 1024;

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
    QList<QByteArray> lines = QByteArray(m_bytes).replace('\r', '\n').split('\n');
    // The first line of a cut tail is only the end of a line.
    if (m_cut && !lines.isEmpty())
        lines.removeFirst();
    const auto textOf = [&lines](qsizetype i) {
        QString line = QString::fromLocal8Bit(lines[i]);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        return line;
    };
    const auto namesAnError = [](const QString& line) {
        return line.contains(u"error", Qt::CaseInsensitive);
    };

    QStringList kept;
    qsizetype i = lines.size() - 1;
    for (; i >= 0 && kept.size() < count; --i) {
        const QString line = textOf(i);
        if (!line.trimmed().isEmpty())
            kept.prepend(line);
    }
    // An encoder may print its statistics after the line that says what went wrong (a full disk, a lost
    // source); that line then leads the last ones, so the report still tells the cause.
    if (std::none_of(kept.cbegin(), kept.cend(), namesAnError)) {
        for (; i >= 0; --i) {
            const QString line = textOf(i);
            if (namesAnError(line)) {
                kept.prepend(QStringLiteral("..."));
                kept.prepend(line);
                break;
            }
        }
    }
    return kept.join(QLatin1Char('\n'));
}
