#!/bin/sh
# A self-play tool at its start: it removes the temporary files a killed run left beside
# the files it replaces, and nothing else; a number option that is not a number is
# refused with status 2. Usage: check_start.sh TOOL LOG ARGS...
set -u
tool="$1"
log="$2"
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/selfplay_start.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

for bad in abc 12x -1 "" 99999999999999999999999; do
    "$tool" "$@" --seed "$bad" --dir "$work" >/dev/null 2>"$work/err"
    rc=$?
    [ "$rc" -eq 2 ] || { echo "--seed '$bad': exit status $rc, expected 2"; exit 1; }
    grep -q -- "--seed" "$work/err" || { echo "--seed '$bad': not named"; cat "$work/err"; exit 1; }
done

printf 'old\r\n' >"$work/$log"
printf 'torn' >"$work/$log.tmpAbC123"
printf 'whole\r\n' >"$work/$log.tmpXyZ789"
printf 'x' >"$work/other.csv.tmpAbC123"
"$tool" "$@" --dir "$work" >/dev/null 2>"$work/err" || { echo "the run failed"; cat "$work/err"; exit 1; }
for stale in "$log.tmpAbC123" "$log.tmpXyZ789"; do
    [ ! -e "$work/$stale" ] || { echo "stale $stale was left"; exit 1; }
done
[ -e "$work/other.csv.tmpAbC123" ] || { echo "another program's temporary file was removed"; exit 1; }
exit 0
