#!/usr/bin/env bash
# scripts/run on a machine without a display: it says so at once, before it sets up or builds
# anything, and tells what to do instead.
set -u
top=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$top/scripts/run" 2>"$err")
status=$?
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
[ "$status" -eq 1 ] || fail "status $status, not 1"
[ -z "$out" ] || fail "it set up or built something first: $out"
grep -q 'no display' "$err" || fail "the message does not say there is no display: $(cat "$err")"
grep -q 'quorvel-find' "$err" || fail "the message does not offer quorvel-find"
! grep -q 'xvfb-run' "$err" || fail "the message offers a window nobody can see (xvfb-run)"
[ "$failures" -eq 0 ] && echo "scripts/run without a display checked"
exit $((failures > 0))
