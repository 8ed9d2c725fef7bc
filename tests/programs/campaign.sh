#!/usr/bin/env bash
# The bot plays a new game from an empty data folder into a level, with no error logged on the way.
set -euo pipefail
tool=$1
level=$2
seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
echo "autoplay $seconds $level" | "$tool" --data-dir "$work/data" >"$work/answer" 2>"$work/log" || status=$?
if [ $status != 0 ] || ! grep -q '"reached":true' "$work/answer"; then
    echo "autoplay $seconds $level: status $status" | cat - "$work/answer" >&2
    grep -E ' (error|warning): ' "$work/log" >&2 || tail -20 "$work/log" >&2
    exit 1
fi
cat "$work/answer"
