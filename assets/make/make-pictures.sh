#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates every picture under assets/ from the Twemoji SVG set and the POV-Ray scene.
#
# Needs: npm (only if TWEMOJI_DIR is not set), rsvg-convert (librsvg2-bin), ImageMagick 6 or 7,
# povray with its include files (povray-includes); on Debian the script installs what is missing
# through tools/setup. Building the program needs none of these: the pictures this script makes
# are committed. Each page picture comes in two sizes, NAME.jpg and NAME@2x.jpg, of which Qt
# picks the second on screens scaled by 1.5 or more; so do the headstone and About's 32-pixel icon.
#
#   assets/make/make-pictures.sh            # fetches @twemoji/svg with npm into a temp dir
#   TWEMOJI_DIR=/path/to/svgs assets/make/make-pictures.sh
set -euo pipefail

if [[ -r /etc/debian_version ]]; then
    tools=(librsvg2-bin imagemagick povray povray-includes)
    [[ -n ${TWEMOJI_DIR:-} ]] || command -v npm >/dev/null || tools+=(npm)
    "$(dirname "${BASH_SOURCE[0]}")/../../tools/setup" "${tools[@]}"
fi

TWEMOJI_VERSION=15.0.0
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
assets=$(cd "$here/.." && pwd)
pictures=$assets/pictures
icons=$assets/icons

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if command -v magick >/dev/null 2>&1; then im=(magick); ident=(magick identify); else im=(convert); ident=(identify); fi
for tool in rsvg-convert povray "${im[0]}"; do
    command -v "$tool" >/dev/null || { echo "make-pictures: $tool is missing" >&2; exit 1; }
done

if [[ -z ${TWEMOJI_DIR:-} ]]; then
    (cd "$work" && npm pack --silent "@twemoji/svg@$TWEMOJI_VERSION" >/dev/null && tar xzf twemoji-svg-*.tgz)
    TWEMOJI_DIR=$work/package
fi

# emoji CODEPOINT SIZE OUT: one Twemoji graphic as a SIZE x SIZE transparent PNG.
emoji() {
    local svg=$TWEMOJI_DIR/$1.svg
    [[ -f $svg ]] || { echo "make-pictures: no Twemoji graphic $1" >&2; exit 1; }
    rsvg-convert -w "$2" -h "$2" -o "$3" "$svg"
}

# The page pictures are drawn at SCALE times their size and shrunk at the end, which gives
# smooth edges to the shadows and glows.
S=4
W=$((108 * S)) H=$((288 * S))

# backdrop OUT TOP BOTTOM: a soft vertical gradient with a faint vignette at the edges.
backdrop() {
    "${im[@]}" -size "${W}x${H}" "gradient:$2-$3" \
        \( -size "${W}x${H}" radial-gradient:'rgba(0,0,0,0)'-'rgba(0,0,0,0.10)' \) \
        -compose over -composite "$1"
}

# place CANVAS CODEPOINT SIZE CX CY [TILT]: draws an emoji centred on (CX, CY) in page pixels
# (1x), with a soft glow behind it and a shadow below it.
place() {
    local canvas=$1 code=$2 size=$(( $3 * S )) cx=$(( $4 * S )) cy=$(( $5 * S )) tilt=${6:-0}
    local glow=$(( size * 3 / 2 ))
    emoji "$code" "$size" "$work/e.png"
    "${im[@]}" "$work/e.png" -background none -rotate "$tilt" "$work/e.png"
    local ew eh
    read -r ew eh < <("${ident[@]}" -format '%w %h\n' "$work/e.png")
    "${im[@]}" "$canvas" \
        \( -size "${glow}x${glow}" radial-gradient:'rgba(255,255,255,0.55)'-'rgba(255,255,255,0)' \) \
            -geometry "+$(( cx - glow / 2 ))+$(( cy - glow / 2 ))" -compose screen -composite \
        \( "$work/e.png" -background 'rgba(40,20,10,1)' -shadow "45x$(( 3 * S ))+0+$(( 3 * S ))" \) \
            -geometry "+$(( cx - ew / 2 - 6 * S ))+$(( cy - eh / 2 - 6 * S + 1 * S ))" -compose over -composite \
        "$work/e.png" -geometry "+$(( cx - ew / 2 ))+$(( cy - eh / 2 ))" -compose over -composite \
        "$canvas"
}

