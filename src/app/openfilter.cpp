/*
 * Builds the open dialog's filter string from extensions that each begin with their dot, such as
 * ".avi".
 */
#include "app/openfilter.h"

#include <QCoreApplication>

QString buildOpenDialogFilter(const QStringList& extensions)
{
    QString perExtension;
    QString patterns;
    for (const QString& extension : extensions) {
        // Dropping the dot, ".avi" gives "AVI", so the entry reads "AVI Files (*.avi)".
        const QString upper = extension.mid(1).toUpper();
        perExtension += QCoreApplication::translate("OpenFilter", "%1 Files (*%2)").arg(upper, extension) +
                        QStringLiteral("|*") + extension + QLatin1Char('|');
        // Every pattern, the last included, ends with ';'. The splitter skips the empty part this
        // leaves.
        patterns += QLatin1Char('*') + extension + QLatin1Char(';');
    }
    return QCoreApplication::translate("OpenFilter", "All Support Files(%1)").arg(patterns) + QLatin1Char('|') +
           patterns + QLatin1Char('|') + perExtension + QCoreApplication::translate("OpenFilter", "All Files (*.*)") +
           QStringLiteral("|*.*");
}
