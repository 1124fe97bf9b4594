#!/bin/sh
# Installs the Debian packages the suite needs, when any is missing.
set -e
PKGS="cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev \
qt6-charts-dev libqt6opengl6-dev \
qt6-translations-l10n fonts-ipafont-gothic xvfb xauth \
help2man desktop-file-utils appstream dpkg-dev"
missing=""
for p in $PKGS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        -o DPkg::Lock::Timeout=600 $missing
fi
