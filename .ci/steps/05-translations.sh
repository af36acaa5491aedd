#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# No translation file is stale: lupdate, run over a copy of the sources, must leave every
# committed .ts file as it is. A source text changed or added without its file being brought up
# to date fails here, before a user sees it in English. Then every file's placeholders, access
# keys and plural forms are checked, and each glossary term is translated by its language's word.
set -euo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/common.sh

tools/setup qt6-l10n-tools python3
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -z app document platform windows translations tools/update-translations |
    xargs -0 cp --parents -t "$copy"
"$copy/tools/update-translations"
for ts in translations/*.ts; do
    diff -u "$ts" "$copy/$ts" ||
        flaw "$ts is stale: run tools/update-translations and commit what it changes"
done
end_if_flawed
phase "lupdate"

tools/check-translations --complete --glossary translations/GLOSSARY.md translations/*.ts ||
    fail "a translation breaks its source's placeholders, access keys or plural forms, or the glossary"
echo "translations: every .ts file is up to date and keeps its placeholders and access keys"