# finish CANVAS NAME: shrink to 108 x 288 as NAME.jpg and to twice that as NAME@2x.jpg, the
# version Qt picks on screens scaled by 1.5 or more; each with a thin light inner edge.
finish() {
    local scale w h out
    for scale in 1 2; do
        w=$((108 * scale)) h=$((288 * scale))
        out=$2.jpg
        [[ $scale == 1 ]] || out=$2@${scale}x.jpg
        "${im[@]}" "$1" -filter Lanczos -resize "${w}x${h}!" \
            -fill none -stroke 'rgba(255,255,255,0.45)' -strokewidth "$scale" \
            -draw "rectangle $(( scale / 2 )).5,$(( scale / 2 )).5 $(( w - 1 - scale / 2 )).5,$(( h - 1 - scale / 2 )).5" \
            -strip -sampling-factor 4:4:4 -quality 92 "$out"
    done
}

mkdir -p "$pictures" "$icons"

# Page 0, birthday: a baby, a birthday cake, balloons.
c=$work/page0.png
backdrop "$c" '#fde3ec' '#fbc8a8'
place "$c" 1f388 34 84 38 12
place "$c" 1f476 74 52 84
place "$c" 1f382 78 54 200
finish "$c" "$pictures/page0"

# Page 1, health: vegetables, a vitamin bottle, a runner.
c=$work/page1.png
backdrop "$c" '#e4f6df' '#a9dca0'
place "$c" 1f955 50 34 52 -20
place "$c" 1f966 56 68 52
place "$c" 1fad9 60 48 142
place "$c" 1f48a 26 48 150 -30
place "$c" 1f48a 30 86 168 35
place "$c" 1f3c3 70 54 236
finish "$c" "$pictures/page1"

# Page 2, stress and drugs: a grimacing face, a syringe, a mug of beer.
c=$work/page2.png
backdrop "$c" '#efe6fb' '#f6cf8a'
place "$c" 1f62c 66 54 52
place "$c" 1f489 62 54 144 -30
place "$c" 1f37a 66 56 234
finish "$c" "$pictures/page2"

# Page 3, personality: a shouting child, a laughing mouth.
c=$work/page3.png
backdrop "$c" '#dff0fd' '#fff1b8'
place "$c" 1f4a2 26 24 44 -10
place "$c" 1f5ef 32 82 46 8
place "$c" 1f9d2 62 36 104
place "$c" 1f4e2 46 84 112 -15
place "$c" 1f606 74 54 220
finish "$c" "$pictures/page3"

# Page 4, deathday: a skull, a coffin, a headstone.
c=$work/page4.png
backdrop "$c" '#c9cfd6' '#6f7d89'
place "$c" 1f480 64 54 52
place "$c" 26b0 66 54 144
place "$c" 1faa6 66 54 234
finish "$c" "$pictures/page4"

# ---------------------------------------------------------------- headstone photograph
# Rendered at twice its size: shrunk, with a touch of film grain, for ordinary screens, and as it
# is, with the same grain, as the @2x version for scaled ones (its own anti-aliasing keeps the
# edges smooth; rendering at four times the size would take the better part of an hour).
cp "$here/headstone.pov" "$work/"
(cd "$work" && povray +Iheadstone.pov +W280 +H504 +A0.2 +R3 -D +Oheadstone.png \
    +L/usr/share/povray-3.7/include +L/usr/share/povray/include >"$work/povray.log" 2>&1) \
    || { cat "$work/povray.log" >&2; exit 1; }
"${im[@]}" "$work/headstone.png" -filter Lanczos -resize 140x252\! \
    -attenuate 0.12 +noise Gaussian -unsharp 0x0.6+0.4+0 \
    -strip -sampling-factor 4:4:4 -quality 92 "$pictures/headstone.jpg"
