// SPDX-License-Identifier: MIT
// The language the windows speak and the locale their dates and numbers are written in.
//
// Chosen once at start from the desktop; until then, and whenever the desktop's language is not
// one the program carries, it is English, in which every date and number is the engine's own text
// ("Thursday 10/13/2072", "1,446,335,997") and only the English plural forms are loaded.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace platform {

// The locale that dates and numbers are written in. English (United States) until a language is
// chosen.
QLocale textLocale();

// True when the windows write dates and numbers as the engine does: English, whatever country.
bool speaksEnglish();

// Start-up's choice, and tests' way of speaking a language without installing it.
void setTextLocale(const QLocale& locale);

// The languages the program carries besides English, as their translation files are named.
inline const QStringList& translatedLanguages() {
    static const QStringList codes{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                   QStringLiteral("pt_BR"), QStringLiteral("he")};
    return codes;
}

// Where the translations are read from: the program's own (morrowmark_<code>.qm) and Qt's
// (qtbase_<code>.qm). By default the program's resources, and for Qt's the system's folder on
// Linux (Debian's qt6-translations-l10n) or the resources on Windows, whose Qt has no folder.
struct TranslationFolders {
    QString program;
    QString qt;
};
TranslationFolders defaultTranslationFolders();

// The first of the desktop's languages (most wanted first, as QLocale::uiLanguages() lists them)
// that the program carries: "de-AT" finds "de", "pt-BR" and plain "pt" (Brazil in the locale
// data) find "pt_BR", "pt-PT" finds nothing. An English entry ends the search with "en", and so
// does the end of the list.
QString chooseLanguage(const QStringList& uiLanguages);

// Installs the translations of the chosen language, the program's and Qt's, replacing any
// installed before, and sets textLocale() to the desktop's locale of that language. Returns the
// language's code. A language whose translation is missing, damaged or empty, or whose Qt
// translation is missing or damaged, is not installed at all, so that no window mixes it with
// English: the program speaks English and says "en". English loads only its plural forms.
// Call before any window is built.
QString installLanguage(QCoreApplication& app, const QStringList& uiLanguages,
                        const TranslationFolders& folders = defaultTranslationFolders());

}  // namespace platform
