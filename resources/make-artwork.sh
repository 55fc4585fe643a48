#!/usr/bin/env bash
# Draws the program icons and game logos into icons/ and logos/ with ImageMagick, the desktop icons
# (hicolor PNGs of every usual size and a scalable SVG) into icons/hicolor/, and the suite's logo.
# The PNGs are committed, so the build never needs ImageMagick; run this again only to change them.
# Everything here is our own drawing: glossy balls and the game's name in DejaVu Sans.
#   make-artwork.sh                  everything
#   make-artwork.sh powerball suite  only the named programs' pictures and/or the suite's logo, so
#                                    adding a program leaves the others' files as they are
set -euo pipefail
cd "$(dirname "$0")"
command -v convert >/dev/null || { echo "ImageMagick's convert is needed to redraw the artwork" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p icons logos

font=DejaVu-Sans-Bold

# ball <size> <light colour> <dark colour> <label or ""> <label colour> <out.png>
# A sphere lit from the upper left; a numbered ball gets the white disc that lottery balls carry.
ball() {
    local s=$1 light=$2 dark=$3 label=$4 ink=$5 out=$6
    # Drawn at four times the size and scaled down, which smooths the round edges.
    local b=$((s * 4))
    local c=$((b / 2)) r=$((b / 2 - 2))
    convert -size "${b}x${b}" \
        -define gradient:center=$((b * 36 / 100)),$((b * 30 / 100)) \
        -define gradient:radii=$((b * 78 / 100)),$((b * 78 / 100)) \
        radial-gradient:"$light"-"$dark" \
        \( -size "${b}x${b}" xc:black -fill white -draw "circle $c,$c $c,$((c - r))" \) \
        -alpha off -compose CopyOpacity -composite "$work/sphere.png"
    if [[ -n "$label" ]]; then
        local d=$((r * 58 / 100))
        local points=$((b * 30 / 100))
        ((${#label} > 1)) && points=$((b * 22 / 100))
        convert "$work/sphere.png" \
            -fill "#fdfdfd" -stroke "#00000022" -strokewidth $((b / 64 + 1)) \
            -draw "circle $c,$c $c,$((c - d))" -stroke none \
            -font "$font" -pointsize "$points" -fill "$ink" -gravity center \
            -annotate +0+$((b / 48)) "$label" "$work/sphere.png"
    fi
    # A soft highlight near the top left gives the gloss.
    convert "$work/sphere.png" \
        \( -size "${b}x${b}" xc:none -fill "#ffffff55" \
        -draw "ellipse $((b * 36 / 100)),$((b * 26 / 100)) $((b * 18 / 100)),$((b * 10 / 100)) 0,360" \
        -blur 0x$((b / 40 + 1)) \) -compose Over -composite \
        -resize "${s}x${s}" -depth 8 -strip "$out"
}

# svgball <light colour> <dark colour> <label>: the icon's ball as a scalable drawing on stdout.
svgball() {
    local light=$1 dark=$2 label=$3 points=77
    ((${#label} > 1)) && points=56
    cat <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="sphere" gradientUnits="userSpaceOnUse" cx="92" cy="77" r="200">
      <stop offset="0" stop-color="$light"/>
      <stop offset="1" stop-color="$dark"/>
    </radialGradient>
    <radialGradient id="gloss" gradientUnits="userSpaceOnUse" cx="92" cy="66" r="48">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="128" cy="128" r="126" fill="url(#sphere)"/>
  <circle cx="128" cy="128" r="73" fill="#fdfdfd" stroke="#000000" stroke-opacity="0.13" stroke-width="5"/>
  <text x="128" y="128" dy="0.35em" font-family="DejaVu Sans, sans-serif" font-weight="bold"
        font-size="$points" fill="$dark" text-anchor="middle">$label</text>
  <ellipse cx="92" cy="66" rx="48" ry="28" fill="url(#gloss)"/>
</svg>
SVG
}

themeSizes=(16 32 48 64 128 256)

# exe  light  dark  icon-label  logo-name  logo-balls (a list of colour pairs, "bonus" for the extra ball)
# and the ink of the logo's name, dark enough to reach 4.5:1 on the light plate the windows put the
# logo on (Cash 5's orange does not, so its name is written in a deeper shade of it).
games=(
    "bonusball #ff8a80 #b71c1c PB Powerball 5+1 #b71c1c"
    "fourdigit #82b1ff #0d47a1 4 Play%4 4 #0d47a1"
    "threedigit #d1a3e0 #6a1b9a 3 Play%3 3 #6a1b9a"
    "sixball #a5d6a7 #1b5e20 6 Lotto%Classic 6 #1b5e20"
    "fiveball #ffcc80 #e65100 5 Cash%5 5 #bf360c"
    "powerball #f48fb1 #880e4f 69 Powerball 5+1 #880e4f"
    "megamillions #ffe082 #c77c00 MM Mega%Millions 5+1 #8a5300"
)

wanted=("$@")
# wants <name>: whether this run draws the pictures of <name> (a program or "suite").
wants() {
    ((${#wanted[@]} == 0)) && return 0
    local w
    for w in "${wanted[@]}"; do [[ "$w" == "$1" ]] && return 0; done
    return 1
}

for row in "${games[@]}"; do
    read -r exe light dark iconLabel name balls ink <<<"$row"
    wants "$exe" || continue
    name=${name//%/ }

    # Icon: one 64-pixel ball carrying the game's number count (Powerball: its initials).
    ball 64 "$light" "$dark" "$iconLabel" "$dark" "icons/$exe.png"

    # The same ball for the desktop's icon theme, drawn afresh at each size rather than scaled.
    for px in "${themeSizes[@]}"; do
        mkdir -p "icons/hicolor/${px}x${px}"
        ball "$px" "$light" "$dark" "$iconLabel" "$dark" "icons/hicolor/${px}x${px}/$exe.png"
    done
    mkdir -p icons/hicolor/scalable
    svgball "$light" "$dark" "$iconLabel" >"icons/hicolor/scalable/$exe.svg"

    # Logo: one small ball per number drawn above the game's name, 150 x 90; a name wider than
    # 134 pixels is scaled down to it, so that it clears the rounded plate the window draws.
    count=${balls%%+*}
    bonus=0
    [[ "$balls" == *+* ]] && bonus=${balls##*+}
    total=$((count + bonus))
    size=30
    ((total > 4)) && size=22
    ((total > 5)) && size=20
    gap=3
    args=()
    for ((i = 0; i < total; i++)); do
        if ((i < count && bonus > 0)); then
            # Beside a bonus ball the main balls are white, as they are in the drawing machine.
            ball "$size" "#ffffff" "#9aa7b0" "" "" "$work/b$i.png"
        else
            ball "$size" "$light" "$dark" "" "" "$work/b$i.png"
        fi
        args+=("$work/b$i.png")
        ((i < total - 1)) && args+=(-size "${gap}x${size}" xc:none)
    done
    convert -background none "${args[@]}" +append "$work/row.png"
    convert -size 150x90 xc:none \
        \( "$work/row.png" \( +clone -background "#00000050" -shadow 60x2+1+2 \) \
        +swap -background none -layers merge +repage \) \
        -gravity north -geometry +0+$((size > 22 ? 13 : 18)) -compose Over -composite \
        \( -background none -font "$font" -pointsize 19 -fill "$ink" label:"$name" -trim +repage -resize "134x>" \) \
        -gravity south -geometry +0+16 -compose Over -composite \
        -depth 8 -strip "logos/$exe.png"
done

# The suite's logo for the about window: one ball of each game's colours on a light plate, with
# room under the balls for the suite's name, which the window writes over it. The balls shrink so
# that one of every game fits the plate.
wants suite || { echo "icons and logos written"; exit 0; }
args=()
i=0
suiteBall=$(((186 - 2 * (${#games[@]} - 1)) / ${#games[@]}))
((suiteBall > 34)) && suiteBall=34
for row in "${games[@]}"; do
    read -r exe light dark _ <<<"$row"
    ball "$suiteBall" "$light" "$dark" "" "" "$work/s$i.png"
    args+=("$work/s$i.png")
    ((i < ${#games[@]} - 1)) && args+=(-size "2x$suiteBall" xc:none)
    i=$((i + 1))
done
convert -background none "${args[@]}" +append "$work/suite-row.png"
convert -size 190x110 xc:none \
    -fill "#eef2f6" -stroke "#c5ced8" -draw "roundrectangle 1,1 188,108 12,12" -stroke none \
    \( "$work/suite-row.png" \( +clone -background "#00000050" -shadow 60x2+1+2 \) \
    +swap -background none -layers merge +repage \) \
    -gravity north -geometry +0+12 -compose Over -composite \
    -depth 8 -strip logos/suite.png

echo "icons and logos written"
