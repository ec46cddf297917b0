#include "platform/translations.h"

#include "platform/appcontext.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <array>

namespace {

const QString kProgramTranslation = QStringLiteral("brindlecut");
const QString kQtTranslation = QStringLiteral("qtbase");

// What the last call installed; the application owns them.
std::array<QPointer<QTranslator>, 2> g_installed;

void removeInstalled()
{
    for (QPointer<QTranslator>& translator : g_installed) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        translator = nullptr;
    }
}

// A translator of `name` for `language` from `folder`, installed; null when there is no such file.
QTranslator* install(const QLocale& language, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

QString installTranslations(const QLocale& locale, const QString& folder)
{
    removeInstalled();
    if (QCoreApplication::instance() == nullptr || locale.language() == QLocale::C)
        return {};
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // The sources' own language needs no translation, and one the user ranks below it is not wanted.
        if (language.language() == QLocale::English)
            return {};
        // A name Qt does not know stands for no language; the next may be one.
        if (language.language() == QLocale::C)
            continue;
        QTranslator* program = install(language, kProgramTranslation, folder);
        if (program == nullptr)
            continue;
        g_installed[0] = program;
        g_installed[1] = install(language, kQtTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The file's own language: "de" for brindlecut_de.qm whatever the region asked for.
        return program->language().replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    return {};
}

QString installSystemTranslations(const QString& appDir)
{
    return installTranslations(QLocale::system(), translationsFolder(appDir));
}
