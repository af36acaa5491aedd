// SPDX-License-Identifier: MIT
#include "platform/language.h"

namespace platform {
namespace {

QLocale& chosen() {
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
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

}  // namespace platform
