#!/bin/sh
# Configures and builds into build/ (or the folder given as $1 with extra cmake flags after it).
set -e
cd "$(dirname "$0")/.."
dir="${1:-build}"
[ $# -gt 0 ] && shift
cmake -S . -B "$dir" -G Ninja "$@"
cmake --build "$dir"
