/*
 * Wraps the platform save dialog and adds the default extension to a chosen name that has none.
 */
#include "profiles/savefiledialog.h"

#include "platform/filedialogs.h"
#include "platform/paths.h"

#include <utility>

SaveFileDialog::SaveFileDialog(QString filter, QString defaultExtension)
    : m_filter(std::move(filter)), m_defaultExtension(std::move(defaultExtension))
{}

std::optional<QString> SaveFileDialog::execute(QWidget* owner, const QString& startFolder) const
{
    std::optional<QString> answer = FileDialogs::instance().saveFile(owner, m_filter, m_defaultExtension, startFolder);
    // With ".apf" as the default extension, a chosen "clip" becomes "clip.apf"; a cancel gives
    // none.
    if (answer && extensionOf(*answer).isEmpty())
        *answer += m_defaultExtension;
    return answer;
}
