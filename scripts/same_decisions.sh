#!/bin/bash
# Checks that a change leaves every decision of the computer players as it was: the self-play
# tools of a base commit and of the working tree play the same seeds under several rule sets,
# and every record file and win log they write must be byte for byte the same.
#   scripts/same_decisions.sh [BASE] [HANCHAN]
# BASE defaults to main; HANCHAN (default 100) is the four-player hanchan per rule set, the
# two-player side plays HANCHAN / 5 games of five hanchan. The base is built in a temporary
# folder (removed at the end); the working tree is built in build-selfplay/.
set -eu
cd "$(dirname "$0")/.."
base=${1:-main}
hanchan=${2:-100}
games=$(( (hanchan + 4) / 5 ))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD/..} CCACHE_NOHASHDIR=true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build() {  # source folder, build folder
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_GUI=OFF "${launcher[@]}" >/dev/null
    nice cmake --build "$2" --target quorint-selfplay saplomu-selfplay >/dev/null
}

git archive --format=tar "$base" | tar -x -C "$work" --one-top-level=src
build "$work/src" "$work/build"
build . build-selfplay

# Rule digits: the dialog's ten for Quorint, renchan/points/kan dora/special yaku for Saplomu.
quorint_rules=("" 0000000000 1111131121 0101020110)
saplomu_rules=(1210 0001 2101 1011)
failed=0
for side in base new; do
    [ "$side" = base ] && bin=$work/build/tools || bin=build-selfplay/tools
    for seed in 1 7; do
        for r in "${quorint_rules[@]}"; do
            "$bin/quorint_selfplay/quorint-selfplay" --hanchan "$hanchan" --seed "$seed" \
                ${r:+--rules "$r"} --dir "$work/$side/q-$seed-${r:-default}" >/dev/null
        done
        for r in "${saplomu_rules[@]}"; do
            "$bin/saplomu_selfplay/saplomu-selfplay" --games "$games" --seed "$seed" --rules "$r" \
                --dir "$work/$side/s-$seed-$r" >/dev/null
        done
    done
done
# The records carry the date only: a run across midnight would differ there and nowhere else.
if diff -r "$work/base" "$work/new" >"$work/diff.txt"; then
    echo "same decisions: $(find "$work/new" -type f | wc -l) files identical"
else
    echo "decisions differ from $base:" >&2
    head -20 "$work/diff.txt" >&2
    failed=1
fi
exit $failed
