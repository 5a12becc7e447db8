#!/bin/sh
# Starts the program under a private Xvfb display and saves a screenshot of the screen.
# Usage: sh tools/screenshot.sh out.png   (needs xvfb, x11-apps and imagemagick)
set -eu
out=${1:-screenshot.png}
cd "$(dirname "$0")/.."
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display ./build/kjcy-practice >/dev/null 2>&1 &
app=$!
sleep 2
DISPLAY=$display xwd -root -silent | convert xwd:- "$out"
kill $app 2>/dev/null || true
