#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The releases as the changelog lists them and as the metainfo lists them must be the same
# versions on the same days, newest first, and the newest must be the version being built: a
# software centre shows the one, the package manager the other.
#   releases_test.sh CHANGELOG METAINFO PROJECT_VERSION
set -euo pipefail

changelog=$1 metainfo=$2 project_version=$3

# "version date" lines, newest first. A Debian changelog entry opens with "name (version) ..."
# and closes with " -- who  weekday, day month year time zone".
from_changelog=$(awk '
    /^[a-z0-9][a-z0-9.+-]* \(/ { match($0, /\([^)]*\)/); version = substr($0, RSTART + 1, RLENGTH - 2) }
    /^ -- / { sub(/.*>  /, ""); print version "\t" $0 }' "$changelog" |
    while IFS=$'\t' read -r version when; do
        echo "$version $(date -u -d "$when" +%F)"
    done)
from_metainfo=$(grep -o '<release [^>]*>' "$metainfo" |
    sed -E 's/.*version="([^"]*)".*date="([^"]*)".*/\1 \2/')

failures=0
if [ -z "$from_changelog" ]; then
    echo "FAIL: no entries read from $changelog"
    failures=1
fi
if [ "$from_changelog" != "$from_metainfo" ]; then
    echo "FAIL: the changelog and the metainfo list other releases"
    diff <(echo "$from_changelog") <(echo "$from_metainfo") | sed 's/^/  /' || true
    failures=1
fi
newest=${from_changelog%% *}
if [ "$newest" != "$project_version" ]; then
    echo "FAIL: the newest release is $newest, the project's version $project_version"
    failures=1
fi
if ((failures)); then
    exit 1
fi
echo "changelog and metainfo list the same releases, newest $newest"
