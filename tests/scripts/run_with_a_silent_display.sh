#!/usr/bin/env bash
# scripts/run with a display that is named but does not answer: it says so, before it builds
# anything, and with what to do instead, where Qt would abort the window (status 134). Skipped
# (status 77) when scripts/setup would have to install something first, which needs root.
set -u
top=$1
for p in $("$top/scripts/setup" --list run); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
        { echo "SKIP: $p is not installed"; exit 77; }
done
# A display number no X server of this machine has.
n=4711
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
err=$(mktemp)
trap 'rm -f "$err"' EXIT
out=$(env -u WAYLAND_DISPLAY DISPLAY=":$n" "$top/scripts/run" 2>"$err")
status=$?
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
[ "$status" -eq 1 ] || fail "status $status, not 1"
[ -z "$out" ] || fail "it built something first: $out"
grep -q "the display :$n does not answer" "$err" || fail "the message does not say the display does not answer: $(cat "$err")"
grep -q 'quorvel-find' "$err" || fail "the message does not offer quorvel-find"
[ "$failures" -eq 0 ] && echo "scripts/run with a display that does not answer checked"
exit $((failures > 0))
