#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each fuzzer, the engine's and the reader of a file of answers, for a minute with
# AddressSanitizer and UBSan, starting from the corpus kept in fuzz/corpus. The fuzzers work on a
# copy, so the repository's corpus stays as committed.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORROWMARK_FUZZ=ON -DMORROWMARK_GUI=OFF -DMORROWMARK_TESTS=OFF -DMORROWMARK_WERROR=ON
cmake --build build/fuzz

seconds="${MORROWMARK_FUZZ_SECONDS:-60}"
work="build/fuzz/run"
rm -rf "$work"
mkdir -p "$work"

# One fuzzer a core at a time: each still has a core of its own for its whole time, and on two
# cores the step takes half as long.
run_fuzzer() {
    local target=$1
    # A crash, a sanitizer report or a failed check ends the run with a non-zero status and leaves
    # the input that did it in the artifacts folder.
    "build/fuzz/fuzz/${target}_fuzz" "$work/$target" \
        -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$target-artifacts/" >"$work/$target.log" 2>&1
}
cores=$(nproc)
targets=()
declare -A running=() # process id -> target
failed=()
# Waits for one fuzzer to end and notes its outcome.
reap() {
    local pid status=0
    wait -n -p pid "${!running[@]}" || status=$?
    ((status == 0)) || failed+=("${running[$pid]}")
    unset "running[$pid]"
}
for dir in fuzz/corpus/*/; do
    target="$(basename "$dir")"
    targets+=("$target")
    cp -r "$dir" "$work/$target"
    mkdir -p "$work/$target-artifacts"
    echo "-- ${target}: ${seconds} s"
    ((${#running[@]} < cores)) || reap
    run_fuzzer "$target" &
    running[$!]=$target
done
while ((${#running[@]})); do
    reap
done
for target in "${targets[@]}"; do
    if [[ " ${failed[*]} " == *" $target "* ]]; then
        tail -n 60 "$work/$target.log"
    fi
    grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$target.log" || true
done

if ((${#failed[@]})); then
    echo "fuzzers that found a fault: ${failed[*]} (inputs under $work)" >&2
    exit 1
fi
