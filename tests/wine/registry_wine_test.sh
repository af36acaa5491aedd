#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs registry_wine_test under Wine against values in a real registry: the program stores what
# the Windows calls can store, then, with the Wine server stopped, this script adds to the
# prefix's registry file the texts that the calls always give a terminating zero, and the
# program reads it all back.
# Usage: registry_wine_test.sh PROGRAM.exe   (WINEPREFIX must name an existing prefix)
set -euo pipefail

program=$1
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
export WINEDEBUG=-all
wine=${WINE:-wine}
wineserver=${WINESERVER:-wineserver}

"$wine" "$program" store

# The server keeps the registry in memory and writes it out when it stops; an edit made while it
# runs would be overwritten.
"$wineserver" -w

# A text stored in UTF-16 as Wine keeps it, as hex(1) bytes with no 00,00 at the end.
utf16_hex() {
    local text=$1 out="" i
    for ((i = 0; i < ${#text}; i++)); do
        printf -v out '%s%02x,00,' "$out" "'${text:i:1}"
    done
    printf '%s' "${out%,}"
}
repeat() { printf "%${2}s" "" | tr ' ' "$1"; }

{
    echo
    echo '[Software\\Morrowmark Wine Test\\Unterminated] 1700000000'
    echo "\"Short\"=hex(1):$(utf16_hex 'C:\Tools\MSINFO32.EXE')"
    echo "\"Full\"=hex(1):$(utf16_hex "$(repeat x 1024)")"
    echo "\"TooLong\"=hex(1):$(utf16_hex "$(repeat x 1025)")"
} >>"$WINEPREFIX/system.reg"

status=0
"$wine" "$program" || status=$?
"$wineserver" -w
exit "$status"
