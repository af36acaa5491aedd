// SPDX-License-Identifier: MIT
// Keeping a window out of the desktop's task bar.
#pragma once

class QWidget;

namespace platform {

// Asks the window manager to leave the window out of the task bar and the pager, where the
// window system has such a request (X11); elsewhere it does nothing. Call it once the window's
// kind is set and before it is first shown.
void keepOutOfTaskBar(QWidget& window);

}  // namespace platform
