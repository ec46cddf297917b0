/*
 * Reads the text once, left to right, building the current argument while tracking whether it sits
 * inside quotes. A blank outside quotes ends the argument. A run of backslashes is read whole,
 * because its length and whether a quote follows decide what reaches the argument.
 */
#include "split/windowscommandline.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QStringList splitWindowsCommandLine(QStringView text)
{
    const QChar quote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    QStringList arguments;
    QString current;
    bool started = false; // so that "" gives an empty argument
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c == backslash) {
            qsizetype end = i;
            while (end < n && text[end] == backslash)
                ++end;
            const qsizetype count = end - i;
            started = true;
            // Three backslashes then a quote give one backslash and a literal quote, and the quote
            // is consumed with the run. Two backslashes then a quote give one backslash and leave
            // the quote to toggle quoting on the next pass.
            if (end < n && text[end] == quote) {
                current += QString(count / 2, backslash);
                if (count % 2 == 1) {
                    current += quote;
                    ++end;
                }
            } else {
                current += QString(count, backslash);
            }
            i = end;
        } else if (c == quote) {
            started = true;
            // Inside a group, a doubled quote adds one quote and closes the group: a"""b reads as
            // a"b.
            if (quoted && i + 1 < n && text[i + 1] == quote) {
                current += quote;
                quoted = false;
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else if (isBlank(c) && !quoted) {
            // A run of blanks adds no empty arguments, because started stays false until a
            // character, quote or backslash arrives.
            if (started)
                arguments.append(current);
            current.clear();
            started = false;
            ++i;
        } else {
            current += c;
            started = true;
            ++i;
        }
    }
    if (started)
        arguments.append(current);
    return arguments;
}
