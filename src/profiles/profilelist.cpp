/*
 * Refills a profile combo box while its signals are blocked.
 */
#include "profiles/profilelist.h"

#include <QComboBox>
#include <QSignalBlocker>

void replaceProfileList(QComboBox* list, const QStringList& names, const QString& chosen)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(names);
    // indexOf gives -1 for an unlisted name, which leaves nothing selected.
    list->setCurrentIndex(static_cast<int>(names.indexOf(chosen)));
}
