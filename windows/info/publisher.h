// Who makes the program and where to reach them, as the About and Help windows tell it. The
// splash shows the same names from its own design.
// Every address lies under a domain reserved for examples, so none of them reaches a stranger.
#pragma once

namespace info {

inline constexpr const char* kCreationCredit =
    "Written 2026 by the Morrowmark developers for Morrowmark Software";
inline constexpr const char* kUpdatesAddress = "morrowmark.example.com";
inline constexpr const char* kContactEmail = "support@morrowmark.example.com";
inline constexpr const char* kBugEmail = "support@morrowmark.example.com";
inline constexpr const char* kIdeasEmail = "ideas@morrowmark.example.com";

}  // namespace info
