#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package's own tests (debian/tests) run by autopkgtest against the .deb and .dsc that
# 30-debian-package.sh built, in a fresh copy of the same minimal Debian 12 root, through
# autopkgtest's unshare backend: the testbed is a throw-away root in a user namespace, so the
# machine itself is neither changed nor looked at, unlike the null backend, which would install
# the package and the tests' dependencies here. The root has no package lists of its own, hence
# the apt-get update first. Screenshots and the program's output land in
# build/debian/autopkgtest/artifacts.
#
#   .ci/steps/35-autopkgtest.sh          (as root)
set -euo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/common.sh
source .ci/lib/debian.sh

debian_tools
deb=$debian_deb
dsc=$debian_built_dsc
[ -f "$deb" ] && [ -f "$dsc" ] || bash .ci/steps/30-debian-package.sh
debian_build_root

started=$SECONDS
rm -rf "$debian_dir/autopkgtest"
autopkgtest "$deb" "$dsc" --output-dir="$debian_dir/autopkgtest" \
    --setup-commands='apt-get -q update' -- unshare --tarball="$debian_tarball"
echo "autopkgtest passed in $((SECONDS - started)) s"
