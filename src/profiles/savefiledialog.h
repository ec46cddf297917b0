#pragma once

#include <QString>
#include <optional>

class QWidget;

// The save-file dialog: a filter and a default extension added to a name typed without one.
class SaveFileDialog final
{
public:
    // `filter` in the file dialog's form ("Profiles (*.apf)"); `defaultExtension` with its dot.
    SaveFileDialog(QString filter, QString defaultExtension);

    const QString& filter() const { return m_filter; }
    const QString& defaultExtension() const { return m_defaultExtension; }

    // The chosen path; none when the user cancels. An empty `startFolder` sets no starting folder.
    std::optional<QString> execute(QWidget* owner, const QString& startFolder = QString()) const;

private:
    QString m_filter;
    QString m_defaultExtension;
};
