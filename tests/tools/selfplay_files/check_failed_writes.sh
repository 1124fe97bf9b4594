#!/bin/sh
# A self-play tool whose files cannot be written must end promptly with status 1 and
# name each lost file on stderr. Usage: check_failed_writes.sh TOOL ARGS...
# A FIFO or a symlink is planted only where nothing replaces it at game start: the 成績 file.
set -u
tool="$1"
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/selfplay_files.XXXXXX") || exit 1
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

# A read-only folder: root writes anywhere, so the tool runs as nobody then.
as_user=""
[ "$(id -u)" = 0 ] && as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
mkdir -p "$work/ro/quorintdat"
chmod 555 "$work/ro/quorintdat" "$work/ro"
$as_user "$tool" "$@" --dir "$work/ro" >/dev/null 2>"$work/ro.err"
rc=$?
if [ "$rc" -ne 1 ]; then
    echo "read-only folder: exit status $rc, expected 1"; cat "$work/ro.err"; exit 1
fi
grep -q "cannot write .*アガリ.csv" "$work/ro.err" || { echo "log not named:"; cat "$work/ro.err"; exit 1; }

# A FIFO at the record file: no reader ever comes, so waiting for one would hang.
case "$tool" in *quorint*) ;; *) exit 0 ;; esac
mkdir -p "$work/fifo/quorintdat"
mkfifo "$work/fifo/quorintdat/成績あなた.csv"
timeout 120 "$tool" "$@" --dir "$work/fifo" >/dev/null 2>"$work/fifo.err"
rc=$?
if [ "$rc" -ne 1 ]; then
    echo "FIFOs: exit status $rc, expected 1 (124 is a hang)"; cat "$work/fifo.err"; exit 1
fi
grep -q "cannot write .*成績あなた.csv" "$work/fifo.err" || { echo "no file named:"; cat "$work/fifo.err"; exit 1; }

# A dangling symlink at the record file: refused, and its target is never made.
mkdir -p "$work/link/quorintdat"
ln -s "$work/link/made-through-the-link.csv" "$work/link/quorintdat/成績あなた.csv"
"$tool" "$@" --dir "$work/link" >/dev/null 2>"$work/link.err"
rc=$?
if [ "$rc" -ne 1 ]; then
    echo "dangling symlink: exit status $rc, expected 1"; cat "$work/link.err"; exit 1
fi
grep -q "cannot write .*成績あなた.csv" "$work/link.err" || { echo "no file named:"; cat "$work/link.err"; exit 1; }
[ ! -e "$work/link/made-through-the-link.csv" ] || { echo "the symlink's target was made"; exit 1; }
exit 0
