#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keyboard focus under the window managers users run. For each of: no window manager, openbox,
# xfwm4, weston running X11 programs through XWayland, and weston with the program as a native
# Wayland client, the real program runs on a private Xvfb server (weston inside it, on its X11
# backend) and gets real key events from xdotool. The splash must take the key that opens the
# main window; About, Help, the companion windows of the File menu (driving.sh) and the print
# window must have the keyboard when they open, shown by the window that holds the focus and by
# keys that only they answer (Escape closes About and the companions, Enter Help's focused OK
# button). On X11 these windows must also ask to stay out of the task bar.
#
#   .ci/steps/60-window-managers.sh [PROGRAM [CASE...]]
#       PROGRAM defaults to build/debug/app/morrowmark; CASE to every one of no-wm, openbox, xfwm4,
#       weston-xwayland and weston-wayland.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup openbox xfwm4 weston xwayland qt6-wayland x11-utils

step_timeout=20 # seconds any one wait may take
source .ci/lib/common.sh
source .ci/lib/waiting.sh
source .ci/lib/driving.sh

program=$(realpath -m "${1:-build/debug/app/morrowmark}")
build_if_missing "$program"
shots=build/window-managers
rm -rf "$shots"
mkdir -p "$shots"

work=$(mktemp -d)
logs=("$work/app.log" "$work/wm.log" "$work/weston.log" "$work/xvfb.log")
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

case_name=""
splash=""
main=""

