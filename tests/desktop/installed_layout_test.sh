#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that what the desktop entry and metainfo
# name is there: the program Exec runs, the icon in every hicolor size at that size, and the
# entry the metainfo launches. A desktop shows a broken or missing launcher when these drift
# apart, and no validator of a single file notices. Also that the manual page is in place; the
# documents a distribution adds (copyright, changelogs) come with the Debian package, not the install.
#   installed_layout_test.sh CMAKE BUILD_DIR CONFIG APP_ID [APPSTREAMCLI]
set -euo pipefail

cmake_exe=$1 build_dir=$2 config=$3 app_id=$4 appstreamcli=${5:-}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix="$stage/usr"
"$cmake_exe" --install "$build_dir" --config "$config" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || { echo "FAIL: no desktop entry at ${desktop#"$stage"}"; exit 1; }
[ -f "$metainfo" ] || fail "no metainfo at ${metainfo#"$stage"}"

key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_cmd=$(key Exec)
exec_cmd=${exec_cmd%% *}
icon=$(key Icon)
wm_class=$(key StartupWMClass)

# A bare name is looked up on PATH, which holds the prefix's bin once installed.
[[ "$exec_cmd" != */* ]] || fail "Exec=$exec_cmd is a path; the package's prefix may differ"
[ -x "$prefix/bin/$exec_cmd" ] || fail "Exec=$exec_cmd but no such program in bin"
# Qt names the X11 window instance after the program file, which is what StartupWMClass is
# compared with.
[ "$wm_class" = "$exec_cmd" ] || fail "StartupWMClass=$wm_class but the program is $exec_cmd"

png_size() {  # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}
for size in 16 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [ ! -f "$png" ]; then
        fail "Icon=$icon but no ${size}x${size} PNG"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "${size}x${size} icon is $(png_size "$png")"
    fi
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon but no scalable SVG"

if [ -f "$metainfo" ]; then
    tag() { sed -n "s:.*<$1[^>]*>\([^<]*\)</$1>.*:\1:p" "$metainfo" | head -n1; }
    [ "$(tag id)" = "$app_id" ] || fail "metainfo id is $(tag id)"
    [ "$(tag launchable)" = "$app_id.desktop" ] || fail "metainfo launches $(tag launchable)"
    [ "$(tag binary)" = "$exec_cmd" ] || fail "metainfo provides binary $(tag binary), Exec is $exec_cmd"
    [ "$(tag icon)" = "$icon" ] || fail "metainfo icon is $(tag icon), desktop entry's is $icon"
fi

# The file of answers: its type installed, with the program's icon, and opened by the entry.
mime="$prefix/share/mime/packages/$app_id.xml"
if [ ! -f "$mime" ]; then
    fail "no mime type at ${mime#"$prefix/"}"
else
    grep -q "<icon name=\"$icon\"/>" "$mime" || fail "the mime type's icon is not $icon"
    mime_type=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$mime")
    [[ ";$(key MimeType)" == *";$mime_type;"* ]] || fail "MimeType=$(key MimeType) lacks $mime_type"
    [[ "$(key Exec)" == *" %f" ]] || fail "Exec=$(key Exec) is given no file"
fi

manual="$prefix/share/man/man1/$exec_cmd.1"
grep -q '^\.TH MORROWMARK 1 ' "$manual" 2>/dev/null || fail "no manual page at ${manual#"$prefix/"}"

if [ -n "$appstreamcli" ]; then
    # Pedantic hints leave its exit status at 0, so its output is read too.
    if ! report=$("$appstreamcli" validate-tree --no-net --strict --pedantic "$prefix" 2>&1) ||
        grep -qE '^ *[EWIP]: ' <<<"$report"; then
        fail "appstreamcli validate-tree: $report"
    fi
fi

if ((failures)); then
    exit 1
fi
echo "installed layout matches the desktop entry and metainfo"
