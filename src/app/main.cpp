#include "app/mainform.h"
#include "app/programwindows.h"
#include "app/skin.h"
#include "platform/translations.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Before the first window, whose texts are translated as it is made.
    installSystemTranslations(QCoreApplication::applicationDirPath());
    applySkin(application);

    const QString appDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    ProgramWindows windows(appDir, QCoreApplication::arguments().mid(1));
    windows.mainForm().show();
    return QApplication::exec();
}
