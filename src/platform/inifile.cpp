#include "platform/inifile.h"

#include "platform/atomicfile.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include <QFile>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr qsizetype kMaxValueLength = 2047;

enum class LineKind
{
    Other, // blank, comment, or text without "="
    Section,
    Key,
};

// One line of the file as byte offsets into its content, with what it means.
struct IniLine
{
    qsizetype textEnd = 0; // first byte of the line ending (or the end of the content)
    qsizetype end = 0;     // first byte after the line ending
    LineKind kind = LineKind::Other;
    QString name;             // the section or key name, without surrounding blanks
    qsizetype valueStart = 0; // key lines: the first byte after "="
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

qsizetype skipBlanks(const QByteArray& content, qsizetype from, qsizetype to)
{
    while (from < to && isBlank(content[from]))
        ++from;
    return from;
}

qsizetype trimBlanksBack(const QByteArray& content, qsizetype from, qsizetype to)
{
    while (to > from && isBlank(content[to - 1]))
        --to;
    return to;
}

QString trimmedText(const QByteArray& content, qsizetype from, qsizetype to)
{
    from = skipBlanks(content, from, to);
    to = trimBlanksBack(content, from, to);
    return QString::fromUtf8(content.constData() + from, to - from);
}

bool hasByteOrderMark(const QByteArray& content)
{
    return content.startsWith("\xEF\xBB\xBF");
}

void classify(const QByteArray& content, IniLine& line, qsizetype textStart)
{
    const qsizetype first = skipBlanks(content, textStart, line.textEnd);
    if (first == line.textEnd || content[first] == ';')
        return;
    if (content[first] == '[') {
        qsizetype close = line.textEnd;
        while (close > first && content[close - 1] != ']')
            --close;
        // A "[" without a closing "]" is no header; it is read like any other line.
        if (close > first) {
            line.kind = LineKind::Section;
            line.name = trimmedText(content, first + 1, close - 1);
            return;
        }
    }
    // Searched within the line only: a file of many lines without "=" must not cost a pass to its end each.
    const qsizetype found = QByteArrayView(content).sliced(first, line.textEnd - first).indexOf('=');
    if (found < 0)
        return;
    const qsizetype equals = first + found;
    line.kind = LineKind::Key;
    line.name = trimmedText(content, first, equals);
    line.valueStart = equals + 1;
}

// Lines end with LF, CRLF or a lone CR.
std::vector<IniLine> parseLines(const QByteArray& content)
{
    std::vector<IniLine> lines;
    const qsizetype size = content.size();
    qsizetype pos = 0;
    while (pos < size) {
        IniLine line;
        qsizetype i = pos;
        while (i < size && content[i] != '\n' && content[i] != '\r')
            ++i;
        line.textEnd = i;
        if (i < size && content[i] == '\r' && i + 1 < size && content[i + 1] == '\n')
            i += 2;
        else if (i < size)
            ++i;
        line.end = i;
        const qsizetype textStart = (pos == 0 && hasByteOrderMark(content)) ? 3 : pos;
        classify(content, line, textStart);
        lines.push_back(std::move(line));
        pos = i;
    }
    return lines;
}

// A name as the file holds it: without the blanks and tabs around it, as every line is read. Other white
// space (a form feed, a no-break space) is part of the name, or a name listed could not be found again.
QString trimmedName(const QString& name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && (name[from] == QLatin1Char(' ') || name[from] == QLatin1Char('\t')))
        ++from;
    while (to > from && (name[to - 1] == QLatin1Char(' ') || name[to - 1] == QLatin1Char('\t')))
        --to;
    return name.sliced(from, to - from);
}

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The lines of the first section of that name: [first, last) indexes the lines after its header.
struct SectionRange
{
    std::size_t header = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};

std::optional<SectionRange> findSection(const std::vector<IniLine>& lines, const QString& section)
{
    const QString wanted = trimmedName(section);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !sameName(lines[i].name, wanted))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section)
            ++end;
        return SectionRange{i, i + 1, end};
    }
    return std::nullopt;
}

const IniLine* findKey(const std::vector<IniLine>& lines, const SectionRange& range, const QString& key)
{
    const QString wanted = trimmedName(key);
    for (std::size_t i = range.first; i < range.last; ++i) {
        if (lines[i].kind == LineKind::Key && sameName(lines[i].name, wanted))
            return &lines[i];
    }
    return nullptr;
}