# Under Wayland no one but the compositor and the client knows: the client's protocol log says
# which surface the keyboard last entered and which window that surface belongs to.
wayland_focus() {
    focused=$(awk '
        /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/ {
            match($0, /new id xdg_surface@[0-9]+/); xs = substr($0, RSTART + 7, RLENGTH - 7)
            match($0, /wl_surface@[0-9]+\)/); ws = substr($0, RSTART, RLENGTH - 1)
            surface_of[xs] = ws; made[ws] = NR
        }
        /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/ {
            match($0, /xdg_surface@[0-9]+\./); xs = substr($0, RSTART, RLENGTH - 1)
            match($0, /xdg_toplevel@[0-9]+\)/); tl = substr($0, RSTART, RLENGTH - 1)
            toplevel_surface[tl] = surface_of[xs]
        }
        /xdg_toplevel@[0-9]+\.set_title\(/ {
            match($0, /xdg_toplevel@[0-9]+/); tl = substr($0, RSTART, RLENGTH)
            match($0, /set_title\(".*"\)/); title[toplevel_surface[tl]] = substr($0, RSTART + 11, RLENGTH - 13)
        }
        /wl_keyboard@[0-9]+\.enter\(/ { match($0, /wl_surface@[0-9]+/); in_focus = substr($0, RSTART, RLENGTH) }
        /wl_keyboard@[0-9]+\.leave\(/ { in_focus = "" }
        END { if (in_focus != "") printf "%s\t%s", made[in_focus], title[in_focus] }
    ' "$work/app.log")
    [ -n "$focused" ]
}

# Real key events, into the server that the window manager reads.
key() { DISPLAY=$outer xdotool key --delay 80 "$@"; }

# Opens a menu by its access key ($1, as alt+h) the way a user does, holding the keys until the
# menu is open. weston grants a menu's grab only for the newest input event it has sent: a key let
# go before the program asks for the grab, which on a busy machine takes longer than the 80 ms
# between xdotool's keys, makes weston refuse the grab and close the menu at once
# (xdg_popup.popup_done), and the key meant for the menu goes to the window instead.
open_menu() {
    if [ "$platform" != wayland ]; then
        key "$1"
        return
    fi
    local from
    from=$(($(wc -l <"$work/app.log") + 1))
    DISPLAY=$outer xdotool keydown --delay 80 "$1"
    wait_for "the menu to open ($1)" menu_open "$from"
    DISPLAY=$outer xdotool keyup --delay 80 "$1"
}
# A menu opened since line $1 of the program's protocol log is on the screen: weston configured
# it (a configure the program handled, not one it discarded) and has not taken it back.
menu_open() {
    tail -n +"$1" "$work/app.log" | awk '
        /xdg_popup@[0-9]+\.configure\(/ && !/discarded/ { open = 1 }
        /xdg_popup@[0-9]+\.popup_done\(/ { open = 0 }
        END { exit !open }'
}

wm_running() { DISPLAY=$outer xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Something listens on the Unix socket $1.
accepts_clients() {
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])' "$1" 2>/dev/null
}

start_weston() {
    local socket="mm-wm-$$"
    # No key repeat. open_menu holds a menu's access key until the menu is open, which on a busy
    # machine can take longer than weston's repeat delay (400 ms); the program then gets the
    # letter again, now inside the open menu, and chooses the item it names (Alt+H held: Help
    # opens where About was to be chosen).
    printf '[keyboard]\nrepeat-rate=0\n' >"$work/weston.ini"
    DISPLAY=$outer weston --config="$work/weston.ini" --backend=x11-backend.so --socket="$socket" \
        --width=1000 --height=740 --idle-time=0 "$@" >"$work/weston.log" 2>&1 &
    started $!
    wait_for "weston's window" grep -q 'window id' "$work/weston.log"
    # weston opens its window on the outer server before it listens for Wayland clients: a
    # program started on the window alone could find no socket yet, and end at once ("Failed
    # to create wl_display").
    wait_for "weston to take Wayland clients" accepts_clients "$XDG_RUNTIME_DIR/$socket"
    # Keys typed on the outer server reach weston only while its window has the focus there.
    local window
    window=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
    wait_for "weston's window to have the keyboard" env DISPLAY="$outer" timeout 5 \
        xdotool windowfocus --sync "$window"
    export WAYLAND_DISPLAY=$socket
}

run_case() {
    case_name=$1
    failure_case=$1
    local started_at=$SECONDS
    start_xvfb "$work"
    started "$xvfb_pid"
    outer=$xvfb_display
    export DISPLAY=$outer # the server screenshots are taken of
    app_display=$outer
    focus_query=x11_focus
    platform=xcb
    window_manager=$case_name
    taskbar_hint_kept=true
    case $case_name in
        no-wm) window_manager="" ;;
        openbox)
            DISPLAY=$outer openbox --sm-disable >"$work/wm.log" 2>&1 &
            started $!
            wait_for "openbox" wm_running
            ;;
        xfwm4)
            # xfwm4 reads its settings through a session bus, a private one here.
            dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/bus"
            started "$(sed -n 2p "$work/bus")"
            DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus") DISPLAY=$outer xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
            started $!
            wait_for "xfwm4" wm_running
            ;;
        weston-xwayland)
            # weston has no task bar, and its window manager drops the request to stay out of it.
            taskbar_hint_kept=false
            start_weston --xwayland
            wait_for "XWayland" grep -q 'xserver listening on display' "$work/weston.log"
            app_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
            ;;
        weston-wayland)
            start_weston
            taskbar_hint_kept=false
            platform=wayland
            focus_query=wayland_focus
            ;;
    esac

    # No printer: the Print command then asks whether to save a PDF instead. A program that ends
    # fails the wait under way at once.
    start_without_printer DISPLAY="$app_display" QT_QPA_PLATFORM=$platform WAYLAND_DEBUG=1

    wait_for "the splash to have the keyboard" focus_is Morrowmark
    splash=${focused%%	*}
    out_of_task_bar
    DISPLAY=$outer import -window root "$shots/$case_name-splash.png"
    key x
    wait_for "the main window to have the keyboard" focus_is Morrowmark "$splash"
    main=${focused%%	*}

    open_menu alt+h
    key a
    wait_for "About to have the keyboard" focus_is "About Morrowmark"
    out_of_task_bar
    DISPLAY=$outer import -window root "$shots/$case_name-about.png"
    key Escape
    wait_for "About to close on Escape" focus_left "About Morrowmark"
    back_to_main

    open_menu alt+h
    key h
    wait_for "Help to have the keyboard" focus_is "Dialog Caption"
    out_of_task_bar
    key Return
    wait_for "Help to close on Enter" focus_left "Dialog Caption"
    back_to_main

    # Through the pages to the results; then each companion window, from the File menu and by
    # its shortcut; then Print.
    shot_when_still "$case_name-birthday"
    to_deathday "$case_name"-{health,stress-drugs,personality,deathday}
    open_each_companion "$case_name-"
    local before_print
    before_print=$(wc -l <"$work/app.log")
    key ctrl+p
    wait_for "the question about saving a PDF" focus_is Morrowmark "$main"
    local question=${focused%%	*}
    if [ "$platform" = wayland ]; then
        # The print window had the keyboard when it opened, before the question took it.
        tail -n +"$before_print" "$work/app.log" | awk '
            /get_xdg_surface\(/ { match($0, /wl_surface@[0-9]+\)/); last = substr($0, RSTART, RLENGTH - 1) }
            /set_title\("Your Personal Deathday!"\)/ { print_surface = last }
            print_surface != "" && /wl_keyboard@[0-9]+\.enter\(/ && index($0, print_surface ",") { found = 1 }
            END { exit !found }
        ' || fail "the print window never had the keyboard"
    fi
    DISPLAY=$outer import -window root "$shots/$case_name-print.png"
    key n
    if [ "$platform" = xcb ] && [ "$case_name" != no-wm ]; then
        # Chosen as from a task bar, the print window takes the keyboard. (Without a window
        # manager nothing chooses; there it takes the keyboard as it opens, as About and Help
        # do.)
        # Only once the question has gone: the window manager hands the keyboard back to the
        # main window as it closes, and a print window chosen before then loses it again.
        wait_for "the question to close" not_viewable "$question"
        local print
        wait_for "the print window" eval 'print=$(DISPLAY=$app_display xdotool search --onlyvisible --name "^Your Personal Deathday!$" | head -n1); [ -n "$print" ]'
        DISPLAY=$app_display xdotool windowactivate "$print" 2>/dev/null || true
        wait_for "the print window to have the keyboard" focus_is "Your Personal Deathday!"
        out_of_task_bar
    fi

    stop_all
    app_pid=""
    echo "PASS [$case_name] in $((SECONDS - started_at)) s"
}

cases=("${@:2}")
((${#cases[@]})) || cases=(no-wm openbox xfwm4 weston-xwayland weston-wayland)
for wm in "${cases[@]}"; do
    run_case "$wm"
done
echo "PASS: keyboard focus under every window manager; screenshots in $shots/"
