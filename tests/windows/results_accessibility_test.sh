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

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The session bus starts the accessibility bus and its registry on first use.
dbus-run-session -- "$python" "$here/results_accessibility_test.py" "$probe"
