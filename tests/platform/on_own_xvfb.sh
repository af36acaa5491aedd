#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Qt program on the xcb platform under an Xvfb server of its own, with no window manager,
# started as the CI steps start theirs (.ci/lib/waiting.sh). Exits 77 (skipped) where Xvfb is not
# installed.
#
#   on_own_xvfb.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }

step_timeout=10 # seconds Xvfb may take to start
source "$(dirname "$0")/../../.ci/lib/common.sh"
source "$(dirname "$0")/../../.ci/lib/waiting.sh"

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

start_xvfb "$work"
export DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
