// SPDX-License-Identifier: MIT
// Who makes the program and where to reach them, as the About and Help windows tell it. The
// splash shows the same names from its own design.
// Every address lies under a domain reserved for examples, so none of them reaches a stranger.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace info {

inline QString creationCredit() {
    return QCoreApplication::translate(
        "Credits", "Written 2026 by the Morrowmark developers for Morrowmark Software");
}
inline constexpr const char* kUpdatesAddress = "morrowmark.example.com";
inline constexpr const char* kContactEmail = "support@morrowmark.example.com";
inline constexpr const char* kBugEmail = "support@morrowmark.example.com";
inline constexpr const char* kIdeasEmail = "ideas@morrowmark.example.com";

// The pictures are built from graphics whose licence asks for this credit wherever they are shown.
inline QString pictureCredit() {
    //: The licence asks for this credit; keep the names, the licence and its address as they are.
    return QCoreApplication::translate(
        "Credits",
        "Pictures and icon made from Twemoji graphics, \u00a9 Twitter/X and other contributors, "
        "licensed under CC-BY 4.0 (https://creativecommons.org/licenses/by/4.0/). The headstone "
        "photograph is our own render.");
}

}  // namespace info
