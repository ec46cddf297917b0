#include "splittoolrig.h"

#include <gtest/gtest.h>

namespace {

QString firstLine(const QByteArray& text)
{
    return QString::fromUtf8(text).section(QLatin1Char('\n'), 0, 0);
}

} // namespace

// The messages and --help follow the system's language; C, as the rig sets it, keeps the English of the sources.
TEST(SplitToolLanguage, MessagesAndHelpSpeakTheSystemsLanguage)
{
    const struct
    {
        const char* locale;
        const char* help;    // the first words of --help
        const char* unknown; // an unknown option
        const char* refusal; // a source that is not there
    } cases[] = {
        {"de_DE.UTF-8", "Aufruf: brindlecut-split SOURCE", "brindlecut-split: unbekannte Option --bogus",
         "Ungültige Datei: Bitte geben Sie eine gültige Videodatei als Quelle an."},
        {"fr_FR.UTF-8", "Utilisation : brindlecut-split SOURCE", "brindlecut-split: option inconnue --bogus",
         "Fichier non valide: Veuillez indiquer un fichier vidéo source valide."},
        {"es_ES.UTF-8", "Uso: brindlecut-split SOURCE", "brindlecut-split: opción desconocida --bogus",
         "Archivo no válido: Indique un archivo de vídeo de entrada válido."},
        {"C.UTF-8", "Usage: brindlecut-split SOURCE", "brindlecut-split: unknown option --bogus",
         "Invalid File: Please specify a valid input video file."},
        {"en_US.UTF-8", "Usage: brindlecut-split SOURCE", "brindlecut-split: unknown option --bogus",
         "Invalid File: Please specify a valid input video file."},
    };
    SplitToolRig rig;
    for (const auto& c : cases) {
        rig.setLanguage(QString::fromLatin1(c.locale));
        const ToolRun help = rig.run({"--help"});
        ASSERT_TRUE(help.finished) << c.locale;
        EXPECT_EQ(help.exitCode, 0) << c.locale;
        EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(QString::fromUtf8(c.help)))
            << c.locale << ": " << help.out.left(80).toStdString();

        const ToolRun unknown = rig.run({"--bogus"});
        EXPECT_EQ(unknown.exitCode, 2) << c.locale;
        EXPECT_EQ(firstLine(unknown.err), QString::fromUtf8(c.unknown)) << c.locale;

        const ToolRun refused = rig.run({rig.program.path("in/missing.mp4")});
        EXPECT_EQ(refused.exitCode, 2) << c.locale;
        EXPECT_EQ(firstLine(refused.err), QString::fromUtf8(c.refusal)) << c.locale;
    }
}

// What scripts read stays as it is in every language: the list of profiles and the version line.
TEST(SplitToolLanguage, WhatScriptsReadIsNotTranslated)
{
    SplitToolRig rig;
    rig.setLanguage("de_DE.UTF-8");
    const ToolRun listed = rig.run({"--list-profiles"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "Test\n");
    const ToolRun version = rig.run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "brindlecut-split (Brindlecut) 1.8\n");
}
