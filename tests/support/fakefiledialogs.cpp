/*
 * Each dialog call records a Request with only the fields of its kind filled, then takes the next
 * queued answer, so the n-th request gets the n-th answer.
 */
#include "support/fakefiledialogs.h"

std::optional<QString> FakeFileDialogs::openFile(QWidget* owner, const QStringList& nameFilters)
{
    requests.push_back({Kind::Open, owner, nameFilters, {}, {}, {}, {}, {}});
    return answer();
}

std::optional<QString> FakeFileDialogs::saveFile(QWidget* owner, const QString& filter, const QString& defaultExtension,
                                                 const QString& startFolder)
{
    requests.push_back({Kind::Save, owner, {}, filter, defaultExtension, {}, {}, startFolder});
    return answer();
}

std::optional<QString> FakeFileDialogs::chooseFolder(QWidget* owner, const QString& title, const QString& root,
                                                     const QString& initialFolder)
{
    requests.push_back({Kind::Folder, owner, {}, {}, {}, title, root, initialFolder});
    return answer();
}

// Takes one answer per call: a queued nullopt gives Cancel and is used up, while an empty queue
// also gives Cancel but uses nothing up.
std::optional<QString> FakeFileDialogs::answer()
{
    if (answers.empty())
        return std::nullopt;
    const bool cancelled = !answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}
