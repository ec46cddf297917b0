#include "cli/timeargument.h"

#include "platform/numbers.h"

QString timeArgumentText(const QString& argument)
{
    // Seconds and minutes:seconds are a time code whose leading fields are zero.
    static const QString kLeadingFields[] = {QStringLiteral("0:0:"), QStringLiteral("0:"), QString()};
    const qsizetype colons = argument.count(QLatin1Char(':'));
    QString text = colons < 2 ? kLeadingFields[colons] + argument : argument;
    // Scripts write the point; the job reads the user's separator.
    text.replace(QLatin1Char('.'), localeDecimalSeparator());
    return text;
}
