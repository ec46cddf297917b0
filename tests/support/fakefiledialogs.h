#pragma once

#include "platform/filedialogs.h"
#include "support/installedfake.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <vector>

// Records every open, save and folder request and answers from one queue (Cancel when it is empty).
class FakeFileDialogs final : public InstalledFake<FileDialogs>
{
public:
    enum class Kind
    {
        Open,
        Save,
        Folder,
    };
    struct Request
    {
        Kind kind;
        QPointer<QWidget> owner;
        QStringList nameFilters;  // open
        QString filter;           // save
        QString defaultExtension; // save
        QString title;            // folder
        QString root;             // folder
        QString initialFolder;    // folder; save: its starting folder
    };

    std::optional<QString> openFile(QWidget* owner, const QStringList& nameFilters) override;
    std::optional<QString> saveFile(QWidget* owner, const QString& filter, const QString& defaultExtension,
                                    const QString& startFolder) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& root,
                                        const QString& initialFolder) override;

    std::vector<Request> requests;
    std::deque<std::optional<QString>> answers; // nothing stands for Cancel

private:
    std::optional<QString> answer();
};
