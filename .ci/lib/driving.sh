# SPDX-License-Identifier: MIT
# Sourced by the steps that drive a real program on a display, after common.sh and waiting.sh: the
# processes the step starts and ends, how a failure is reported, starting the program with no
# printer, the program's windows and screenshots, which window has the keyboard, passing the
# splash, turning the pages to the deathday, opening and closing the companion windows, and reading
# a window by OCR.
# The step sets work (a folder of its own, removed at the end) and shots (where screenshots go),
# and defines program_windows, which lists the program's visible windows one id a line. It may
# set app_pid (the program, watched by the waits), logs (files whose end a failure shows) and
# failure_case (a name a failure is reported under), and define stop_more, which ends what the
# step started in other ways. Where keys or menus need more than xdotool's defaults (another
# display, a compositor's grab), the step defines key and open_menu again after sourcing this.

pids=() # started by the step, ended at its end, newest first
app_pid=""
logs=()
failure_case=""
found=""
last_shot=""

started() { pids=("$1" "${pids[@]}"); }

stop_all() {
    local pid
    if declare -F stop_more >/dev/null; then
        stop_more
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}

# Set as the EXIT trap: ends what the step started and removes its folder, keeping its status.
cleanup() {
    local status=$?
    stop_all
    [ -z "${work:-}" ] || rm -rf "$work"
    exit "$status"
}

# Says what failed, keeps the screen as it was and the logs beside the screenshots (the step's
# folder goes with it), shows the end of each log, then ends the step: common.sh's fail, with more
# shown.
fail() {
    local log
    echo "FAIL${failure_case:+ [$failure_case]}: $*" >&2
    import -window root "$shots/${failure_case:+$failure_case-}failure.png" 2>/dev/null || true
    for log in "${logs[@]}"; do
        [ -s "$log" ] || continue
        cp "$log" "$shots/${failure_case:+$failure_case-}$(basename "$log")"
        tail -n 40 "$log" | sed "s|^|  $(basename "$log"): |" >&2
    done
    exit 1
}

# Starts $program with nothing to print on, whatever this machine has: the CUPS client asks a server
# that is not there, and no setting of the caller's (PRINTER, LPDEST, ~/.cups/lpoptions) names a
# printer. Its home folder is $work/home, which the step may look into afterwards, and its output
# goes to $work/app.log. The arguments are more VARIABLE=VALUE settings for it. Sets app_pid.
start_without_printer() {
    mkdir -p "$work/home"
    env -u PRINTER -u LPDEST HOME="$work/home" CUPS_SERVER="$work/no-cups-server.sock" "$@" \
        "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    started "$app_pid"
}

alive() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }
# Waits end early once the program has ended; before it starts there is nothing to watch.
still_running() { [ -z "$app_pid" ] || alive; }

# Keys as a user types them, into the window that has the keyboard.
key() { xdotool key "$@"; }
# Opens a menu by its access key ($1, as alt+f).
open_menu() { key "$1"; }

# The X server the program's windows are on, where it is not $DISPLAY, the one screenshots are
# taken of (XWayland inside a compositor); the Qt platform the program runs on; and the window
# manager, if any. Without one nothing gives a window the keyboard; the step does.
app_display=""
platform=xcb
window_manager=""
# Whether a window's request to stay out of the task bar is kept: a window manager without a task
# bar may drop it.
taskbar_hint_kept=true
on_app_display() { DISPLAY=${app_display:-$DISPLAY} "$@"; }

focus() { wait_for "the keyboard focus on window $1" on_app_display timeout 5 xdotool windowfocus --sync "$1"; }

