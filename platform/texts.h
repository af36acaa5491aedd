// SPDX-License-Identifier: MIT
// The engine's texts as the windows show them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

#include "engine/app_info.h"

namespace platform {

// The engine reads and writes its texts in UTF-8; these two are the only crossings between its
// strings and Qt's.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) {
    return text.toStdString();
}

// The program's name, as the splash, About, message boxes and the desktop show it.
inline QString programTitle() {
    return toQString(mm::AppInfo::title);
}

// "Version 2.0.5", as the splash and About show it.
inline QString versionText() {
    //: %1 is the program's version number, such as 2.0.5.
    return QCoreApplication::translate("Program", "Version %1")
        .arg(QStringLiteral("%1.%2.%3")
                 .arg(mm::AppInfo::major)
                 .arg(mm::AppInfo::minor)
                 .arg(mm::AppInfo::revision));
}

}  // namespace platform
