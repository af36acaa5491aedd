# SPDX-License-Identifier: MIT
# Sourced by the steps that drive a real program, after common.sh, and by the tests that need an X
# server of their own (tests/platform/on_own_xvfb.sh): waiting for something with a time limit, and
# an Xvfb server of one's own. The caller sets step_timeout (seconds any one wait may take); it may
# define still_running, which stops a wait as soon as the caller's program has ended. A wait that
# gives up calls fail.

# Runs the command that follows every tenth of a second until it succeeds or the step times out.
wait_for() {
    local what=$1 i
    shift
    for ((i = 0; i < step_timeout * 10; i++)); do
        "$@" && return 0
        if declare -F still_running >/dev/null && ! still_running; then
            fail "the program ended while waiting for $what"
        fi
        sleep 0.1
    done
    fail "timed out after ${step_timeout} s waiting for $what"
}

# Starts Xvfb with its files in the folder $1. -displayfd picks a free display number and says
# which once the server is ready. Sets xvfb_pid and xvfb_display (":N").
start_xvfb() {
    local folder=$1
    exec 8>"$folder/display"
    Xvfb -displayfd 8 -screen 0 1024x768x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 8>&-
    wait_for "Xvfb to start ($(cat "$folder/xvfb.log" 2>/dev/null))" test -s "$folder/display"
    xvfb_display=":$(head -n1 "$folder/display")"
}
