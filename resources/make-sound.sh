#!/usr/bin/env bash
# Synthesises ballpop.wav, the short pop played as each picked ball is shown, with SoX.
# The .wav is committed, so the build never needs SoX; run this again only to change the sound.
set -euo pipefail
cd "$(dirname "$0")"
command -v sox >/dev/null || { echo "SoX is needed to make the sound (apt-get install sox)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050
# -R on every step keeps the noise and the dither the same on every run, so the file only changes
# when this script does.

# The body: a sine that falls quickly in pitch, like a ball dropping into the tray.
sox -R -n -r $rate -c 1 -b 16 "$work/tone.wav" synth 0.24 sine 760-180 fade q 0.002 0.24 0.2 vol 0.9
# The click at its start: a few milliseconds of filtered noise.
sox -R -n -r $rate -c 1 -b 16 "$work/click.wav" synth 0.02 pinknoise fade q 0.001 0.02 0.018 \
    lowpass 3500 vol 0.5 pad 0 0.22
# Mixed, with an even decay so the pop ends softly rather than being cut off.
sox -R -m "$work/tone.wav" "$work/click.wav" -b 16 ballpop.wav fade h 0 0.24 0.17 norm -3

soxi ballpop.wav | grep -E 'Duration|Sample Rate|Channels'
