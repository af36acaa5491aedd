#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed program's command line, with no display to reach for: its help and version, the
# deathday of a file in words and as JSON, and the exit status of each failure.
# Usage: command_line_test.sh PROGRAM SAMPLE_FILE
set -uo pipefail
program=$1
sample=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Whether the file holds the pattern; the pattern "" for an empty file.
holds() {
    if [[ -z $2 ]]; then
        [[ ! -s $1 ]]
    else
        grep -Eq -- "$2" "$1"
    fi
}
# expect STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENTS...
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    "$program" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    ((got == status)) || fail "$* exited $got, not $status: $(cat "$work/err")"
    holds "$work/out" "$out" || fail "$*: no \"$out\" in: $(cat "$work/out")"
    holds "$work/err" "$err" || fail "$*: no \"$err\" in: $(cat "$work/err")"
}

expect 0 '^Usage: morrowmark \[options\] \[FILE\]' '' --help
expect 0 '--deathday' '' -h
grep -q -- '--today' "$work/out" && fail "the help tells of --today"
expect 0 '^Morrowmark [0-9]+\.[0-9]+\.[0-9]+$' '' --version

expect 0 '^Deathday: Sunday 2/19/2045$' '' --deathday "$sample" --today 2027-01-03
grep -qx 'Life span: 85 years, 0 months, 19 days' "$work/out" || fail "the life span: $(cat "$work/out")"
grep -qx 'Days left: 6,622' "$work/out" || fail "the days left: $(cat "$work/out")"
grep -q 'passed' "$work/out" && fail "a deathday to come is said to have passed"
expect 0 '^The deathday has passed' '' --deathday "$sample" --today 2100-01-01

json='^\{"birthDate":"1960-01-31","daysLeft":6622,"daysLived":24444,"deathday":"2045-02-19","lifeSpan":\{"days":19,"months":0,"years":85\},"passed":false\}$'
for language in en de he; do
    LANGUAGE=$language expect 0 "$json" '' --deathday "$sample" --json --today 2027-01-03
done
LANGUAGE=de expect 0 '^Todestag: Sonntag, 19\. Februar 2045$' '' --deathday "$sample" --today 2027-01-03

# A file that cannot be read is 2; a file that holds no answers, and a mistaken command, are 1.
expect 2 '' 'cannot be opened' --deathday "$work/none.morrowmark"
expect 2 '' 'cannot be opened' --deathday "$work"
printf '{"format": "morrowmark-answers", "version": 9, "answers": {}}' >"$work/later.morrowmark"
expect 1 '' 'version 9' --deathday "$work/later.morrowmark"
printf '{"format": "morrowmark-answers", "version": 1, "answers": {"birthDate": "1960-01-31", "sex": null}}' >"$work/no-sex.morrowmark"
expect 1 '' 'No sex is chosen' --deathday "$work/no-sex.morrowmark"
expect 1 '' 'goes with --deathday' --json "$sample"
expect 1 '' 'needs the file' --deathday
expect 1 '' 'Only one file' --deathday "$sample" "$sample"

((failures == 0))
