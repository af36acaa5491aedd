#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The .deb built a second time must have the same bytes as 30-debian-package.sh's. The second
# build runs in the same kind of clean root, by the same sbuild, with every difference that a
# user's machine may bring:
#  - build path: sbuild's own is /build/morrowmark-RANDOM/morrowmark-VERSION; here a longer one;
#  - time: the clock is 373 days and 7 hours ahead: libfaketime is preloaded into every process of
#    the root (through /etc/ld.so.preload, not LD_PRELOAD, which would reach sbuild's own processes
#    outside the root, whose shared memory the processes inside cannot open);
#  - time zone: GMT-14, 14 hours east of UTC, where the first build ran in UTC;
#  - locale: fr_CH.UTF-8 with French messages, where the first had C.UTF-8 (perl's warnings in
#    the log that the locale is missing come from sbuild's helpers outside the root);
#  - umask: 0002 where the first had 0022; dpkg-buildpackage resets it to 0022 for the build
#    itself (--sanitize-env), so this reaches only what sbuild does around it, the unpacking;
#  - file order: the root and the build tree sit on tmpfs, which lists a directory's files in
#    another order than ext4 does for the first build (disorderfs, which shuffles it, needs FUSE
#    mounts that the unshare root cannot make);
#  - the tests are not built or run (the nocheck profile), which must not change the package.
# When the two differ, diffoscope's report of the differences is shown and the step fails; it is
# kept in build/debian/diffoscope.txt.
#
#   .ci/steps/36-reproducible.sh         (as root)
set -euo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/common.sh
source .ci/lib/debian.sh

debian_tools
first=$debian_deb
[ -f "$first" ] || bash .ci/steps/30-debian-package.sh
debian_build_root
debian_dsc=$debian_built_dsc

config=$(mktemp)
trap 'rm -f "$config"' EXIT
cat >"$config" <<'PERL'
$build_environment = {
    'TZ' => 'GMT-14',
    'LANG' => 'fr_CH.UTF-8',
    'LC_ALL' => 'fr_CH.UTF-8',
    'LANGUAGE' => 'fr_CH:fr',
    # libfaketime would move the times stat() gives as well, so the times of the source files
    # that install copies would land in the future and be clamped to the changelog's date.
    'NO_FAKE_STAT' => '1',
};
$unshare_tmpdir_template = '/dev/shm/sbuild.XXXXXXXXXX';
1;
PERL

second_output="$debian_dir/second-build"
phase_start=$SECONDS
(
    umask 0002
    SBUILD_CONFIG="$config" DEB_BUILD_OPTIONS=nocheck debian_sbuild "$second_output" \
        --profiles=nocheck --add-depends=faketime,locales-all \
        --build-path=/build/a-second-build-somewhere-else/morrowmark \
        --starting-build-commands="echo +32252400 >/etc/faketimerc" \
        --starting-build-commands="echo /usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 >/etc/ld.so.preload" \
        --starting-build-commands="date"
)
phase "second build"
second="$second_output/$(basename "$first")"

report="$debian_dir/diffoscope.txt"
rm -f "$report"
if cmp -s "$first" "$second"; then
    echo "reproducible: both builds gave $(basename "$first"), sha256 $(sha256sum <"$first" | cut -d' ' -f1)"
    exit 0
fi
echo "FAIL: the two builds of $(basename "$first") differ; diffoscope's report:" >&2
diffoscope --text "$report" --exclude-directory-metadata=no "$first" "$second" || true
cat "$report"
exit 1
