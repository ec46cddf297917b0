#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// Fills a window's profile list with `names` and selects `chosen` (nothing when it is not listed) without
// raising the list's change signals: the caller decides whether the new selection loads a profile.
void replaceProfileList(QComboBox* list, const QStringList& names, const QString& chosen);
