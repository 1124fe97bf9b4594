#!/bin/sh
# Makes the README's pictures from the programs' real windows, offscreen and at scale 1:
# Dravelo's result view, the Quorint and Saplomu tables in the middle of a hand, each
# played to that state on a fixed seed, and the games' learning aids on scripted hands. Builds nothing: it runs the driver of an
# existing build (build/, or the folder in $BUILD_DIR). With WORKDIR the programs run
# there and leave the files they wrote (settings, log headers) for a look.
#   scripts/screenshots.sh [OUTDIR [WORKDIR]]     (OUTDIR default docs/images)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/images}"
build="${BUILD_DIR:-$root/build}"
driver="$build/tools/screenshots/suite-screenshots"
if [ ! -x "$driver" ]; then
    echo "$driver is missing: build first (scripts/build.sh)" >&2
    exit 1
fi
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$driver" "$out" ${2:+"$2"}
# The games' learning aids on scripted hands.
aids="$build/tools/screenshots/suite-aids-screenshots"
if [ -x "$aids" ]; then
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 exec "$aids" "$out"
fi