QString valueOf(const QByteArray& content, const IniLine& line)
{
    QString value = trimmedText(content, line.valueStart, line.textEnd);
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    if (value.size() > kMaxValueLength) {
        value.truncate(kMaxValueLength);
        // Never leave half of a surrogate pair behind.
        if (value.back().isHighSurrogate())
            value.chop(1);
    }
    return value;
}

QByteArray lineEndingOf(const QByteArray& content)
{
    const qsizetype i = content.indexOf('\n');
    const qsizetype cr = content.indexOf('\r');
    if (cr >= 0 && (i < 0 || cr < i))
        return cr + 1 == i ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    if (i >= 0)
        return QByteArrayLiteral("\n");
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

// The content with one key set, every other byte kept.
QByteArray withValue(const QByteArray& content, const std::vector<IniLine>& lines, const QString& section,
                     const QString& key, const QString& value)
{
    const QByteArray eol = lineEndingOf(content);
    // A value is one line: a line break in it would end the key and start lines of its own, such as another
    // key or section. Each becomes a blank.
    const QByteArray valueBytes = QString(value)
                                      .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                      .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                      .toUtf8();
    const QByteArray keyLine = trimmedName(key).toUtf8() + '=' + valueBytes;

    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range) {
        QByteArray result = content;
        if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
            result += eol;
        return result + '[' + trimmedName(section).toUtf8() + ']' + eol + keyLine + eol;
    }

    if (const IniLine* line = findKey(lines, *range, key)) {
        // Blanks after "=" stay, unless there is no value after them.
        qsizetype from = skipBlanks(content, line->valueStart, line->textEnd);
        if (from == line->textEnd)
            from = line->valueStart;
        QByteArray result = content;
        return result.replace(from, line->textEnd - from, valueBytes);
    }

    const IniLine* anchor = &lines[range->header];
    for (std::size_t i = range->first; i < range->last; ++i) {
        if (lines[i].kind == LineKind::Key)
            anchor = &lines[i];
    }
    QByteArray result = content;
    if (anchor->end == anchor->textEnd) // the last line of a file without a final line ending
        return result.insert(anchor->end, eol + keyLine);
    return result.insert(anchor->end, keyLine + eol);
}

} // namespace

// The lines of the content, parsed once for all the reads that follow.
struct IniFile::Lines
{
    std::vector<IniLine> lines;
};

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

const IniFile::Lines& IniFile::parsed() const
{
    if (!m_loaded) {
        QFile file(m_path);
        m_content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        m_loaded = true;
    }
    if (!m_lines)
        m_lines = std::make_shared<const Lines>(Lines{parseLines(m_content)});
    return *m_lines;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const std::vector<IniLine>& lines = parsed().lines;
    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range)
        return defaultValue;
    const IniLine* line = findKey(lines, *range, key);
    return line ? valueOf(m_content, *line) : defaultValue;
}

std::int32_t IniFile::readInteger(const QString& section, const QString& key, std::int32_t defaultValue) const
{
    // An absent key reads as the empty text, which is no integer either.
    return parseInteger(readString(section, key, QString())).value_or(defaultValue);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(parsed().lines, section).has_value();
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    const std::vector<IniLine>& lines = parsed().lines;
    const std::optional<SectionRange> range = findSection(lines, section);
    return range && findKey(lines, *range, key);
}

QStringList IniFile::readSection(const QString& section) const
{
    const std::vector<IniLine>& lines = parsed().lines;
    QStringList keys;
    const std::optional<SectionRange> range = findSection(lines, section);
    if (!range)
        return keys;
    for (std::size_t i = range->first; i < range->last; ++i) {
        if (lines[i].kind == LineKind::Key && !keys.contains(lines[i].name, Qt::CaseInsensitive))
            keys.append(lines[i].name);
    }
    return keys;
}

QStringList IniFile::readSections() const
{
    QStringList sections;
    for (const IniLine& line : parsed().lines) {
        if (line.kind == LineKind::Section && !sections.contains(line.name, Qt::CaseInsensitive))
            sections.append(line.name);
    }
    return sections;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray updated = withValue(m_content, parsed().lines, section, key, value);
    if (!writeFileAtomically(m_path, updated))
        throw IniWriteError(m_path);
    m_content = updated;
    m_lines.reset();
}

void IniFile::writeInteger(const QString& section, const QString& key, std::int32_t value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