# The window that has the keyboard, as "identity<TAB>title" in $focused, asked by $focus_query:
# the X server, or where it cannot tell (Wayland) a query of the step's own.
focused=""
focus_query=x11_focus
x11_focus() {
    local id
    id=$(on_app_display xdotool getwindowfocus 2>/dev/null) || return 1
    focused="$id	$(on_app_display xdotool getwindowname "$id" 2>/dev/null || true)"
}
# The window titled $1 has the keyboard, and it is not the window $2.
focus_is() {
    local title=$1 not=${2:-}
    $focus_query || return 1
    [ "${focused#*	}" = "$title" ] && [ "${focused%%	*}" != "$not" ]
}
focus_left() {
    local title=$1
    ! $focus_query || [ "${focused#*	}" != "$title" ]
}
not_viewable() { ! on_app_display xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# The window $2, titled $1, has let the keyboard go and, where the X server can tell, is off the
# screen.
closed() { focus_left "$1" && { [ "$platform" != xcb ] || not_viewable "$2"; }; }
# A closed window hands the keyboard back to the main window; without a window manager nothing
# does that, and the step does it instead. Needs main and splash, the windows' identities.
back_to_main() {
    [ -n "$window_manager" ] || focus "$main"
    wait_for "the main window to have the keyboard again" focus_is Morrowmark "$splash"
}
# On X11 the window that has the keyboard asks to stay out of the task bar, and the window manager
# keeps the request.
out_of_task_bar() {
    [ "$platform" = xcb ] && $taskbar_hint_kept || return 0
    local id=${focused%%	*}
    on_app_display xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
        fail "window $id (${focused#*	}) is not kept out of the task bar"
}

# A visible window of the program that is not among the ids given, into $found.
new_window() {
    local id
    for id in $(program_windows); do
        if ! grep -qx "$id" <<<"$*"; then
            found=$id
            return 0
        fi
    done
    return 1
}
# The newest visible window of the program titled $1 (a pattern), into $found.
titled() {
    local id
    found=""
    for id in $(program_windows | sort -n); do
        xdotool getwindowname "$id" 2>/dev/null | grep -qE "$1" && found=$id
    done
    [ -n "$found" ]
}
gone() { ! program_windows | grep -qx "$1"; }

# The splash of a program just started: found, painted and at rest, kept as the screenshot $1.
# Sets splash.
splash_shown() {
    wait_for "the splash" new_window ""
    splash=$found
    wait_for "the splash to be painted" painted "$splash"
    shot_when_still "$1"
}
# A key on the splash, as a user goes on: the splash closes, and the main window that opens in its
# place, in main, gets the keyboard.
past_splash() {
    focus "$splash"
    xdotool key x
    wait_for "the splash to close" gone "$splash"
    wait_for "the main window" titled '^Morrowmark$'
    main=$found
    focus "$main"
}

# From the first page to the deathday as a user goes: Next (Alt+N), F2, Next again and Calculate
# (Alt+C, which the last page gives to its button though the Controls menu shares the letter),
# each page kept as the screenshot named by the next argument. A button's access key shows the
# button pressed for a tenth of a second before it clicks, a change of a few thousand pixels; the
# wait is for the page itself to turn, some eighty thousand. So each key finds its page, and once
# the deathday shows, Calculate has run and enabled what it enables (the companion windows' items).
to_deathday() {
    local keys=(alt+n F2 alt+n alt+c) i
    (($# == ${#keys[@]})) || fail "to_deathday: ${#keys[@]} screenshot names, not $#"
    for i in "${!keys[@]}"; do
        key "${keys[i]}"
        shot_after_change "${@:i+1:1}" 20000
    done
}

# The windows that open beside the main window from its File menu once a deathday is shown, one a
# line: the title, the File menu's access letter, the window's own shortcut and the screenshot's
# name.
companion_windows=(
    "Why This Day?|w|F3|why-this-day"
    "Life in Weeks|l|F5|life-in-weeks"
    "How Sure Is This Day?|s|F7|how-sure"
)
# Opens each companion window from the File menu and then by its shortcut, with the main window
# showing a deathday and holding the keyboard. Each must take the keyboard as it opens, stay out of
# the task bar and close on Escape, handing the keyboard back to the main window. The File menu and
# each window opened from it are kept as screenshots whose names start with $1.
open_each_companion() {
    local companion title letter shortcut name opened_by id
    for companion in "${companion_windows[@]}"; do
        IFS='|' read -r title letter shortcut name <<<"$companion"
        for opened_by in menu "$shortcut"; do
            if [ "$opened_by" = menu ]; then
                open_menu alt+f
                shot_after_change "${1}file-menu-$name"
                key "$letter"
            else
                key "$shortcut"
            fi
            wait_for "$title to have the keyboard (opened by $opened_by)" focus_is "$title"
            id=${focused%%	*}
            out_of_task_bar
            [ "$opened_by" != menu ] || shot_when_still "$1$name"
            key Escape
            wait_for "$title to close on Escape (opened by $opened_by)" closed "$title" "$id"
            back_to_main
        done
    done
}

# The words tesseract reads in the window $1, scaled up three times so small type reads well.
read_window() {
    import -window "$1" -resize 300% -colorspace Gray "$work/read.png"
    tesseract "$work/read.png" - 2>/dev/null | tr -s ' \n' ' '
}
shows_words() { grep -qF "$2" <<<"$(read_window "$1")"; }
expect_words() {
    local words
    words=$(read_window "$1")
    grep -qF "$2" <<<"$words" || fail "expected \"$2\" on screen; read: $words"
}

# The whole screen as $shots/NAME.png, which later changes are measured against.
shot() {
    last_shot="$shots/$1.png"
    import -window root "$last_shot"
}
# More than one colour in the window $1: it has been painted, not only mapped.
painted() {
    import -window "$1" "$work/painted.png" 2>/dev/null &&
        [ "$(identify -format '%k' "$work/painted.png")" -gt 1 ]
}
# How many pixels differ between the pictures $1 and $2 (large counts in exponent form).
pixels_differing() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "${differing%% *}"
}
same_pictures() { [ "$(pixels_differing "$1" "$2")" = 0 ]; }
# The screen differs from the last screenshot over more than $1 pixels (200 unless given: more than
# a text cursor's blink).
screen_changed() {
    import -window root "$work/now.png"
    awk -v n="$(pixels_differing "$last_shot" "$work/now.png")" -v over="${1:-200}" \
        'BEGIN { exit !(n + 0 > over + 0) }'
}
# True once a look at the window $1 (the whole screen without one) is the same as one of the two
# before it: the paint under way has ended. Two, so that a blinking text cursor does not keep the
# window from rest. The results page's counters tick about twice a second, and the looks come a
# few tenths of a second apart, so most pairs fall between two ticks. The look at rest is kept as
# rest.png.
still() {
    import -window "${1:-root}" "$work/still-0.png"
    local before
    for before in "$work/still-1.png" "$work/still-2.png"; do
        if [ -f "$before" ] && same_pictures "$before" "$work/still-0.png"; then
            mv "$work/still-0.png" "$work/rest.png"
            rm -f "$work"/still-?.png
            return 0
        fi
    done
    [ ! -f "$work/still-1.png" ] || mv "$work/still-1.png" "$work/still-2.png"
    mv "$work/still-0.png" "$work/still-1.png"
    return 1
}
# Waits for the window $2 (the whole screen without one) to come to rest, then keeps the screen
# as the screenshot $1.
shot_when_still() {
    wait_for "${2:-the screen} to come to rest ($1)" still "${2:-}"
    if [ -n "${2:-}" ]; then
        shot "$1"
    else
        last_shot="$shots/$1.png"
        mv "$work/rest.png" "$last_shot"
    fi
}
# Waits until the screen differs from the last screenshot over more than $2 pixels (as
# screen_changed), then for the paint to end, and keeps the screen as the screenshot $1. A key
# that did nothing fails here rather than later.
shot_after_change() {
    wait_for "the screen to change ($1)" screen_changed "${2:-}"
    # The look that saw the change is the first of those that find the screen at rest.
    rm -f "$work"/still-?.png
    mv "$work/now.png" "$work/still-1.png"
    shot_when_still "$1"
}
