#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program, cross-built on Linux and tried under Wine:
#  1. the Qt it links (tools/windows-qt: built once, then taken from its cache) and Qt's own
#     translations (tools/windows-qt-translations, likewise);
#  2. the whole project with the `windows` preset: the engine's, the windows' and the registry's
#     tests run under Wine, and the NSIS installer is made;
#  3. the engine's tests must come out the same under Wine as on Linux;
#  4. the real morrowmark.exe on an X server of its own, driven by keys: the splash, F2 four times
#     (the fourth calculates), the deathday read back from the screen; then About > System Info,
#     once with the registry naming a stand-in tool that leaves a file, once with nothing there;
#  5. the installer round trip: a silent install for the current user in German, the installed
#     program started, a silent uninstall in English, and nothing left behind;
#  6. the program and the installer built once more, in another folder and later: both must come
#     out byte for byte the same, or diffoscope shows where they differ.
# Screenshots are kept in build/windows/screens/, diffoscope's reports in build/windows/.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/windows
shots=$build/screens
step_timeout=60 # seconds any one wait may take; Wine starts programs slowly
source .ci/lib/common.sh
source .ci/lib/waiting.sh
source .ci/lib/driving.sh

# What wineserver -w does, waiting for every Windows program of the prefix and Wine's own services
# to end, within a time limit and saying what it waited for.
wine_ended() {
    local limit=$((step_timeout * 5)) status=0
    timeout "$limit" wineserver -w || status=$?
    ((status != 124)) || fail "timed out after $limit s waiting for $1"
    ((status == 0)) || fail "wineserver -w ended with status $status, waiting for $1"
}

# wine64 alone runs 64-bit programs, so no i386 architecture is added. fonts-wine has the
# symbol font Wine's own title bars and message boxes use.
# localedef compiles the locales the language test starts programs in, from the locales package.
# diffoscope reads the Windows programs with binutils' objdump, which build-essential brings, and
# 7z unpacks an installer for it.
tools/setup wine wine64 fonts-wine nsis locales tesseract-ocr tesseract-ocr-eng \
    g++-mingw-w64-x86-64-posix mingw-w64-tools googletest diffoscope-minimal xxd p7zip-full
phase "packages"

MORROWMARK_WINDOWS_QT="$(tools/windows-qt | tail -n1)"
export MORROWMARK_WINDOWS_QT
MORROWMARK_WINDOWS_QT_TRANSLATIONS="$(tools/windows-qt-translations | tail -n1)"
export MORROWMARK_WINDOWS_QT_TRANSLATIONS
phase "Qt for Windows"

export WINEPREFIX="$PWD/$build/prefix" WINEDEBUG=-all
# No .NET or browser engine: their installers would ask for a download that cannot happen here.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$build"
    wineboot -i
fi
wine_ended "Wine's start in its prefix to end"
phase "Wine prefix"

SOURCE_DATE_EPOCH="$(tools/source-date-epoch "$build")"
export SOURCE_DATE_EPOCH
cmake --workflow --preset windows
phase "cross build, tests under Wine, installer"

# The engine's tests built for Linux in the debug preset's folder, or in one of their own.
linux=build/debug
if [ ! -f "$linux/build.ninja" ]; then
    linux=build/windows-linux-engine
    cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORROWMARK_GUI=OFF
fi
cmake --build "$linux" --target engine_tests
# One line per test with its outcome, without the times. A failing run has been reported above;
# here only the difference between the two matters.
outcomes() { sed -nE 's/\r$//; s/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ]+).*/\1 \2/p' | sort; }
{ "$linux/tests/engine/engine_tests" || true; } | outcomes >"$build/engine-linux.txt"
{ wine "$build/tests/engine/engine_tests.exe" || true; } | outcomes >"$build/engine-wine.txt"
wine_ended "the engine's tests under Wine to end"
if [ ! -s "$build/engine-linux.txt" ] || ! diff -u "$build/engine-linux.txt" "$build/engine-wine.txt"; then
    echo "The engine's tests give other results under Wine than on Linux" >&2
    exit 1
fi
echo "Engine tests, same outcomes on Linux and under Wine: $(wc -l <"$build/engine-wine.txt")"
phase "Linux and Wine outcomes compared"

# --- The real program under Wine ----------------------------------------------------------------
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
logs=("$work/app.log")
stop_more() { wineserver -k 2>/dev/null || true; }
trap cleanup EXIT
start_xvfb "$work"
started "$xvfb_pid"
export DISPLAY=$xvfb_display

# Wine names each X window's class after the program; the windows of ours that are on screen.
program_windows() { xdotool search --onlyvisible --class morrowmark.exe 2>/dev/null || true; }
# Ends every Windows program and waits until the server has gone and the windows with it, so
# that the next program starts with a server of its own.
end_wine() {
    wineserver -k 2>/dev/null || true
    wine_ended "the Windows programs to end"
    wait_for "the program's windows to close" eval '[ -z "$(program_windows)" ]'
}

# Qt's default Windows font engine under Wine leaves out some letters of Liberation Sans ("!" and
# "I"); FreeType, which Wine itself uses, draws them all.
program="$build/app/morrowmark.exe"
wine "$program" -platform windows:fontengine=freetype >"$work/app.log" 2>&1 &

splash_shown splash
past_splash
wait_for "the main window to be painted" screen_changed
shot_when_still birthday
# Each of the first three F2 turns the page; the fourth calculates, and the results page keeps
# changing with its counters, so there the wait is for the deathday itself.
for page in health stress-drugs personality; do
    xdotool key F2
    wait_for "the page to turn ($page)" screen_changed
    shot_when_still "$page"
