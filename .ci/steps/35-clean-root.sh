#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proof of the package's dependencies. mmdebstrap makes a clean minimal Debian 12 root (essential
# packages and apt, nothing else) from this machine's own apt sources; apt installs the .deb from
# 30-package.sh there without recommended packages, so only what the package declares comes in;
# then the installed program runs in that root on an Xvfb display kept outside it. Its splash has
# to show, a key opens the main window, the pages are passed by keys to one Calculate, and a
# screenshot of the results is kept; the font families the windows ask for by name must be
# installed there too. The root is made under build/release and removed afterwards;
# the packages apt brought in, the program's output and the screenshots are left in
# build/release/ci-artifacts/clean-root.
#
#   .ci/steps/35-clean-root.sh            (as root; mmdebstrap runs in its root mode)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/../.."

build=build/release
artifacts="$PWD/$build/ci-artifacts/clean-root"
step_timeout=30 # seconds any one wait in the root may take
source "$(dirname "${BASH_SOURCE[0]}")/../lib/waiting.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/driving.sh"

# The part that runs as mmdebstrap's customize hook, with /proc, /sys and /dev mounted in the
# root given as $2 and the .deb uploaded to its /tmp.
if [ "${1:-}" = --run-in-root ]; then
    root=$2
    echo "-- root made in $(($(date +%s) - MORROWMARK_CLEAN_ROOT_START)) s"
    phase_start=$SECONDS
    # apt resolves the package's dependencies from the sources; --no-install-recommends, so that
    # what runs below was pulled in by Depends alone.
    chroot "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends /tmp/morrowmark.deb
    chroot "$root" dpkg-query -W -f='${Package} ${Version}\n' >"$artifacts/packages.txt"
    echo "-- installed with apt in $((SECONDS - phase_start)) s;" \
        "$(wc -l <"$artifacts/packages.txt") packages in the root"

    work=$(mktemp -d)
    shots=$artifacts
    logs=("$artifacts/morrowmark.log")
    trap cleanup EXIT
    # The display lives outside the root. Its abstract socket belongs to the network namespace,
    # which the root shares, so the program reaches it with no file of the host's in the root.
    start_xvfb "$work"
    started "$xvfb_pid"
    export DISPLAY=$xvfb_display

    # Nothing of the caller's environment goes in. chroot and env exec the program, so the
    # process id seen here is the program's own, the one its windows carry.
    mkdir -m 700 "$root/tmp/runtime"
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/bin:/bin \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime \
        /usr/bin/morrowmark >"$artifacts/morrowmark.log" 2>&1 &
    app_pid=$!
    started "$app_pid"

    program_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }
    # Presses the keys, then waits until the screen differs from the last screenshot and keeps it.
    keys_then_shot() {
        local name=$1
        shift
        xdotool key "$@"
        shot_after_change "$name"
    }

    run_start=$SECONDS
    wait_for "the splash window" new_window ""
    splash=$found
    wait_for "the splash to be painted" painted "$splash"
    sleep 0.3
    shot 1-splash
    echo "splash shown $((SECONDS - run_start)) s after start"
    focus "$splash"
    xdotool key x
    wait_for "the splash to close" gone "$splash"
    wait_for "the main window" titled '^Morrowmark$'
    main=$found
    focus "$main"
    wait_for "the main window to be painted" screen_changed
    sleep 0.3
    shot 2-birthday
    # Next, Next (F2), Next, then Calculate with its access key on the personality page.
    keys_then_shot 3-health alt+n
    keys_then_shot 4-stress-drugs F2
    keys_then_shot 5-personality alt+n
    keys_then_shot 6-deathday alt+c
    alive || fail "the program ended after Calculate"
    echo "Calculate shown $((SECONDS - run_start)) s after start; screenshots in $artifacts"

    # Qt falls back to another font without a word when a family is missing, so the families the
    # windows ask for by name are looked up in the root's own font configuration. QApplication::font
    # takes a class name, not a family, so its calls are left out.
    families=$( (grep -ohE '<family>[^<]+</family>' windows/*/*.ui | sed -E 's/<[^>]*>//g'
        grep -ohE '(^|[^:[:alnum:]_])font\("[^"]+"' windows/*/*.cpp | cut -d'"' -f2) | sort -u)
    [ -n "$families" ] || fail "found no font families in the windows' sources"
    while read -r family; do
        installed=$(XDG_CACHE_HOME="$work/cache" FONTCONFIG_SYSROOT="$root" fc-list "$family" family)
        [ -n "$installed" ] || fail "font family $family is not installed in the clean root"
        echo "font family $family: installed"
    done <<<"$families"
    exit 0
fi

tools/setup mmdebstrap xvfb xdotool imagemagick fontconfig
if [ "$(id -u)" -ne 0 ]; then
    echo "run as root: mmdebstrap makes the root in its root mode and the program runs in it" >&2
    exit 1
fi

debs=("$build"/morrowmark_*.deb)
if [ ! -f "${debs[0]}" ]; then
    bash .ci/steps/30-package.sh
    debs=("$build"/morrowmark_*.deb)
fi
deb="$PWD/${debs[0]}"

# The machine's own apt sources, so the root comes from the same registry as every other apt
# run here.
sources=""
for candidate in /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list; do
    if [ -f "$candidate" ] && grep -qE '^[[:space:]]*(deb|Types:)' "$candidate"; then
        sources=$candidate
        break
    fi
done
[ -n "$sources" ] || { echo "no Debian apt sources in /etc/apt" >&2; exit 1; }

root="$PWD/$build/clean-root"
# --one-file-system: should mmdebstrap have been stopped with /proc or /dev still mounted in the
# root, those are left alone.
rm -rf --one-file-system "$root" "$artifacts"
mkdir -p "$artifacts"
trap 'rm -rf --one-file-system "$root"' EXIT

started=$SECONDS
MORROWMARK_CLEAN_ROOT_START=$(date +%s)
export MORROWMARK_CLEAN_ROOT_START
# The customize hooks run with the root's /proc, /sys and /dev mounted; the second is this script
# again, which installs the .deb and runs the program.
# dpkg need not sync every file of a root that is thrown away.
mmdebstrap --variant=apt --mode=root --dpkgopt=force-unsafe-io \
    --customize-hook="upload '$deb' /tmp/morrowmark.deb" \
    --customize-hook="bash '$self' --run-in-root \"\$1\"" \
    bookworm "$root" "$sources" 2>&1 | tee "$artifacts/mmdebstrap.log"
echo "clean root: made, the package installed and the program run in $((SECONDS - started)) s"
