/*
 * Answers the file-dialog service with Qt's QFileDialog. Each method builds a modal dialog for one
 * kind of question. Open and save dialogs both pass through chosenFile, which turns a cancel or an
 * empty selection into nothing and a choice into a path with native separators. platformInstance
 * returns one function-local static instance, made on the first call and shared from then on.
 */
#include "platform/filedialogs.h"

#include <QDir>
#include <QFileDialog>

namespace {

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    // exec blocks until the dialog closes. Only an accepted dialog with at least one selection
    // gives a path, and of several selections only the first is kept.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

class QtFileDialogs final : public FileDialogs
{
public:
    std::optional<QString> openFile(QWidget* owner, const QStringList& nameFilters) override
    {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The descriptions already name their patterns; the case-blind ones stay out of sight.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(nameFilters);
        return chosenFile(dialog);
    }

    std::optional<QString> saveFile(QWidget* owner, const QString& filter, const QString& defaultExtension,
                                    const QString& startFolder) override
    {
        QFileDialog dialog(owner, QString(), startFolder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // setDefaultSuffix takes the extension without its dot, so ".apf" becomes "apf"; an empty
        // extension stays empty.
        dialog.setDefaultSuffix(defaultExtension.mid(1));
        return chosenFile(dialog);
    }

    std::optional<QString> chooseFolder(QWidget* owner, const QString& title, const QString& root,
                                        const QString& initialFolder) override
    {
        // The dialog has no tree top of its own: a root only says where it opens when no folder is preselected.
        const QString start = initialFolder.isEmpty() ? root : initialFolder;
        const QString chosen = QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
        // getExistingDirectory answers a cancel with the empty string, which becomes nothing here.
        if (chosen.isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(chosen);
    }
};

} // namespace

FileDialogs& FileDialogs::platformInstance()
{
    static QtFileDialogs dialogs;
    return dialogs;
}
