#!/bin/sh
# Watch mode never waits for a person: when the suite folder cannot be made, a game started
# as the menu's "watch" action starts it says why on stderr and ends non-zero instead of
# opening a box nobody closes. Usage: check_watch_folder.sh QUORINT SAPLOMU
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

: > "$root/file"  # a file where the data directory should be
for exe in "$@"; do
    name=$(basename "$exe")
    (cd "$root" && HOME="$root" XDG_DATA_HOME="$root/file" QT_QPA_PLATFORM=offscreen \
        timeout 20 "$exe" --desktop --autoplay 1 --no-pause >/dev/null 2>"$root/err")
    status=$?
    [ "$status" -eq 124 ] && fail "$name waited instead of ending"
    [ "$status" -eq 0 ] && fail "$name reported success without a data folder"
    grep -q "^$name: cannot use the data folder $root/file" "$root/err" ||
        fail "$name did not say why on stderr: $(cat "$root/err")"
done
[ "$failures" -eq 0 ] && echo "watch mode without a data folder checked"
exit "$failures"
