#!/bin/sh
# Installs the build into a temporary prefix and checks what a user's system gets: every
# program and tool runs, every desktop entry and metadata file is valid, every icon size
# and manual page is there. A program started the way its menu entry starts it must make
# its own data folder and keep running.
set -u
build="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

png_size() {  # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

for tool in dravelo-score quorint-selfplay saplomu-selfplay; do
    [ -x "$prefix/bin/$tool" ] || { fail "$tool is not installed"; continue; }
    "$prefix/bin/$tool" --help | grep -qi "usage: $tool" || fail "$tool --help"
    page="$prefix/share/man/man6/$tool.6.gz"
    gzip -dc "$page" 2>/dev/null | grep -q '^\.SH' || fail "manual page $page"
done

for name in Dravelo Quorint Saplomu; do
    exe=$(echo "$name" | tr 'A-Z' 'a-z')
    id="io.github.mahjongsuite.$name"
    # A program not built in this configuration is not installed either.
    [ -x "$build/$exe/window/$exe" ] || [ -x "$build/$exe/$exe" ] || continue
    [ -x "$prefix/bin/$exe" ] || { fail "$exe is not installed"; continue; }
    "$prefix/bin/$exe" --help | grep -qi "usage: $exe" || fail "$exe --help"
    entry="$prefix/share/applications/$id.desktop"
    desktop-file-validate "$entry" || fail "desktop entry $entry"
    grep -qx "Exec=$exe --desktop" "$entry" || fail "$entry does not start $exe --desktop"
    grep -q '^Name\[ja\]=' "$entry" && grep -q '^Comment\[ja\]=' "$entry" || fail "$entry: Japanese name"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
        fail "metadata of $exe"
    for size in 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [ "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $icon"
    done
    grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon of $exe"

    # Started as the menu starts it, from an empty home: it makes its folder and runs.
    home="$root/home-$exe"
    mkdir -p "$home"
    (cd "$home" && HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen \
        timeout 4 "$prefix/bin/$exe" --desktop >/dev/null 2>&1)
    status=$?
    [ "$status" -eq 124 ] || fail "$exe --desktop ended with status $status instead of running"
    [ -d "$home/.local/share/$exe" ] || fail "$exe --desktop made no data folder"
done

[ "$failures" -eq 0 ] && echo "installed tree checked"
exit "$failures"
