// SPDX-License-Identifier: MIT
#include "engine/app_info.h"

namespace mm {

// Joins AppInfo's three numbers with dots on each call, without zero padding.
std::string VersionText() {
    return "Version " + std::to_string(AppInfo::major) + "." + std::to_string(AppInfo::minor) +
           "." + std::to_string(AppInfo::revision);
}

}  // namespace mm
