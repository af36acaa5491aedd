# SPDX-License-Identifier: MIT
# Sourced by the steps that drive a real program on a display, after common.sh and waiting.sh: the
# processes the step starts and ends, how a failure is reported, the program's windows and
# screenshots, passing the splash, and reading a window by OCR.
# The step sets work (a folder of its own, removed at the end) and shots (where screenshots go),
# and defines program_windows, which lists the program's visible windows one id a line. It may
# set app_pid (the program, watched by the waits), logs (files whose end a failure shows) and
# failure_case (a name a failure is reported under), and define stop_more, which ends what the
# step started in other ways.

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

# The windows that open beside the main window from its File menu once a deathday is shown, one a
# line: the title, the File menu's access letter, the window's own shortcut and the screenshot's
# name. Each must take the keyboard as it opens, stay out of the task bar and close on Escape;
# the end-to-end and window-manager steps open each one both ways.
companion_windows=(
    "Why This Day?|w|F3|why-this-day"
    "Life in Weeks|l|F5|life-in-weeks"
)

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

alive() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }
# Waits end early once the program has ended; before it starts there is nothing to watch.
still_running() { [ -z "$app_pid" ] || alive; }

# Without a window manager nothing gives a window the keyboard; the step does.
focus() { wait_for "the keyboard focus on window $1" timeout 5 xdotool windowfocus --sync "$1"; }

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
# The screen differs from the last screenshot by more than a text cursor's blink.
screen_changed() {
    import -window root "$work/now.png"
    awk -v n="$(pixels_differing "$last_shot" "$work/now.png")" 'BEGIN { exit !(n + 0 > 200) }'
}
# True once a look at the window $1 (the whole screen without one) is the same as one of the two
# before it: the paint under way has ended. Two, so that a blinking text cursor does not keep the
# window from rest; a window with running counters never comes to rest.
still() {
    import -window "${1:-root}" "$work/still-0.png"
    local before
    for before in "$work/still-1.png" "$work/still-2.png"; do
        if [ -f "$before" ] && same_pictures "$before" "$work/still-0.png"; then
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
    shot "$1"
}
# Waits until the screen differs from the last screenshot, then keeps it as the screenshot NAME.
# A key that did nothing fails here rather than later. For a screen with running counters, which
# never comes to rest.
shot_after_change() {
    wait_for "the screen to change ($1)" screen_changed
    sleep 0.3 # the rest of the window's paint
    shot "$1"
}
