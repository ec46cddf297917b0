#include "cli/progressprinter.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Carriage return, then the line, then "erase to the end of the line" for what a longer line left.
const QString kRedrawStart = QStringLiteral("\r");
const QString kEraseRest = QStringLiteral("\x1b[K");

// The columns a character takes on a terminal: two for the wide East Asian letters and pictographs, none for a
// combining mark, one for the rest.
int columnsOf(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
        return 0;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || c == 0x2329 || c == 0x232A ||
                      (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE19) || (c >= 0xFE30 && c <= 0xFE6F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x2FFFD) ||
                      (c >= 0x30000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// The longest start of `line` that takes at most `columns` columns, never cutting a character in two.
QString fitToColumns(const QString& line, int columns)
{
    int used = 0;
    qsizetype end = 0;
    while (end < line.size()) {
        const bool pair = line[end].isHighSurrogate() && end + 1 < line.size() && line[end + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(line[end], line[end + 1]) : line[end].unicode();
        used += columnsOf(c);
        if (used > columns)
            break;
        end += pair ? 2 : 1;
    }
    return line.left(end);
}

} // namespace

ProgressPrinter::ProgressPrinter(QIODevice& device, bool terminal, int columns)
    : m_device(device), m_terminal(terminal), m_columns(columns)
{}

void ProgressPrinter::pieceStarted(int number, int count, const QString& label)
{
    endLine();
    m_state.pieceNumber = number;
    m_state.pieceCount = count;
    m_state.label = label;
    m_state.currentPosition = 0;
    m_plainTenths = -1;
    if (m_format == ProgressFormat::Json) {
        writeJson();
    } else if (m_terminal) {
        redraw();
    } else {
        m_plainTenths = 0;
        write(renderProgressLine(m_state) + QLatin1Char('\n'));
    }
}

void ProgressPrinter::progressChanged(int currentPosition, int totalPosition)
{
    m_state.currentPosition = currentPosition;
    m_state.totalPosition = totalPosition;
    if (m_format == ProgressFormat::Json) {
        writeJson();
    } else if (m_terminal) {
        redraw();
    } else if (currentPosition / 10 > m_plainTenths) {
        m_plainTenths = currentPosition / 10;
        write(renderProgressLine(m_state) + QLatin1Char('\n'));
    }
}

void ProgressPrinter::clockChanged(const QString& elapsed, const QString& remaining)
{
    m_state.elapsed = elapsed;
    m_state.remaining = remaining;
    if (m_format == ProgressFormat::Json && m_state.pieceNumber > 0)
        writeJson();
    else if (m_terminal && m_lineOpen)
        redraw();
}

void ProgressPrinter::endLine()
{
    if (!m_lineOpen)
        return;
    m_lineOpen = false;
    write(QStringLiteral("\n"));
}

void ProgressPrinter::message(const QString& text)
{
    if (m_format == ProgressFormat::Json) {
        const QJsonObject object{{QStringLiteral("message"), text}};
        m_device.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
        return;
    }
    endLine();
    write(text + QLatin1Char('\n'));
}

void ProgressPrinter::redraw()
{
    QString line = renderProgressLine(m_state);
    // A line longer than the terminal wraps, and the carriage return would then redraw only its last part.
    // Columns, not characters: a source named in Chinese or Japanese takes two a letter.
    if (m_columns > 1)
        line = fitToColumns(line, m_columns - 1);
    if (m_lineOpen && line == m_drawn)
        return;
    write(kRedrawStart + line + kEraseRest);
    m_drawn = line;
    m_lineOpen = true;
}

void ProgressPrinter::writeJson()
{
    const QByteArray json = renderProgressJson(m_state);
    if (json == m_lastJson)
        return;
    m_device.write(json + '\n');
    m_lastJson = json;
}

void ProgressPrinter::write(const QString& text)
{
    m_device.write(text.toLocal8Bit());
}
