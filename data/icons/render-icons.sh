#!/usr/bin/env bash
# Renders brickyard.svg into the PNG sizes that are installed beside it
# (hicolor/NxN/apps/). Run after changing the drawing; the PNGs are kept in
# the repository so that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" brickyard.svg -o "hicolor/${size}x${size}/apps/brickyard.png"
done
