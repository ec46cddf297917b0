#pragma once

#include <QCoreApplication>
#include <QString>

// Who makes the program, as the About window shows it.
inline const QString kMakerName = QStringLiteral("The Brindlecut developers");
inline const QString kCopyrightYear = QStringLiteral("2026");

// The one link of the About window: the user's guide that ships with the program. The program has no web pages,
// so the maker's site and the other pages have no links.
// Marked for translation: the About window shows it through tr().
inline const char* const kGuideCaption = QT_TRANSLATE_NOOP("TAboutForm", "Brindlecut User's Guide");
