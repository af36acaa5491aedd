#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a distribution builds it: a fresh minimal Debian 12 root made by mmdebstrap
# from this machine's own apt sources, the source package of the checked-out commit, and sbuild
# in unshare mode building the source and binary packages in a copy of that root, where only the
# Build-Depends are installed and the build itself, tests included, runs with no network. Then
# the binary package's relations, fields and files are checked, `man morrowmark` must show the
# page, and lintian must find no error or warning in either package. autopkgtest
# (35-autopkgtest.sh) and the second build (36-reproducible.sh) take the root and the packages
# from here. Everything is left in build/debian; the package's control data, contents, manual
# page and lintian report in build/debian/ci-artifacts.
#
#   .ci/steps/30-debian-package.sh       (as root)
set -euo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/common.sh
source .ci/lib/debian.sh

debian_tools man-db
phase_start=$SECONDS

debian_build_root --fresh
phase "build root"
debian_source_package
debian_sbuild "$debian_build_output" --source
phase "source and binary packages built in the clean root"

deb=$debian_deb
dsc=$debian_built_dsc
artifacts="$debian_dir/ci-artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"
dpkg-deb --info "$deb" | tee "$artifacts/package-info.txt"
dpkg-deb --contents "$deb" | tee "$artifacts/package-contents.txt"

# Every check below runs, and the step fails at the end if any found a fault.
# Package names of a relation field, one a line, versions and alternatives dropped.
names() { dpkg-deb --field "$deb" "$1" | sed 's/ *([^)]*)//g; s/ *|[^,]*//g; s/, */\n/g'; }
depends=$(names Depends)
# dpkg-shlibdeps must have found the Qt libraries and libxcb, which the task bar requests need;
# libcups, opened at the first print, and the fonts the windows ask for by family name must come
# along, and nothing the program does not use.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libcups2 libstdc++6 fonts-liberation; do
    grep -qxF "$needed" <<<"$depends" || flaw "Depends lacks $needed: $(tr '\n' ' ' <<<"$depends")"
done
if grep -qxF fonts-dejavu-core <<<"$depends"; then
    flaw "Depends has fonts-dejavu-core, which no window asks for"
fi
[ "$(names Suggests)" = cups ] || flaw "Suggests is '$(names Suggests)', not cups"
recommends=$(names Recommends | tr '\n' ' ')
[ "$recommends" = "qt6-translations-l10n qt6-wayland " ] ||
    flaw "Recommends is '$recommends', not qt6-translations-l10n and qt6-wayland"
[ "$(dpkg-deb --field "$deb" Section)" = misc ] || flaw "Section is $(dpkg-deb --field "$deb" Section)"
[ -n "$(dpkg-deb --field "$deb" Homepage)" ] || flaw "no Homepage"

app_id=com.example.morrowmark
for path in \
    ./usr/bin/morrowmark \
    ./usr/share/doc/morrowmark/copyright \
    ./usr/share/doc/morrowmark/changelog.gz \
    ./usr/share/doc/morrowmark/changelog.Debian.gz \
    ./usr/share/doc/morrowmark/README.md.gz \
    ./usr/share/doc/morrowmark/LICENSES.md \
    ./usr/share/man/man1/morrowmark.1.gz \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"; do
    awk '{ print $6 }' "$artifacts/package-contents.txt" | grep -qxF "$path" ||
        flaw "the package lacks $path"
done

# `man morrowmark` as a user would type it, against the package's own files.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
if ! MANPATH="$unpacked/usr/share/man" MANWIDTH=80 man morrowmark >"$artifacts/manual-page.txt" 2>&1 ||
    ! grep -q "predict the day you will die" "$artifacts/manual-page.txt"; then
    flaw "man morrowmark does not show the manual page: $(head -n3 "$artifacts/manual-page.txt")"
fi

# Every tag is listed with its explanation, informational and pedantic ones too; errors and
# warnings fail the step.
if ! lintian --fail-on error,warning --pedantic --display-info --info --tag-display-limit 0 "$dsc" "$deb" \
    >"$artifacts/lintian.txt" 2>&1; then
    flaw "lintian found errors or warnings (below)"
fi
cat "$artifacts/lintian.txt"
phase "package checked"

end_if_flawed
echo "package: $deb and $dsc built in a clean root and checked; lintian found no error or warning"