done
xdotool key F2
# The starting answers, born 01/01/2000, give the same day whatever today is.
wait_for "the deathday on screen" shows_words "$main" "Thursday 10/13/2072"
shot deathday
expect_words "$main" "Saturday 01/01/2000"
phase "the program: splash, F2 four times, deathday read back"

# About > System Info, with the registry naming the stand-in.
key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
stand_in="$PWD/$build/tests/wine/sysinfo_stand_in.exe"
rm -f "$(dirname "$stand_in")/started.txt"
wine reg add "$key" /v PATH /t REG_SZ /d "$(winepath -w "$stand_in")" /f >/dev/null
open_about() {
    focus "$main"
    local before
    before=$(program_windows)
    xdotool key alt+h
    wait_for "the Help menu to open" new_window "$before"
    xdotool key a
    wait_for "the About window" titled '^About'
    about=$found
    focus "$about"
    wait_for "the About window to be painted" painted "$about"
}
open_about
shot_when_still about "$about"
xdotool key alt+s
wait_for "the stand-in tool to leave its file" test -f "$(dirname "$stand_in")/started.txt"
phase "About > System Info started the tool the registry names"

# With the value gone there is nothing to start, and the user is told so.
wine reg delete "$key" /v PATH /f >/dev/null
focus "$about"
windows_before=$(program_windows)
xdotool key alt+s
wait_for "the message" new_window "$windows_before"
message=$found
wait_for "the message to be painted" painted "$message"
shot_when_still sysinfo-unavailable "$message"
expect_words "$message" "System Information Is Unavailable At This Time"
phase "About > System Info with no tool: the message"
end_wine

# --- The installer ------------------------------------------------------------------------------
installer=$(ls "$build"/morrowmark-*-windows-x64.exe)
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
# Everything under the user's folder and the user's registry that names the program. Left out:
# the temporary folder, where the uninstaller runs a copy of itself that removes the original,
# and the per-user programs folder, which Windows has whatever is installed in it.
snapshot() {
    find "$user_dir" | grep -v -e "^$user_dir/Temp" -e "^$user_dir/AppData/Local/Temp" |
        grep -vx "$user_dir/AppData/Local/Programs" | sort
    wine reg query 'HKCU\Software' /s 2>/dev/null | grep -i morrowmark || true
}
snapshot >"$work/before.txt"
# In German, as Windows' display language would choose it; Wine takes it from the locale, which
# the language test compiled. The uninstaller below runs in English and must find the German
# names all the same.
env LOCPATH="$PWD/$build/tests/wine/locales" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 wine "$installer" /S
wine_ended "the installer to end"
installed="$user_dir/AppData/Local/Programs/Morrowmark"
for file in morrowmark.exe Uninstall.exe LICENSE LICENSES.md; do
    [ -f "$installed/$file" ] || fail "the installer left no $file in $installed"
done
find "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu" -iname 'Morrowmark*.lnk' | grep -q . ||
    fail "no Start menu entry"
find "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu" -name 'Deinstallieren.lnk' | grep -q . ||
    fail "the installer did not speak German: no Start menu entry Deinstallieren"
version=$(project_version)
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morrowmark' /v DisplayVersion |
    grep -qF "$version" || fail "no uninstall entry for version $version for the current user"
# A double click on a file of answers opens it with the installed program.
wine reg query 'HKCU\Software\Classes\.morrowmark' /ve | grep -qF Morrowmark.Answers ||
    fail "the suffix .morrowmark is not the program's"
wine reg query 'HKCU\Software\Classes\Morrowmark.Answers\shell\open\command' /ve |
    grep -qF 'morrowmark.exe" "%1"' || fail "a file of answers is not opened by the program"
phase "installed for the current user, in German"

wine "$installed/morrowmark.exe" -platform windows:fontengine=freetype >"$work/app.log" 2>&1 &
splash_shown installed-splash
end_wine

wine "$installed/Uninstall.exe" /S
wine_ended "the uninstaller to end"
snapshot >"$work/after.txt"
diff -u "$work/before.txt" "$work/after.txt" || fail "the uninstaller left the above behind"
phase "started, uninstalled, nothing left"

# --- The same bytes from a second build ---------------------------------------------------------
# Another folder, later, and only what the installer holds: the tests are left out.
again=build/windows-again
rm -rf "$again"
cmake --preset windows -B "$again" -DMORROWMARK_TESTS=OFF >/dev/null
cmake --build "$again"
(cd "$again" && cpack)
# diffoscope's report on $1 against $2 into $3, and its start shown.
report_difference() {
    diffoscope --timeout 600 --max-text-report-size 1000000 --exclude-directory-metadata yes \
        --text "$3" "$1" "$2" || true
    echo "diffoscope ($3):" >&2
    head -n 300 "$3" >&2
}
if ! cmp -s "$build/app/morrowmark.exe" "$again/app/morrowmark.exe"; then
    flaw "morrowmark.exe differs between $build and $again"
    report_difference "$build/app/morrowmark.exe" "$again/app/morrowmark.exe" "$build/diffoscope-program.txt"
fi
if ! cmp -s "$installer" "$again/$(basename "$installer")"; then
    # The installer's own bytes are compressed: what it holds, unpacked, shows which file differs.
    flaw "the installer differs between $build and $again"
    7z x -o"$work/first" "$installer" >/dev/null
    7z x -o"$work/again" "$again/$(basename "$installer")" >/dev/null
    report_difference "$work/first" "$work/again" "$build/diffoscope-installer-contents.txt"
fi
end_if_flawed
phase "built again in $again: the program and the installer byte for byte the same"
echo "PASS: the Windows program under Wine; screenshots in $shots/"
