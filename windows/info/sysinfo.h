// SPDX-License-Identifier: MIT
// Finding and starting the operating system's system-information tool through the registry.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "platform/registry.h"

class QWidget;

namespace info {

// Reads one registry value as text into keyVal and says whether it was read.
//
// platform::ReadKeyValue does the reading, in the program's registry, and says how the bytes are
// cut and turned into text; this only hands its text over.
// - REG_SZ and REG_DWORD: keyVal becomes the text ("&h010005" for 05 00 01 00, kept as it is,
//   not turned into a decimal number).
// - any other type: keyVal is left as it was, and the result is still true.
// On failure keyVal becomes empty.
bool GetKeyValue(platform::RegKey keyRoot, const std::string& keyName, const std::string& subKeyRef,
                 QString& keyVal);

// The text shown whenever the tool cannot be started.
inline constexpr const char* kSysInfoUnavailable =
    QT_TRANSLATE_NOOP("SystemInfo", "System Information Is Unavailable At This Time");

// Starts the system-information tool from the path that the registry gives, or tells the user,
// over parent, that it is unavailable. Never throws.
void StartSysInfo(QWidget* parent);

}  // namespace info
