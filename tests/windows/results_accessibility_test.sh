#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the results page through AT-SPI, as a screen reader does: the probe program runs under its
# own Xvfb server and D-Bus session with Qt's accessibility bridge on, and
# results_accessibility_test.py reads its tree. Exits 77 (skipped) only where the machine lacks
# what it needs (tools/setup installs all of it).
#
#   results_accessibility_test.sh PROBE
set -euo pipefail

probe=$1
here=$(cd "$(dirname "$0")" && pwd)

# Debian's own Python, which python3-gi belongs to, whatever else is first on the PATH.
python=/usr/bin/python3
for tool in Xvfb dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2>/dev/null || { echo "SKIP: python3-gi or gir1.2-atspi-2.0 is not installed"; exit 77; }

# The window tests' own Xvfb server, with Qt's accessibility bridge on whatever the desktop says.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The session bus starts the accessibility bus and its registry on first use.
"$here/../platform/on_own_xvfb.sh" dbus-run-session -- "$python" "$here/results_accessibility_test.py" "$probe"
