#pragma once

#include <QLocale>
#include <QString>

// The program speaks the user's language where a translation of it ships, and English, the language of its
// sources, otherwise.
//
// Installs on the running application the program's translation for `locale` (brindlecut_<language>.qm in
// `folder`, see translationsFolder()) and Qt's own (qtbase_<language>.qm, for the standard buttons), replacing
// what an earlier call installed. The locale's languages are tried in the user's order of preference: English
// before any translated language, or a locale of C or POSIX, installs none. Returns the name of the language
// installed ("de", "pt_BR"), empty when the texts stay English.
QString installTranslations(const QLocale& locale, const QString& folder);

// The same for the language the system asks for (LC_ALL, LC_MESSAGES, LANG and LANGUAGE, as Qt reads them),
// with the translations of the program folder `appDir`. Both programs call it first thing.
QString installSystemTranslations(const QString& appDir);
