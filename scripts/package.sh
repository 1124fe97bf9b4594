#!/bin/sh
# Builds the Debian package the way Debian builds: Debian's hardening flags, no tests or
# benchmarks, in its own folder (build-deb/, or the folder given), then runs lintian on it
# when lintian is installed. Prints the package's path last.
set -e
cd "$(dirname "$0")/.."
dir="${1:-build-deb}"
scripts/deps.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_DEBIAN_FLAGS=ON \
    -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF >/dev/null
cmake --build "$dir"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls -t "$dir"/mahjong-suite_*.deb | head -n 1)
if command -v lintian >/dev/null; then
    lintian --info --display-info --pedantic "$deb" || true
fi
echo "$deb"
