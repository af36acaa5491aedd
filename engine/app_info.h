// The program's fixed identity, shown on the splash, in About and in message box titles.
#pragma once

#include <string>
#include <string_view>

namespace mm {

struct AppInfo {
    static constexpr std::string_view title = "Morrowmark";
    static constexpr int major = 2;
    static constexpr int minor = 0;
    static constexpr int revision = 5;
};

// "Version 2.0.5"
std::string VersionText();

}  // namespace mm
