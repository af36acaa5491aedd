#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the release build and checks it as a distribution would: its
# relations and control fields, that it carries the copyright file, the manual page, the metainfo
# and the icons, that `man morrowmark` shows the page, and that lintian finds no error or warning.
# Installing it and running it is 35-clean-root.sh. The package's control data, contents and the
# lintian report are left in build/release/ci-artifacts.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup dpkg-dev lintian man-db

build=build/release
artifacts="$build/ci-artifacts"

cmake --preset release
cmake --build "$build"

rm -f "$build"/morrowmark_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/morrowmark_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one morrowmark .deb in $build, found: ${debs[*]}" >&2
    exit 1
fi
deb="$PWD/${debs[0]}"

mkdir -p "$artifacts"
dpkg-deb --info "$deb" | tee "$artifacts/package-info.txt"
dpkg-deb --contents "$deb" | tee "$artifacts/package-contents.txt"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Package names of a relation field, one a line, versions and alternatives dropped.
names() { dpkg-deb --field "$deb" "$1" | sed 's/ *([^)]*)//g; s/ *|[^,]*//g; s/, */\n/g'; }
depends=$(names Depends)
# dpkg-shlibdeps must have found the Qt libraries; libcups, opened at the first print, and the
# fonts the windows ask for by family name must come along, and nothing the program does not use.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libcups2 libstdc++6 fonts-liberation; do
    grep -qxF "$needed" <<<"$depends" || fail "Depends lacks $needed: $(tr '\n' ' ' <<<"$depends")"
done
if grep -qxF fonts-dejavu-core <<<"$depends"; then
    fail "Depends has fonts-dejavu-core, which no window asks for"
fi
[ "$(names Suggests)" = cups ] || fail "Suggests is '$(names Suggests)', not cups"
[ "$(names Recommends)" = qt6-wayland ] || fail "Recommends is '$(names Recommends)', not qt6-wayland"
[ "$(dpkg-deb --field "$deb" Section)" = misc ] || fail "Section is $(dpkg-deb --field "$deb" Section)"
[ -n "$(dpkg-deb --field "$deb" Homepage)" ] || fail "no Homepage"

app_id=com.example.morrowmark
for path in \
    ./usr/bin/morrowmark \
    ./usr/share/doc/morrowmark/copyright \
    ./usr/share/doc/morrowmark/changelog.gz \
    ./usr/share/man/man1/morrowmark.1.gz \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    awk '{ print $6 }' "$artifacts/package-contents.txt" | grep -qxF "$path" ||
        fail "the package lacks $path"
done

# `man morrowmark` as a user would type it, against the package's own files.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
if ! MANPATH="$unpacked/usr/share/man" MANWIDTH=80 man morrowmark >"$artifacts/manual-page.txt" 2>&1 ||
    ! grep -q "predict the day you will die" "$artifacts/manual-page.txt"; then
    fail "man morrowmark does not show the manual page: $(head -n3 "$artifacts/manual-page.txt")"
fi

# Every tag is listed in the report; errors and warnings fail the step.
if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" \
    >"$artifacts/lintian.txt" 2>&1; then
    fail "lintian: $(cat "$artifacts/lintian.txt")"
fi
cat "$artifacts/lintian.txt"

if ((failures)); then
    exit 1
fi
echo "package: $deb checked; lintian found no error or warning"
