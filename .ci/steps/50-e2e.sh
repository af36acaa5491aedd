#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real program under its own Xvfb server, driven only by keystrokes as a user
# would: a key on the splash, the pages with Next (Alt+N) and F2, Calculate, Print with no
# printer set up (declining the PDF), Start Over, and File > Exit. The program has to stay alive
# until Exit and end with status 0. Screenshots of every step are kept in build/e2e/.
#
#   .ci/steps/50-e2e.sh [PROGRAM]      default build/debug/app/morrowmark, built if missing
set -euo pipefail
cd "$(dirname "$0")/../.."

program=${1:-build/debug/app/morrowmark}
shots=build/e2e
step_timeout=20 # seconds any one wait may take
source "$(dirname "${BASH_SOURCE[0]}")/../lib/waiting.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/driving.sh"

if [ ! -x "$program" ]; then
    cmake --preset debug >/dev/null
    cmake --build --preset debug --target morrowmark
fi
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/setup)"; exit 1; }
done

rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
logs=("$work/app.log")
trap cleanup EXIT

start_xvfb "$work"
started "$xvfb_pid"
export DISPLAY=$xvfb_display
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Nothing to print on, whatever this machine has: the CUPS client asks a server that is not there,
# and no setting of the caller's (PRINTER, LPDEST, ~/.cups/lpoptions) names a printer.
mkdir "$work/home"
env -u PRINTER -u LPDEST HOME="$work/home" CUPS_SERVER="$work/no-cups-server.sock" \
    "$program" >"$work/app.log" 2>&1 &
app_pid=$!
started "$app_pid"

program_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }
titled_windows() { xdotool search --all --onlyvisible --pid "$app_pid" --name '^Morrowmark$' 2>/dev/null || true; }
# The newest visible window with the program's title other than the main window: a message box,
# or the main window that Start Over built. (The print window shows the title too.)
other_main_titled() {
    found=$(titled_windows | grep -vx "$main" | sort -n | tail -n1)
    [ -n "$found" ]
}

run_start=$SECONDS

wait_for "the splash" new_window ""
splash=$found
sleep 0.3
shot 01-splash
focus "$splash"
xdotool key x
wait_for "the splash to close" gone "$splash"

wait_for "the main window" titled '^Morrowmark$'
main=$found
focus "$main"
shot_after_change 02-birthday

xdotool key alt+n
shot_after_change 03-health
xdotool key F2
shot_after_change 04-stress-drugs
xdotool key alt+n
shot_after_change 05-personality
# Alt+C presses Calculate on this page, though the Controls menu shares the letter.
xdotool key alt+c
shot_after_change 06-deathday

# Print: the print window opens and, with no printing service, a question offers a PDF instead.
xdotool key ctrl+p
wait_for "the question about saving a PDF" other_main_titled
question=$found
sleep 0.5
shot 07-print-question
focus "$question"
xdotool key n
wait_for "the question to close" gone "$question"
sleep 0.3
shot 08-print-declined

# Start Over: a new main window in place of the old one.
focus "$main"
xdotool key ctrl+s
wait_for "the main window to be rebuilt" other_main_titled
main=$found
focus "$main"
sleep 0.3
shot 09-started-over

alive || fail "the program ended before Exit"
xdotool key alt+f
shot_after_change 10-file-menu
xdotool key x

ended() { ! kill -0 "$app_pid" 2>/dev/null; }
for ((i = 0; i < step_timeout * 10; i++)); do
    ended && break
    sleep 0.1
done
ended || fail "the program did not end after File > Exit"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: end-to-end run in $((SECONDS - run_start)) s; screenshots in $shots/"
