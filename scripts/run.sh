#!/bin/sh
# Installs what is missing, builds, and starts a program of the suite from run/:
# no argument the calculator Dravelo, "quorint" the four-player game, "saplomu" the
# two-player game. Further arguments go to the program.
set -e
cd "$(dirname "$0")/.."
program="${1:-dravelo}"
[ $# -gt 0 ] && shift
case "$program" in
    dravelo) exe=build/dravelo/dravelo ;;
    quorint) exe=build/quorint/window/quorint ;;
    saplomu) exe=build/saplomu/window/saplomu ;;
    *)
        echo "usage: $0 [dravelo|quorint|saplomu] [program options]" >&2
        exit 2
        ;;
esac
scripts/deps.sh
scripts/build.sh build
if [ -x "$exe" ]; then
    mkdir -p run && cd run && exec "../$exe" "$@"
fi
if [ "$program" = dravelo ]; then
    exec build/tools/dravelo_score/dravelo-score --help
fi
echo "$exe was not built" >&2
exit 1
