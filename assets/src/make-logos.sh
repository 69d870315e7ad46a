#!/usr/bin/env bash
# Renders the logo sources to the WebP files the program embeds and to the PNG icons a desktop shows
# (hicolor theme sizes). Needs librsvg2-bin, webp and fonts-liberation2 (only to remake the artwork,
# not to build).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/.."
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
rsvg-convert -w 512 -h 512 "$here/mark.svg" -o "$tmp/full_logo.png"
rsvg-convert -w 960 -h 240 "$here/fulltext_logo_black.svg" -o "$tmp/fulltext_logo_black.png"
rsvg-convert -w 960 -h 240 "$here/fulltext_logo_white.svg" -o "$tmp/fulltext_logo_white.png"
for name in full_logo fulltext_logo_black fulltext_logo_white; do
  cwebp -quiet -lossless "$tmp/$name.png" -o "$out/$name.webp"
done
mkdir -p "$out/icons"
for size in 16 22 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$here/mark.svg" -o "$out/icons/$size.png"
done
