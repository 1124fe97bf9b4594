#!/bin/sh
# Installs what is missing, builds, and starts the suite.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build
if [ -x build/dravelo/dravelo ]; then
    mkdir -p run && cd run && exec ../build/dravelo/dravelo
fi
exec build/tools/dravelo_score/dravelo-score --help
