#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real program under its own Xvfb server, driven only by keystrokes as a user
# would: a key on the splash, a sex typed in lower case, the pages with Next (Alt+N) and F2,
# Calculate, a figure reached with Tab, each companion window of the File menu (driving.sh) opened
# from the menu and by its shortcut, Print with no printer set up (declining the PDF, then
# saving it, which must keep nothing in the home folder), Help (which has no window icon),
# About > System Info on a GNOME session, Start Over, and File > Exit. The program has to stay
# alive until Exit and end with status 0. Screenshots of every step are kept in build/e2e/.
#
#   .ci/steps/50-e2e.sh [PROGRAM]      default build/debug/app/morrowmark, built if missing
set -euo pipefail
cd "$(dirname "$0")/../.."

program=${1:-build/debug/app/morrowmark}
shots=build/e2e
step_timeout=20 # seconds any one wait may take
source .ci/lib/common.sh
source .ci/lib/waiting.sh
source .ci/lib/driving.sh

build_if_missing "$program"
for tool in Xvfb xdotool xprop import compare; do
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

# A GNOME session with its Settings and its process monitor installed: stand-ins that note how
# they were started.
mkdir "$work/bin"
for tool in gnome-control-center gnome-system-monitor; do
    printf '#!/bin/sh\necho "${0##*/} $*" >>"%s/started"\n' "$work" >"$work/bin/$tool"
    chmod 755 "$work/bin/$tool"
done
start_without_printer XDG_CURRENT_DESKTOP=GNOME PATH="$work/bin:$PATH"

program_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }
titled_windows() { xdotool search --all --onlyvisible --pid "$app_pid" --name '^Morrowmark$' 2>/dev/null || true; }
# The newest visible window with the program's title other than the main window: a message box,
# or the main window that Start Over built. (The print window shows the title too.)
other_main_titled() {
    found=$(titled_windows | grep -vx "$main" | sort -n | tail -n1)
    [ -n "$found" ]
}

run_start=$SECONDS

splash_shown 01-splash
past_splash
shot_after_change 02-birthday

# The sex typed in lower case shows as typed while in its box and as the entry once left.
xdotool key Tab Tab Tab Tab ctrl+a
xdotool type male
shot_after_change 02a-sex-typed
xdotool key Tab
shot_after_change 02b-sex-left

to_deathday 03-health 04-stress-drugs 05-personality 06-deathday
# The focus stays on the tabs; Tab reaches the deathday, framed around its letters, not over them.
xdotool key Tab
shot_after_change 06a-deathday-figure
xdotool key shift+Tab
shot_after_change 06b-deathday-back-to-tabs

# Each companion window takes the keyboard as it opens, with no window manager to give it.
open_each_companion 06c-

# Print: the print window opens and, with no printing service, a question offers a PDF instead.
xdotool key ctrl+p
wait_for "the question about saving a PDF" other_main_titled
question=$found
shot_when_still 07-print-question "$question"
focus "$question"
xdotool key n
wait_for "the question to close" gone "$question"
shot_when_still 08-print-declined

# Print again, this time saving the PDF through Qt's file dialog: the file appears where it was
# asked for, and nothing of the dialog's is kept in the home folder. The session is GNOME's, so
# where Qt's GTK theme plugin is installed GTK starts too and makes its own empty folders
# (~/.config/gtk-3.0, ~/.local/share), as in any GNOME session; a file there would be kept data.
focus "$main"
xdotool key ctrl+p
wait_for "the question about saving a PDF" other_main_titled
question=$found
focus "$question"
xdotool key y
wait_for "the question to close" gone "$question"
wait_for "the file dialog" titled '^Save Your Personal Deathday$'
dialog=$found
focus "$dialog"
shot_when_still 08a-save-dialog "$dialog"
xdotool key ctrl+a
xdotool type "$work/Deathday.pdf"
xdotool key Return
pdf_saved() { [ -s "$work/Deathday.pdf" ]; }
wait_for "the PDF file" pdf_saved
wait_for "the file dialog to close" gone "$dialog"
shot_when_still 08b-pdf-saved
kept=$(find "$work/home" -mindepth 1 ! -type d)
[ -z "$kept" ] || fail "saving the PDF left files in the home folder: $kept"

# Help has no window icon; the main window has the program's.
has_icon() {
    local icon
    icon=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null || true)
    [[ $icon == "_NET_WM_ICON(CARDINAL)"* ]]
}
has_icon "$main" || fail "the main window has no icon"
focus "$main"
xdotool key alt+h h
wait_for "the Help window" titled '^Dialog Caption$'
help=$found
shot_when_still 08c-help "$help"
no_icon() { ! has_icon "$help"; }
wait_for "the Help window without an icon" no_icon
focus "$help"
xdotool key Return
wait_for "the Help window to close" gone "$help"

# About > System Info on GNOME opens Settings on its About panel, not the process monitor.
focus "$main"
xdotool key alt+h a
wait_for "the About window" titled '^About Morrowmark$'
about=$found
focus "$about"
xdotool key alt+s
tool_started() { [ -s "$work/started" ]; }
wait_for "the system details to open" tool_started
[ "$(cat "$work/started")" = "gnome-control-center info-overview" ] ||
    fail "System Info started: $(cat "$work/started")"
focus "$about"
xdotool key Escape
wait_for "the About window to close" gone "$about"

# Start Over: a new main window in place of the old one.
focus "$main"
xdotool key ctrl+s
wait_for "the main window to be rebuilt" other_main_titled
main=$found
focus "$main"
shot_when_still 09-started-over

alive || fail "the program ended before Exit"
xdotool key alt+f
shot_after_change 10-file-menu
xdotool key x

# From here the program is meant to end: the waits no longer watch it.
exiting=$app_pid
app_pid=""
ended() { ! kill -0 "$exiting" 2>/dev/null; }
wait_for "the program to end after File > Exit" ended
status=0
wait "$exiting" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: end-to-end run in $((SECONDS - run_start)) s; screenshots in $shots/"
