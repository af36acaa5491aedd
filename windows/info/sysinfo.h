// Finding and starting the operating system's system-information tool through the registry.
#pragma once

#include <QString>
#include <string>

#include "platform/registry.h"

class QWidget;

namespace info {

// Reads one registry value as text into keyVal and says whether it was read.
//
// The value is read into a 1024-byte buffer; a longer one is a failure. The text is cut at the
// byte count the registry reported, dropping one terminating zero if the last byte is one, so a
// value stored with or without its zero reads the same and none is assumed to be there.
// - REG_SZ: keyVal becomes the text.
// - REG_DWORD: keyVal becomes "&h" and the kept bytes, last to first, as two upper-case hex
//   digits each. The kept bytes are those left after the cut above, so 05 00 01 00 gives
//   "&h010005". The text is kept as it is, not turned into a decimal number.
// - any other type: keyVal is left as it was, and the result is still true.
// A value with no data at all counts as the empty text.
// On failure keyVal becomes empty. A key that was opened is always closed.
bool GetKeyValue(platform::RegKey keyRoot, const std::string& keyName, const std::string& subKeyRef,
                 QString& keyVal);

// The text shown whenever the tool cannot be started.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// Starts the system-information tool from the path that the registry gives, or tells the user,
// over parent, that it is unavailable. Never throws.
void StartSysInfo(QWidget* parent);

}  // namespace info
