#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The "Open Video" dialog: no initial folder, the first filter selected, and any file name accepted, whether
// or not it names a file. `filter` is in the "description|patterns|..." form. Returns the chosen file name,
// empty when cancelled.
QString executeOpenDialog(QWidget* owner, const QString& filter);

// A "description|patterns|..." filter as file dialog name filters, "description (patterns)". Every pattern
// matches its extension in any case, since the dialog compares names case-sensitively where the file system
// does, and "*.*" matches every file, names without a dot included.
QStringList fileDialogNameFilters(const QString& filter);
