#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Random input to the real program built under AddressSanitizer and UBSan, on an X server of its
# own: keys, clicks, wheel turns and windows closed, sent by tools/random-input to whichever of its
# windows are on the screen, companion windows and message boxes among them, first in English,
# then in Hebrew, right to left. Any sanitizer report, crash or hang fails the step, with the seed
# and the events that led to it. The seed is fixed, so that CI makes the same choices every run;
# 16 is one that found a label destroyed under the keyboard's focus frame in two of three runs on
# the code before that was mended. Other seeds are tried by hand:
#
#   MORROWMARK_RANDOM_SEED=7 MORROWMARK_RANDOM_SECONDS=300 .ci/steps/55-random-input.sh
#
# The program's output of a failed run is kept in build/random-input/.
set -euo pipefail
cd "$(dirname "$0")/../.."

program=build/sanitize/app/morrowmark
seed=${MORROWMARK_RANDOM_SEED:-16}
seconds=${MORROWMARK_RANDOM_SECONDS:-120} # in each language
step_timeout=20
source .ci/lib/common.sh
source .ci/lib/waiting.sh

tools/setup python3-xlib
if [ ! -x "$program" ]; then
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize --target morrowmark
fi

kept=build/random-input
rm -rf "$kept"
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work"
export DISPLAY=$xvfb_display

# Each language from a seed of its own, the fixed one plus $2, so that the two runs are not the
# same events.
run_in() {
    local name=$1 seed=$((seed + $2))
    shift 2
    mkdir -p "$work/$name"
    echo "-- ${name}: seed ${seed}, ${seconds} s"
    # No printer, whatever this machine has, so that every run asks the same questions.
    if ! env -u PRINTER -u LPDEST CUPS_SERVER="$work/no-cups-server.sock" "$@" tools/random-input --seed "$seed" --seconds "$seconds" --logs "$work/$name" \
        "$program"; then
        mkdir -p "$kept"
        cp -r "$work/$name" "$kept/"
        fail "random input in ${name}; the program's output is in ${kept}/${name}"
    fi
}
run_in english 0 LANG=C.UTF-8 LC_ALL=C.UTF-8
run_in hebrew 1 LANG=he_IL.UTF-8 LC_ALL=he_IL.UTF-8 LANGUAGE=he
