#!/bin/sh
# Installs the build into a temporary prefix and checks what a user's system gets: every
# program and tool runs from games/, with its manual page (Japanese intact); every desktop
# entry and metadata file is valid and complete; every icon size is there; the licence and
# changelog are where Debian looks. Started as the menu starts them, from an empty home,
# the three programs meet in one folder: the games' logs land where the calculator reads
# them, and a folder of the first release is moved in. Where lintian is installed, the
# package built from this tree has no lintian error.
set -u
build="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
games="$prefix/games"

png_size() {  # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

built() {  # a program not built in this configuration is not installed either
    find "$build" -path "$build/_CPack_Packages" -prune -o -type f -name "$1" -perm -u+x -print |
        grep -q .
}

# Every command: runs, and has a manual page in section 6 whose synopsis names it and
# whose Japanese survived (a non-UTF-8 help2man turns each byte into "?").
for exe in dravelo quorint saplomu dravelo-score quorint-selfplay saplomu-selfplay; do
    built "$exe" || continue
    [ -x "$games/$exe" ] || { fail "$exe is not installed in games/"; continue; }
    "$games/$exe" --help | grep -qi "usage: $exe" || fail "$exe --help"
    page="$prefix/share/man/man6/$exe.6.gz"
    text=$(gzip -dc "$page" 2>/dev/null) || { fail "no manual page $page"; continue; }
    echo "$text" | grep -q '^\.SH SYNOPSIS' && echo "$text" | grep -q "^\.B $exe\$" ||
        fail "manual page of $exe: no synopsis naming it"
    echo "$text" | grep -q '??' && fail "manual page of $exe: Japanese lost to question marks"
    case "$exe" in
        dravelo | quorint | saplomu)
            echo "$text" | grep -q '麻雀' || fail "manual page of $exe: no Japanese" ;;
    esac
done

doc="$prefix/share/doc/mahjong-suite"
head -n 1 "$doc/copyright" 2>/dev/null |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "no machine-readable copyright in $doc"
grep -qx 'License: MIT' "$doc/copyright" 2>/dev/null || fail "copyright names no MIT licence"
gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -q '^mahjong-suite (' ||
    fail "no changelog.gz in $doc"

home="$root/home"
suite="$home/.local/share/mahjong-suite"
mkdir -p "$home/.local/share/quorint"
echo "old" > "$home/.local/share/quorint/quorint.ini"  # as the first release left it
for name in Dravelo Quorint Saplomu; do
    exe=$(echo "$name" | tr 'A-Z' 'a-z')
    id="io.github.mahjongsuite.$name"
    built "$exe" || continue
    entry="$prefix/share/applications/$id.desktop"
    desktop-file-validate "$entry" || fail "desktop entry $entry"
    grep -qx "Exec=$exe --desktop" "$entry" || fail "$entry does not start $exe --desktop"
    grep -qx "TryExec=$exe" "$entry" || fail "$entry: no TryExec"
    grep -qx "StartupWMClass=$exe" "$entry" || fail "$entry: no StartupWMClass"
    grep -q '^Name\[ja\]=' "$entry" && grep -q '^Comment\[ja\]=' "$entry" || fail "$entry: Japanese name"
    meta="$prefix/share/metainfo/$id.metainfo.xml"
    appstreamcli validate --no-net "$meta" >/dev/null || fail "metadata of $exe"
    for tag in '<project_license>MIT</project_license>' '<url type="homepage">' \
        '<url type="bugtracker">' '<developer_name>' '<screenshot type="default">' \
        'The interface is in Japanese.'; do
        grep -qF "$tag" "$meta" || fail "metadata of $exe lacks $tag"
    done
    for size in 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [ "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $icon"
    done
    grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon of $exe"

    if [ "$exe" = dravelo ]; then
        # Started as the menu starts it: it makes the suite folder and keeps running.
        (cd "$home" && HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen \
            timeout 4 "$games/$exe" --desktop >/dev/null 2>&1)
        status=$?
        [ "$status" -eq 124 ] || fail "$exe --desktop ended with status $status instead of running"
        [ -d "$suite" ] || fail "$exe --desktop made no suite folder"
        [ "$(cat "$suite/quorint.ini" 2>/dev/null)" = old ] ||
            fail "the first release's quorint folder was not moved into the suite folder"
        [ -e "$home/.local/share/quorint" ] && fail "the emptied old folder was left"
        continue
    fi
    # A game's watch action: it plays, writes its wins where the calculator looks (the
    # suite folder, or its watch subfolder) and ends.
    grep -qx "Exec=$exe --desktop --autoplay 1" "$entry" || fail "$entry: no watch action"
    (cd "$home" && HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen \
        timeout 300 "$games/$exe" --desktop --autoplay 1 --no-pause >/dev/null 2>"$root/err")
    status=$?
    [ "$status" -eq 0 ] || fail "$exe --desktop --autoplay 1 ended with $status: $(cat "$root/err")"
    log="$suite/${name}アガリ.csv"
    [ -f "$suite/watch/${name}アガリ.csv" ] && log="$suite/watch/${name}アガリ.csv"
    [ "$(wc -l <"$log" 2>/dev/null || echo 0)" -ge 2 ] ||
        fail "$exe wrote no win where the calculator reads ($log)"
done

# The package, built from this tree by cpack, with lintian where it is installed.
if command -v lintian >/dev/null && [ -f "$build/CPackConfig.cmake" ]; then
    (cd "$root" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$root/deb" >/dev/null 2>&1) ||
        fail "cpack -G DEB"
    deb=$(ls "$root"/deb/*.deb 2>/dev/null | head -n 1)
    if [ -n "$deb" ]; then
        lintian "$deb" >"$root/lintian" 2>&1
        grep '^E:' "$root/lintian" >&2 && fail "lintian errors in $(basename "$deb")"
    fi
fi

[ "$failures" -eq 0 ] && echo "installed tree checked"
exit "$failures"
