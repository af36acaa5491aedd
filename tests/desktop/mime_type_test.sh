#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The file of answers' mime type as the desktop's own database builds it from the XML: the XML is
# valid, its glob names the sample file's type, and the type has the program's icon.
#   mime_type_test.sh UPDATE_MIME_DATABASE MIME_XML SAMPLE_FILE
set -euo pipefail
update=$1 xml=$2 sample=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$xml" "$work/mime/packages/"
# It refuses an XML file that breaks the shared-mime-info schema, and says so.
# Pointed at the scratch folder, it has nothing to say about where the desktop looks.
XDG_DATA_DIRS=$work XDG_DATA_HOME=$work "$update" "$work/mime" 2>"$work/errors"
if [ -s "$work/errors" ]; then
    cat "$work/errors"
    exit 1
fi
type=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$xml")
glob="*.$(basename "$sample" | sed 's/.*\.//')"
grep -qxF "50:$type:$glob" "$work/mime/globs2" || { echo "FAIL: no glob $glob for $type"; exit 1; }
grep -qxF "$type:com.example.morrowmark" "$work/mime/icons" ||
    { echo "FAIL: $type has no icon"; exit 1; }
grep -qxF "$type application/json" "$work/mime/subclasses" ||
    { echo "FAIL: $type is not JSON"; exit 1; }
echo "$type: $glob, with its icon"
