/*
 * Checks the shipped translations two ways. One test runs lupdate over copies of the .ts files,
 * reads every message back with a streaming XML reader and lists each whose translation is stale,
 * unfinished, or differs from the English in placeholders, edge whitespace or accelerator marks.
 * The others install translations for chosen locales and check which language installTranslations
 * reports and what QCoreApplication::translate then returns. TranslationsTest's TearDown installs
 * the C locale, so each such test starts in English.
 */
#include "platform/appcontext.h"
#include "platform/translations.h"
#include "support/tempinstall.h"
#include "support/tempprogramdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Each code is the suffix of a .ts and a .qm file name; regional codes such as pt_BR keep their
// region there.
const QStringList kLanguages = {"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"};
// Both folders come from build-time macros, so the tests read the real source and program folders.
const QString kShippedTranslations = QStringLiteral(BRINDLECUT_PROGRAM_DIR "/translations");

QString translationsSource()
{
    return QStringLiteral(BRINDLECUT_SOURCE_DIR "/translations");
}

// One message of a .ts file as lupdate left it.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
};

QList<Message> readMessages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    // readNextStartElement returns false at a closing tag such as </context>; the !atEnd() part
    // keeps the loop reading, and the isStartElement check skips those positions, so the next
    // context is still found.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS") || name == QLatin1String("context")) {
            // Not skipping these elements lets the loop step into their children.
            continue; // their children follow
        } else if (name == QLatin1String("name")) {
            // The context's name applies to every message read after it until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            Message message{context, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The type attribute must be read before readElementText, which moves the
                    // reader past the element.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    // Location, comment and other children are skipped whole, so their text is
                    // never taken as source or translation.
                    xml.skipCurrentElement();
                }
            }
            // A message without a translation element keeps an empty translation and is later
            // reported as unfinished.
            messages.append(message);
        } else {
            xml.skipCurrentElement();
        }
    }
    return messages;
}

