#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A software centre and a desktop's menu show the desktop entry's and the metainfo's texts in the
# user's language where they have it, and in English where they do not: a language with only
# some of its fields, or some of the description's paragraphs, shows a listing half in English.
# So each language the program ships (a translations/morrowmark_<lang>.ts other than the English
# plurals) and each language either file already speaks must have every text in both.
#   translated_test.sh DESKTOP_ENTRY METAINFO TRANSLATIONS_DIR
set -euo pipefail

desktop=$1 metainfo=$2 translations=$3

shipped=$(find "$translations" -maxdepth 1 -name 'morrowmark_*.ts' 2>/dev/null |
    sed -E 's:.*/morrowmark_(.*)\.ts$:\1:' | grep -vx en || true)
in_desktop=$(grep -oE '^[A-Za-z]+\[[^]]+\]=' "$desktop" | sed -E 's/.*\[(.*)\]=/\1/' || true)
in_metainfo=$(grep -oE 'xml:lang="[^"]+"' "$metainfo" | cut -d'"' -f2 || true)
languages=$(printf '%s\n' "$shipped" "$in_desktop" "$in_metainfo" | grep . | sort -u || true)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ -n "$languages" ] || fail "no language besides English in $desktop, $metainfo or $translations"

# The component's own description, not a release's: its English paragraphs are those without
# xml:lang, and each language needs as many of its own.
description=$(sed -n '/<component/,/<releases>/p' "$metainfo" | sed -n '/<description>/,/<\/description>/p')
english_paragraphs=$(grep -c '<p>' <<<"$description" || true)
# A software centre shows a screenshot's caption in English where its language has none.
english_captions=$(grep -c '<caption>' "$metainfo" || true)

for lang in $languages; do
    before=$failures
    for field in Name GenericName Comment Keywords; do
        grep -qE "^$field\[$lang\]=.+" "$desktop" || fail "$lang: the desktop entry has no ${field}[$lang]"
    done
    for element in name summary; do
        grep -qE "<$element xml:lang=\"$lang\">[^<]+</$element>" "$metainfo" ||
            fail "$lang: the metainfo has no <$element xml:lang=\"$lang\">"
    done
    paragraphs=$(grep -c "<p xml:lang=\"$lang\">" <<<"$description" || true)
    [ "$paragraphs" -eq "$english_paragraphs" ] ||
        fail "$lang: the metainfo's description has $paragraphs of its $english_paragraphs paragraphs"
    captions=$(grep -cE "<caption xml:lang=\"$lang\">[^<]+</caption>" "$metainfo" || true)
    [ "$captions" -eq "$english_captions" ] ||
        fail "$lang: the metainfo has $captions of its $english_captions screenshot captions"
    # Some renderers take a paragraph's direction from its first letter: a right-to-left one must
    # open with a letter of its own script, not the program's Latin name.
    if [ "$lang" = he ]; then
        latin_first=$(perl -CSD -0777 -ne 'print scalar(() = /<(p|summary|caption) xml:lang="he">\s*\p{Latin}/g)' "$metainfo")
        [ "$latin_first" -eq 0 ] || fail "$lang: $latin_first metainfo texts open with a Latin letter"
    fi
    ((failures > before)) || echo "$lang: every text of the desktop entry and the metainfo"
done
# Without this a software centre translates the listing but not the program it installs.
grep -q '<translation type="qt">morrowmark</translation>' "$metainfo" ||
    fail "the metainfo does not name the program's Qt translations"
exit $((failures > 0))
