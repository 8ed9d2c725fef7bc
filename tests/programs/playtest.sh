#!/usr/bin/env bash
# The playtest tool as scripts use it: its answers, its exit status, and what a kill leaves behind.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS PATTERN COMMAND...
expect() {
    local status=0
    printf '%s\n' "${@:3}" | "$tool" --data-dir "$work/data" --size 270x480 >"$work/answers" 2>"$work/log" || status=$?
    if [ $status != "$1" ] || [ "$(wc -l <"$work/answers")" != $(($# - 2)) ] || ! grep -q "$2" "$work/answers"; then
        echo "${*:3}: expected status $1 and $2, got status $status" | cat - "$work/answers" "$work/log" >&2
        exit 1
    fi
}

books='"ResourceType":0,"Amount":9'
expect 0 '"level":"Intro"' ready "shot $work/intro.png"
[ "$(identify -format %wx%h "$work/intro.png")" = 270x480 ]
expect 0 '"drawMs":{"median"' 'level Test' 'frames 2'

# A kill loses what was not saved; going to the background saves.
expect 0 "$books" ready 'goto PorchShelf' 'wait 4' state kill
expect 0 '"Resources":{"items":\[\]}' ready state 'goto PorchShelf' 'wait 4' background kill
expect 0 "$books" ready foreground state

expect 1 '"ok":false' nonsense ready
"$tool" --fps 0 2>/dev/null && exit 1 || [ $? = 2 ]
