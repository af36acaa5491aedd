// SPDX-License-Identifier: MIT
// Reading one registry value as text, with nothing of the toolkit in it, so the same reader runs
// against the real registry in a plain console program as well as in the windows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/registry.h"

namespace platform {

// The room a value is read into; a longer value is not read.
inline constexpr std::uint32_t kKeyValueRoom = 1024;

struct KeyValue {
    // The key opened and the value fitted in kKeyValueRoom bytes.
    bool read = false;
    // The value was text or a number, so `text` holds something to show.
    bool isText = false;
    // Text in the system's 8-bit code page, or "&h" and hex digits for a number.
    std::string text;
};

// Reads valueName under keyName through registry. The data is cut at the byte count the registry
// reported, dropping one terminating zero if the last byte is one, so a value stored with or
// without its zero reads the same and no zero is ever looked for past that count.
// - REG_SZ: the text.
// - REG_DWORD: "&h" and the kept bytes, last to first, as two upper-case hex digits each, so
//   05 00 01 00 gives "&h010005" (its last zero byte went with the cut).
// - any other type: read, but with no text.
// A value with no data at all is the empty text. A key that was opened is always closed.
KeyValue ReadKeyValue(Registry& registry, RegKey keyRoot, const std::string& keyName,
                      const std::string& valueName);

}  // namespace platform