"${im[@]}" "$work/headstone.png" -attenuate 0.12 +noise Gaussian \
    -strip -sampling-factor 4:4:4 -quality 92 "$pictures/headstone@2x.jpg"

# ---------------------------------------------------------------- splash logo
# A skull over an hourglass on black, lit from behind by a dim red glow; 226 x 430, twice the
# size of the box it is stretched into.
L=$work/logo.png
emoji 1f480 150 "$work/skull-flat.png"
# Light the skull from above: darken it towards the jaw, keeping its outline.
"${im[@]}" "$work/skull-flat.png" \
    \( -size 150x150 gradient:'#ffffff'-'#5a4a4e' \) -compose multiply -composite \
    \( "$work/skull-flat.png" -alpha extract \) -compose copy_opacity -composite "$work/skull.png"
emoji 23f3 74 "$work/hourglass.png"
"${im[@]}" -size 226x430 xc:black \
    \( -size 226x430 -seed 7 plasma:fractal -colorspace Gray -blur 0x12 -auto-level \
       -fill '#5a0a0a' -colorize 0 \( +clone -fill '#3a0000' -colorize 100 \) -compose multiply -composite \
       -evaluate multiply 0.9 \) -compose screen -composite \
    \( -size 300x300 radial-gradient:'rgba(220,30,18,1)'-'rgba(0,0,0,0)' \) -geometry -37+4 -compose screen -composite \
    \( -size 140x140 radial-gradient:'rgba(255,170,60,0.35)'-'rgba(0,0,0,0)' \) -geometry +43+281 -compose screen -composite \
    \( -size 226x430 radial-gradient:'rgba(0,0,0,0)'-'rgba(0,0,0,0.9)' \) -compose over -composite \
    \( "$work/skull.png" -background black -shadow 80x8+0+8 \) -geometry +21+69 -compose over -composite \
    "$work/skull.png" -geometry +38+80 -compose over -composite \
    \( "$work/hourglass.png" -background black -shadow 80x5+0+5 \) -geometry +66+296 -compose over -composite \
    "$work/hourglass.png" -geometry +76+302 -compose over -composite \
    "$L"
"${im[@]}" "$L" -strip -sampling-factor 4:4:4 -quality 92 "$pictures/logo.jpg"

# ---------------------------------------------------------------- program icon
# An hourglass on a rounded night-blue tile. The SVG carries the Twemoji paths inline, so it
# stands alone.
hourglass=$(sed -e 's/^<svg[^>]*>//' -e 's#</svg>[[:space:]]*$##' "$TWEMOJI_DIR/23f3.svg")
cat >"$icons/morrowmark.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Morrowmark</title>
  <!-- The hourglass is Twemoji's U+23F3, (c) Twitter/X and other contributors, CC-BY 4.0. -->
  <defs>
    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3a2d5c"/>
      <stop offset="1" stop-color="#110c1f"/>
    </linearGradient>
    <radialGradient id="glow" cx="0.5" cy="0.55" r="0.5">
      <stop offset="0" stop-color="#ff9a3c" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ff9a3c" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.18"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="52" fill="url(#tile)"/>
  <rect x="8" y="8" width="240" height="240" rx="52" fill="url(#glow)"/>
  <path d="M60 8h136a52 52 0 0 1 52 52v40H8V60A52 52 0 0 1 60 8z" fill="url(#shine)"/>
  <rect x="9" y="9" width="238" height="238" rx="51" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>
  <svg x="38" y="34" width="180" height="188" viewBox="0 0 36 36">$hourglass</svg>
</svg>
SVG
for n in 16 32 48 64 128 256; do
    rsvg-convert -w "$n" -h "$n" -o "$icons/morrowmark-$n.png" "$icons/morrowmark.svg"
done
# About shows the 32-pixel icon; on scaled screens Qt picks this one for it.
cp "$icons/morrowmark-64.png" "$icons/morrowmark-32@2x.png"
"${im[@]}" "$icons/morrowmark-16.png" "$icons/morrowmark-32.png" "$icons/morrowmark-48.png" \
    "$icons/morrowmark-256.png" "$icons/morrowmark.ico"