QStringList placeholders(const QString& text)
{
    // Sorting and removing duplicates make order and repeats irrelevant: "%2 of %1" matches "%1
    // ... %2", and "%1 %1" matches "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The accelerator marks: "&&" stands for an ampersand.
qsizetype accelerators(QString text)
{
    // For "Save && &Quit", removing "&&" leaves "Save  &Quit", which counts 1.
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// What a message's translation breaks; empty when nothing.
QString problemOf(const Message& message)
{
    // Checks go from stale to unfinished, placeholders, edge whitespace and accelerators, and only
    // the first failure is reported.
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
        return QStringLiteral(
            "is no longer in the sources (cmake --build build --target brindlecut_lupdate_no_obsolete "
            "drops it)");
    if (message.type == QLatin1String("unfinished") || message.translation.isEmpty())
        return QStringLiteral("has no finished translation");
    // For example, a translation of "Splitting: Section %1" that lost its %1 is reported as having
    // "" instead of "%1".
    if (placeholders(message.translation) != placeholders(message.source))
        return QStringLiteral("has the placeholders %1 instead of %2")
            .arg(placeholders(message.translation).join(QLatin1Char(' ')),
                 placeholders(message.source).join(QLatin1Char(' ')));
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    // The code puts texts together: the spaces and line breaks at either end must stay as they are.
    if (leading.match(message.translation).captured() != leading.match(message.source).captured() ||
        trailing.match(message.translation).captured() != trailing.match(message.source).captured())
        return QStringLiteral("begins or ends with other spaces or line breaks than the English");
    if (accelerators(message.translation) != accelerators(message.source))
        return QStringLiteral("has %1 accelerator marks (&) instead of %2")
            .arg(accelerators(message.translation))
            .arg(accelerators(message.source));
    return {};
}

QString describe(const QString& language, const Message& message, const QString& problem)
{
    QString source = message.source;
    source.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    // Newlines are escaped first, so each counts as two characters; longer texts are cut to 77
    // characters plus "...", 80 in all.
    if (source.size() > 80)
        source = source.left(77) + QStringLiteral("...");
    return QStringLiteral("%1: %2: \"%3\" %4").arg(language, message.context, source, problem);
}

// Tests of this fixture change the installed translators of the whole process, so each ends by
// going back to C.
class TranslationsTest : public ::testing::Test
{
protected:
    // Back to the English of the sources for the next test.
    void TearDown() override { installTranslations(QLocale::c(), kShippedTranslations); }
};

} // namespace

// The check after every change of a text: lupdate brings a copy of each .ts file up to the sources, as
// `cmake --build build --target brindlecut_lupdate` does, and every message of it must be translated.
TEST(TranslationsComplete, EveryTextOfTheSourcesIsTranslatedInEveryLanguage)
{
    // lupdate updates files in place; working on copies leaves the sources untouched.
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    QStringList copied;
    for (const QString& language : kLanguages) {
        const QString name = QStringLiteral("brindlecut_%1.ts").arg(language);
        ASSERT_TRUE(QFile::copy(translationsSource() + QLatin1Char('/') + name, copies.filePath(name)))
            << "translations/" << name.toStdString() << " is missing";
        copied.append(copies.filePath(name));
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The build supplies lupdate's path and options; -ts names the copies alone as the files to
    // update.
    lupdate.start(QStringLiteral(BRINDLECUT_LUPDATE_PATH),
                  QStringList{BRINDLECUT_LUPDATE_OPTIONS} + QStringList{QStringLiteral("-ts")} + copied);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    QStringList problems;
    for (const QString& language : kLanguages) {
        const QList<Message> messages = readMessages(copies.filePath(QStringLiteral("brindlecut_%1.ts").arg(language)));
        // More than 100 messages guards against an unreadable file: readMessages gives an empty
        // list, which would otherwise pass with no problems.
        EXPECT_GT(messages.size(), 100) << language.toStdString();
        for (const Message& message : messages) {
            const QString problem = problemOf(message);
            if (!problem.isEmpty())
                problems.append(describe(language, message, problem));
        }
    }
    // Problems from all languages are gathered first, so one failure lists every text to fix.
    EXPECT_TRUE(problems.isEmpty()) << problems.size()
                                    << " texts to see to in translations/ (README.md, Translations):\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationsComplete, EveryLanguageIsCompiledIntoTheProgramFolder)
{
    // Each language's compiled .qm file must be present in the program folder.
    for (const QString& language : kLanguages)
        EXPECT_TRUE(QFileInfo(kShippedTranslations + QStringLiteral("/brindlecut_%1.qm").arg(language)).isFile())
            << language.toStdString();
}

TEST(TranslationsFolder, IsInTheProgramFolderOrBesideTheInstalledData)
{
    // The test expects a program folder holding Profiles to keep its translations in a
    // translations folder beside it.
    TempProgramDir program;
    program.makeFolder("Profiles");
    EXPECT_EQ(translationsFolder(program.appDir()), program.appDir() + "translations/");

    // In the installed layout the test expects translations under the shipped data folder instead.
    TempInstall install;
    EXPECT_EQ(translationsFolder(install.binDir()), install.path(TempInstall::kShipped + "translations/"));
}

TEST_F(TranslationsTest, TheSystemsLanguageChoosesTheTranslationAndEnglishNeedsNone)
{
    // Regional variants such as de_AT and fr_CA fall back to their language; pt_BR and zh_CN match
    // exactly; zh_TW, sw_KE, English and C install nothing and report "".
    const struct
    {
        const char* locale;
        const char* installed;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"},    {"fr_CA", "fr"}, {"es_MX", "es"}, {"pt_BR", "pt_BR"},
        {"it_IT", "it"}, {"zh_CN", "zh_CN"}, {"ja_JP", "ja"}, {"ru_RU", "ru"}, {"en_US", ""},
        {"en_GB", ""},   {"C", ""},          {"sw_KE", ""},   {"zh_TW", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(installTranslations(QLocale(QString::fromLatin1(c.locale)), kShippedTranslations), c.installed)
            << c.locale;
        const QString shown = QCoreApplication::translate("SplitCheck", "Invalid File");
        // The sample text must stay English exactly when no language was installed.
        EXPECT_EQ(shown == "Invalid File", QString::fromLatin1(c.installed).isEmpty()) << c.locale;
    }
    // Qt's own translation comes with the program's, for the standard buttons of the message boxes.
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
        installTranslations(QLocale(QStringLiteral("de_DE")), kShippedTranslations);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    }
    // Without its files the program stays English.
    EXPECT_EQ(installTranslations(QLocale(QStringLiteral("de_DE")), QStringLiteral("/nonexistent")), "");
    EXPECT_EQ(QCoreApplication::translate("SplitCheck", "Invalid File"), "Invalid File");
}

TEST_F(TranslationsTest, TheCoreTextsSpeakTheLanguageAndCEnglish)
{
    const struct
    {
        const char* context;
        const char* english;
        const char* de;
        const char* fr;
        const char* es;
    } texts[] = {
        {"SplitCheck", "Invalid Start Time", "Ungültige Startzeit", "Début non valide", "Inicio no válido"},
        {"SplitCommand", "Splitting is completed successfully.", "Der Schnitt wurde erfolgreich abgeschlossen.",
         "Le découpage s'est terminé avec succès.", "La división terminó correctamente."},
        {"SplitPlan", "Splitting: Section %1", "Schneiden: Abschnitt %1", "Découpage : section %1",
         "Dividiendo: sección %1"},
        {"SplitJob", "Error. Please re-install %1", "Fehler. Bitte installieren Sie %1 neu",
         "Erreur. Veuillez réinstaller %1", "Error. Vuelva a instalar %1"},
    };
    // Each text goes through German, French, Spanish and then C, so every switch must replace the
    // previous language and C must undo Spanish.
    for (const auto& text : texts) {
        for (const auto& [locale, expected] : {std::pair{"de_DE", text.de}, std::pair{"fr_FR", text.fr},
                                               std::pair{"es_ES", text.es}, std::pair{"C", text.english}}) {
            installTranslations(QLocale(QString::fromLatin1(locale)), kShippedTranslations);
            // The expected strings carry accented letters, so they are read as UTF-8.
            EXPECT_EQ(QCoreApplication::translate(text.context, text.english), QString::fromUtf8(expected))
                << locale << ": " << text.english;
        }
    }
}
