# SPDX-License-Identifier: MIT
# Sourced by the steps that build and try the Debian package (30-debian-package.sh,
# 35-autopkgtest.sh, 36-reproducible.sh), after common.sh. Everything lives under build/debian: the build root's
# tarball, the source package made from the checked-out commit, and each build's output.
# The caller has cd'ed to the top of the repository.

debian_dir="$PWD/build/debian"
# A minimal Debian 12 root for building (essential packages, apt and build-essential), from
# this machine's own apt sources. sbuild and autopkgtest unpack a fresh copy for every run.
debian_tarball="$debian_dir/bookworm-buildd.tar"
debian_source_dir="$debian_dir/source"
# What the clean-root build of 30-debian-package.sh leaves: the source and binary packages.
debian_build_output="$debian_dir/packages"
debian_version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
debian_upstream_version="${debian_version%-*}"
debian_deb="$debian_build_output/morrowmark_${debian_version}_amd64.deb"
debian_built_dsc="$debian_build_output/morrowmark_$debian_version.dsc"

debian_tools() {
    tools/setup sbuild mmdebstrap uidmap debhelper devscripts lintian autopkgtest \
        diffoscope-minimal "$@"
    if [ "$(id -u)" -ne 0 ]; then
        echo "run as root: the build root is made by mmdebstrap in its root mode" >&2
        exit 1
    fi
    # sbuild and autopkgtest run the root in a user namespace of their own, for which the
    # caller needs a range of subordinate ids. The range given is past every one in use.
    local file
    for file in /etc/subuid /etc/subgid; do
        if ! grep -q '^root:' "$file" 2>/dev/null; then
            local start
            start=$(awk -F: 'BEGIN { end = 100000 } $2 + $3 > end { end = $2 + $3 } END { print end }' \
                "$file" 2>/dev/null || echo 100000)
            echo "root:$start:65536" >>"$file"
            echo "added root:$start:65536 to $file"
        fi
    done
}

# Makes the build root's tarball, unless this run has made it already.
debian_build_root() {
    if [ -f "$debian_tarball" ] && [ "${1:-}" != --fresh ]; then
        return
    fi
    mkdir -p "$debian_dir"
    rm -f "$debian_tarball"
    local started=$SECONDS
    tools/apt-sources | mmdebstrap --variant=buildd --mode=root --dpkgopt=force-unsafe-io \
        bookworm "$debian_tarball" -
    echo "-- build root made in $((SECONDS - started)) s"
}

# The source package of the checked-out commit: the upstream tarball is the tree without debian/,
# as git keeps it (file times are the commit's), and debian/ goes into the Debian tarball.
# Sets debian_dsc.
debian_source_package() {
    local version
    version=$(project_version)
    if [ "$version" != "$debian_upstream_version" ]; then
        echo "debian/changelog has $debian_version, CMakeLists.txt version $version" >&2
        exit 1
    fi
    if ! git diff --quiet HEAD -- . ':(exclude)build'; then
        echo "note: the source package is made from the commit $(git rev-parse --short HEAD);" \
            "changes not committed are not in it"
    fi
    rm -rf "$debian_source_dir"
    mkdir -p "$debian_source_dir"
    local name="morrowmark-$debian_upstream_version"
    local orig="$debian_source_dir/morrowmark_$debian_upstream_version.orig.tar.xz"
    git archive --format=tar --prefix="$name/" HEAD -- . ':(exclude)debian' | xz -6 -T1 >"$orig"
    mkdir "$debian_source_dir/$name"
    tar -xf "$orig" -C "$debian_source_dir/$name" --strip-components=1
    git archive --format=tar HEAD debian | tar -x -C "$debian_source_dir/$name"
    (cd "$debian_source_dir" && dpkg-source --build "$name")
    debian_dsc="$debian_source_dir/morrowmark_$debian_version.dsc"
}

# sbuild in unshare mode on a fresh copy of the build root: only the Build-Depends are
# installed, and dpkg-buildpackage runs in a network namespace of its own, with no network.
# debian_sbuild OUTPUT_DIR [SBUILD OPTION...]
debian_sbuild() {
    local out=$1
    shift
    rm -rf "$out"
    mkdir -p "$out"
    sbuild --chroot-mode=unshare --chroot="$debian_tarball" --dist=bookworm \
        --build-dir="$out" --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
        --no-apt-upgrade --no-apt-distupgrade "$@" "$debian_dsc"
}
