#include "cli/console.h"
#include "cli/exitstatus.h"
#include "cli/interruptwatcher.h"
#include "cli/splitcommand.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

// No window and no display: a QCoreApplication only.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The messages and --help speak the system's language; the list of pieces and --version do not change.
    installSystemTranslations(QCoreApplication::applicationDirPath());
    InterruptWatcher watcher;

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    SplitCommand command(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), out, err,
                         standardErrorIsTerminal(), terminalColumns());
    QObject::connect(&watcher, &InterruptWatcher::interrupted, &command,
                     [&command](int signalNumber) { command.interrupt(kExitSignalBase + signalNumber); });
    QObject::connect(&command, &SplitCommand::finished, &application, &QCoreApplication::exit, Qt::QueuedConnection);

    if (const std::optional<int> status = command.start())
        return *status;
    return QCoreApplication::exec();
}
