# SPDX-License-Identifier: MIT
# Sourced first by every step: how a step fails, how it times its phases, and the program it
# drives. The caller has cd'ed to the top of the repository.

# Says what failed and ends the step. A step that shows more on failure (driving.sh: the screen
# and the logs) replaces it, and still ends the step. A check that lets the step go on to report
# every fault at once uses flaw instead, and ends with end_if_flawed.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
flaws=0
flaw() {
    echo "FAIL: $*" >&2
    flaws=$((flaws + 1))
}
end_if_flawed() { ((flaws == 0)) || exit 1; }

# Prints how long the phase just ended took, since the last phase or the sourcing of this file.
phase_start=$SECONDS
phase() {
    echo "-- $1: $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}

# The program's version, from the one place the build takes it.
project_version() {
    local version
    version=$(sed -nE 's/^project\(Morrowmark VERSION ([0-9.]+) .*/\1/p' CMakeLists.txt)
    [ -n "$version" ] || fail "CMakeLists.txt names no project version"
    echo "$version"
}

# The program at $1, built with the debug preset when it is the preset's own and missing there.
build_if_missing() {
    [ ! -x "$1" ] || return 0
    [ "$(realpath -m "$1")" = "$(realpath -m build/debug/app/morrowmark)" ] ||
        fail "$1 is not a program"
    cmake --preset debug >/dev/null
    cmake --build --preset debug --target morrowmark
}
