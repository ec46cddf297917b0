/*
 * Turns a "description|patterns|..." filter string into file dialog name filters and runs the open
 * dialog with them. fileDialogNameFilters reads the string in description and pattern pairs and
 * passes each ';'-separated pattern through anyCasePattern.
 */
#include "app/opendialog.h"

#include "platform/filedialogs.h"

namespace {

// "*.avi" becomes "*.[aA][vV][iI]".
QString anyCasePattern(const QString& pattern)
{
    // "*.*" becomes "*", so names without a dot match as well.
    if (pattern == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString result;
    for (const QChar c : pattern) {
        const char ascii = c.toLatin1();
        if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z')) {
            // ASCII letters differ only in bit 0x20. Setting that bit gives the lowercase letter
            // and clearing it gives the uppercase one; for example, 'V' (0x56) | 0x20 is 'v'
            // (0x76).
            const QChar lower = QLatin1Char(static_cast<char>(ascii | 0x20));
            const QChar upper = QLatin1Char(static_cast<char>(ascii & ~0x20));
            result += QLatin1Char('[') + lower + upper + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString executeOpenDialog(QWidget* owner, const QString& filter)
{
    // A cancelled dialog gives no value, which becomes an empty string.
    return FileDialogs::instance().openFile(owner, fileDialogNameFilters(filter)).value_or(QString());
}

QStringList fileDialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    // A trailing description without patterns is dropped, since i + 1 must be in range; "A|*.a|B"
    // yields one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns.append(anyCasePattern(pattern));
        nameFilters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return nameFilters;
}
