// SPDX-License-Identifier: MIT
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {
namespace {

QLocale& chosen() {
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Qt turns its windows right to left when the installed translations say "RTL" here; the
// program's own catalogue carries the entry so that its translators decide, not Qt's.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    //: "LTR" for a language written left to right, "RTL" for one written right to left. Nothing
    //: else.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

const QString kEnglish = QStringLiteral("en");

// The translators installed last, removed before others take their place.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Exactly this file: QTranslator::load() on its own would try "morrowmark_pt" and then
// "morrowmark" when "morrowmark_pt_BR" is missing, and install whatever it found.
std::unique_ptr<QTranslator> load(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
    if (!QFileInfo(path).isFile()) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        return nullptr;
    }
    return translator;
}

void install(QCoreApplication& app, std::unique_ptr<QTranslator> translator) {
    if (translator) {
        app.installTranslator(translator.get());
        installed().push_back(std::move(translator));
    }
}

}  // namespace

QLocale textLocale() {
    return chosen();
}

bool speaksEnglish() {
    return chosen().language() == QLocale::English;
}

void setTextLocale(const QLocale& locale) {
    chosen() = locale;
}

TranslationFolders defaultTranslationFolders() {
#ifdef Q_OS_WIN
    const QString qt = QStringLiteral(":/i18n");
#else
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    return {QStringLiteral(":/i18n"), qt};
}

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        const QLocale desktop(wanted);
        // Names the locale data does not know ("C", "xx-garbage") come back as the C locale.
        if (desktop.language() == QLocale::C || desktop.language() == QLocale::AnyLanguage) {
            continue;
        }
        if (desktop.language() == QLocale::English) {
            return kEnglish;
        }
        for (const QString& code : translatedLanguages()) {
            const QLocale carried(code);
            const bool anyTerritory = !code.contains(QLatin1Char('_'));
            if (desktop.language() == carried.language() &&
                (anyTerritory || desktop.territory() == carried.territory())) {
                return code;
            }
        }
    }
    return kEnglish;
}

QString installLanguage(QCoreApplication& app, const QStringList& uiLanguages,
                        const TranslationFolders& folders) {
    for (auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();

    const QString code = chooseLanguage(uiLanguages);
    if (code != kEnglish) {
        auto own = load(folders.program, QStringLiteral("morrowmark_") + code);
        auto qt = load(folders.qt, QStringLiteral("qtbase_") + code);
        // An empty catalogue is one whose translations are not written yet: its windows would be
        // English with Qt's buttons in the other language.
        if (own && !own->isEmpty() && qt) {
            install(app, std::move(qt));
            install(app, std::move(own));
            for (const QString& wanted : uiLanguages) {
                if (chooseLanguage({wanted}) == code) {
                    setTextLocale(QLocale(wanted));
                    break;
                }
            }
            return code;
        }
    }
    // Only the plural forms ("1 hour", "2 hours"): every other English text is the source's own.
    install(app, load(folders.program, QStringLiteral("morrowmark_en")));
    setTextLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return kEnglish;
}

}  // namespace platform
