// SPDX-License-Identifier: MIT
#include "platform/taskbar.h"

namespace platform {

// Without X11 there is no request to make: Wayland has none, and on Windows the window's kind
// decides.
void keepOutOfTaskBar(QWidget& /*window*/) {}

}  // namespace platform
