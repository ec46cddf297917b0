/*
 * Checks that the windows take their texts from the translations installed before they are built.
 * Each case installs a locale, builds a fresh ProgramWindows over a temporary program folder and
 * fake media, and reads control texts back by object name. Message boxes go to the fixture's fake
 * dialogs, which record caption and text, so a refusal can be compared without a real box. The C
 * locale is put back after each test so that later tests see the English texts.
 */
#include "about/aboutform.h"
#include "app/mainform.h"
#include "app/programwindows.h"
#include "platform/translations.h"
#include "prefs/settingform.h"
#include "profiles/opsettingform.h"
#include "support/fakedialogs.h"
#include "support/fakemedia.h"
#include "support/tempprogramdir.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The language is chosen before the windows are made, as main() does.
class TranslatedWindowsTest : public ::testing::Test
{
protected:
    // Runs even when a case fails, so a foreign language never carries over into the tests that
    // follow.
    void TearDown() override { installTranslations(QLocale::c(), kTranslations); }

    // The text of the label or button `name` in the window `window`.
    static QString textOf(const QWidget& window, const char* name)
    {
        // Labels are tried before buttons. A name that matches neither gives a marker text, so a
        // renamed control fails the comparison with a readable value instead of a null
        // dereference.
        if (const auto* label = window.findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        if (const auto* button = window.findChild<QAbstractButton*>(QLatin1String(name)))
            return button->text();
        return QStringLiteral("<no control %1>").arg(QLatin1String(name));
    }

    // Every locale is loaded from this one folder, which the build names through a macro.
    static inline const QString kTranslations = QStringLiteral(BRINDLECUT_PROGRAM_DIR "/translations");
    TempProgramDir program;
    FakeDialogs dialogs;
    FakeMediaFactory media;
};

} // namespace

TEST_F(TranslatedWindowsTest, TheWindowsSpeakTheSystemsLanguageAndCLeavesTheEnglishAsItIs)
{
    // An empty Profiles folder is made before any windows are built.
    program.makeFolder("Profiles");
    const struct
    {
        const char* locale;
        const char* open;         // main window, the Open Video button
        const char* everyPiece;   // main window, the radio button before the piece length
        const char* settings;     // Settings window, its title
        const char* fastSeek;     // Settings window, the Fast Seek check box
        const char* profileTitle; // profile editor, its title
        const char* mainTitle;
    } cases[] = {
        {"de_DE", "Öffnen", "In Teile zu ", "Einstellungen", "Direkt zu jedem Teil springen (schneller).", "Profil",
         "Brindlecut V1.8"},
        {"fr_FR", "Ouvrir", "Morceaux de ", "Réglages", "Accès direct aux morceaux (plus rapide).", "Profil",
         "Brindlecut V1.8"},
        {"es_ES", "Abrir vídeo", "Fragmentos de ", "Ajustes", "Saltar a cada fragmento (más rápido).", "Perfil",
         "Brindlecut V1.8"},
        {"C", "Open Video", "Split into pieces of ", "Settings", "Seek directly to each piece (faster).", "Profile",
         "Brindlecut V1.8"},
    };
    // The windows are built after installTranslations in each pass, so each case reads texts for
    // its own locale. The C row checks that the untranslated English comes back.
    for (const auto& c : cases) {
        installTranslations(QLocale(QString::fromLatin1(c.locale)), kTranslations);
        ProgramWindows windows(program.appDir(), {}, media.factory());
        EXPECT_EQ(textOf(windows.mainForm(), "sbtnOpen"), QString::fromUtf8(c.open)) << c.locale;
        EXPECT_EQ(textOf(windows.mainForm(), "rdbEvery"), QString::fromUtf8(c.everyPiece)) << c.locale;
        // The main title holds no words to translate and is the same in every row.
        EXPECT_EQ(windows.mainForm().windowTitle(), QString::fromUtf8(c.mainTitle)) << c.locale;
        EXPECT_EQ(windows.settingForm().windowTitle(), QString::fromUtf8(c.settings)) << c.locale;
        EXPECT_EQ(textOf(windows.settingForm(), "chkFastSeek"), QString::fromUtf8(c.fastSeek)) << c.locale;
        EXPECT_EQ(windows.opSettingForm().windowTitle(), QString::fromUtf8(c.profileTitle)) << c.locale;
        // Texts that are no words stay as they are in every language.
        EXPECT_EQ(windows.mainForm().findChild<QLineEdit*>("edtStart")->text(), "00:00:00") << c.locale;
    }
}

TEST_F(TranslatedWindowsTest, ARefusalIsShownInTheLanguage)
{
    program.makeFolder("Profiles");
    for (const auto& [locale, caption, text] :
         {std::tuple{"de_DE", "Ungültige Datei", "Bitte geben Sie eine gültige Videodatei als Quelle an."},
          std::tuple{"fr_FR", "Fichier non valide", "Veuillez indiquer un fichier vidéo source valide."},
          std::tuple{"es_ES", "Archivo no válido", "Indique un archivo de vídeo de entrada válido."},
          std::tuple{"C", "Invalid File", "Please specify a valid input video file."}}) {
        installTranslations(QLocale(QString::fromLatin1(locale)), kTranslations);
        ProgramWindows windows(program.appDir(), {}, media.factory());
        // dialogs outlives every pass, so its record is cleared first. Otherwise the boxes from
        // earlier locales would break the count of one.
        dialogs.boxes.clear();
        // With no source video given, clicking the start image is refused with one box. ASSERT_EQ
        // ends the pass before front() could be read from an empty record.
        QTest::mouseClick(windows.mainForm().findChild<QLabel*>("imgStart"), Qt::LeftButton);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << locale;
        EXPECT_EQ(dialogs.boxes.front().caption, QString::fromUtf8(caption)) << locale;
        EXPECT_EQ(dialogs.boxes.front().text, QString::fromUtf8(text)) << locale;
    }
}
