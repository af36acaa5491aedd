#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows code path under Wine: the engine, the registry layer and the registry reader
# cross-compiled with MinGW-w64 and linked statically; the registry test against values in a real
# registry, the engine's tests, and the resource files compiled by windres and read back from an
# executable. The engine's results must match the Linux build's one for one.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/wine
phase_start=$SECONDS
phase() {
    echo "-- $1: $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}

# wine64 alone runs 64-bit programs, so no i386 architecture is added.
tools/setup wine wine64 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
phase "packages"

cmake -S tests/wine -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake"
cmake --build "$build"
phase "cross build (windres included)"

export WINEPREFIX="$PWD/$build/prefix" WINEDEBUG=-all
# No .NET or browser engine: their installers would ask for a download that cannot happen here.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i
fi
wineserver -w
phase "Wine prefix"

ctest --test-dir "$build" --output-on-failure
phase "tests under Wine"

# The same engine tests built for Linux in the debug preset's folder, or in one of their own when
# that is missing.
linux=build/debug
if [ ! -f "$linux/build.ninja" ]; then
    linux=build/wine-linux
    cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORROWMARK_GUI=OFF
fi
cmake --build "$linux" --target engine_tests
linux_tests=$linux/tests/engine/engine_tests
# One line per test with its outcome, without the times. A failing run has been reported above;
# here only the difference between the two matters.
outcomes() { sed -nE 's/\r$//; s/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ]+).*/\1 \2/p' | sort; }
{ "$linux_tests" || true; } | outcomes >"$build/engine-linux.txt"
{ wine "$build/engine_tests.exe" || true; } | outcomes >"$build/engine-wine.txt"
wineserver -w
if [ ! -s "$build/engine-linux.txt" ] || ! diff -u "$build/engine-linux.txt" "$build/engine-wine.txt"; then
    echo "The engine's tests give other results under Wine than on Linux" >&2
    exit 1
fi
echo "Engine tests, same outcomes on Linux and under Wine: $(wc -l <"$build/engine-wine.txt")"
phase "Linux and Wine outcomes compared"
