/*
 * Gives Dialogs its real form as modal QMessageBox windows, with platformInstance handing out one
 * shared object of that kind. Each method builds a box on the stack and blocks in exec() until it
 * closes, and only ask reads the answer. plain and the two-argument error take their caption from
 * applicationTitle.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The display name when one is set; otherwise the application name, so the caption is not left
// blank.
QString applicationTitle()
{
    const QString title = QApplication::applicationDisplayName();
    return title.isEmpty() ? QApplication::applicationName() : title;
}

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
             QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, owner);
    box.exec();
}

class MessageBoxDialogs final : public Dialogs
{
public:
    void inform(QWidget* owner, const QString& caption, const QString& text) override
    {
        showBox(owner, QMessageBox::Information, caption, text, QMessageBox::Ok);
    }

    bool ask(QWidget* owner, const QString& caption, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
        // Any result other than Yes reads as No.
        return box.exec() == QMessageBox::Yes;
    }

    void plain(QWidget* owner, const QString& text) override
    {
        showBox(owner, QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    }

    void error(QWidget* owner, const QString& text) override
    {
        showBox(owner, QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok);
    }

    void error(QWidget* owner, const QString& caption, const QString& text) override
    {
        showBox(owner, QMessageBox::Critical, caption, text, QMessageBox::Ok);
    }
};

} // namespace

Dialogs& Dialogs::platformInstance()
{
    // Built on the first call, and every later call returns this same object.
    static MessageBoxDialogs messageBoxes;
    return messageBoxes;
}
