#!/usr/bin/env bash
# The real program in a real X session (Xvfb with a window manager), driven by keyboard alone:
# Tab to the letter field, type, copy the grouped list back out through the clipboard; in the
# letter field, keys with Alt, Super and Ctrl that must type nothing, undo after lower-case typing
# and after a paste of the selection by the middle button (the one mouse action); switch to
# the word search page and run a pattern search; load a word list from the X clipboard, search
# it, save it back; close the window and expect exit status 0.
# Usage: smoke_test.sh QUORVEL QUORVEL_FIND   (run under xvfb-run)
set -euo pipefail
quorvel=$1
find_tool=$2
work=$(mktemp -d)
trap 'kill "$app" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
# A runtime directory of the program's own where the session gives none, as Qt wants one (mode
# 0700); otherwise it warns at start and shares one in the temporary folder with every other run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi

fail() {
    echo "FAIL: $*"
    echo "--- the program said:"
    cat "$work/log"
    exit 1
}
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
step() { echo "smoke: $*"; }
# Runs a command until it succeeds, for at most the given number of seconds.
retry() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
program_ended() { ! kill -0 "$app" 2>/dev/null; }
# The text the focused control selects with the given keys, copied out through the clipboard.
copy_focused() {
    printf 'stale' | timeout 5 xclip -i -selection clipboard >/dev/null 2>&1
    xdotool key "$@" ctrl+c
    retry 10 clipboard_changed || true
    clipboard
}
# The text a text box holds: its lines joined by LF. An edit field refuses Ctrl+A, so it selects
# from Home to End.
copy_focused_box() { copy_focused ctrl+a; }
copy_focused_field() { copy_focused Home shift+End; }
clipboard_changed() { [ "$(clipboard)" != stale ]; }

openbox >/dev/null 2>&1 &
wm=$!
# A window mapped while the window manager is still starting is lost to it: the program starts
# once the manager has set up the desktop.
wm_up() { xdotool get_num_desktops >/dev/null 2>&1; }
retry 30 wm_up || fail "the window manager did not start"
"$quorvel" >"$work/log" 2>&1 &
app=$!
step "starting the program"
retry 60 visible_window '^Quorvel$' >/dev/null || fail "the window did not open"
window=$(visible_window '^Quorvel$')
# The window manager may still be starting: activate until it takes.
retry 30 timeout 3 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
sleep 0.5

step "typing into the letter field"
# The page tabs have the focus; Memo2 and Memo1 come before the letter field.
xdotool key Tab Tab Tab
xdotool type --delay 40 'tea'
sleep 0.3
xdotool key shift+Tab             # back to Memo1
got=$(copy_focused_box)
want=$("$find_tool" anagram TEA | sed '$d')
[ "$got" = "$want" ] || fail "Memo1 after typing TEA:"$'\n'"$got"$'\n--- wanted\n'"$want"

step "keys that type nothing, and undo, in the letter field"
xdotool key Tab End            # Tab selects the field's text; End keeps it
xdotool type --delay 40 'ing'
xdotool key alt+1 super+2 alt+minus ctrl+BackSpace
xdotool key ctrl+z
got=$(copy_focused_field)
[ "$got" = TEA ] || fail "the letter field after 'ing', Alt+1, Super+2, Alt+-, Ctrl+Backspace and undo: $got"
printf 'ing' | timeout 5 xclip -i -selection primary >/dev/null 2>&1
xdotool mousemove --window "$window" 150 12 click 2   # the middle button in the letter field
got=$(copy_focused_field)
[ "$got" = TEAING ] || fail "the letter field after pasting the selection: $got"
xdotool key End ctrl+z
got=$(copy_focused_field)
[ "$got" = TEA ] || fail "the letter field after undoing the paste: $got"
xdotool key shift+Tab          # back to Memo1

step "a pattern search"
# The word search page: pattern "??ment" by keyboard, then the button.
xdotool key ctrl+Tab
sleep 0.3
xdotool key Tab                # from Memo3, the first stop of the page, to the pattern field
xdotool type --delay 40 '??ment'
xdotool key Tab space          # Search by ?
sleep 0.3
xdotool key shift+Tab shift+Tab
got=$(copy_focused_box)
want=$("$find_tool" pattern '??MENT' | sed '$d')
[ "$got" = "$want" ] || fail "Memo3 after the pattern search:"$'\n'"$got"$'\n--- wanted\n'"$want"

# The clipboard exchange: a small word list through the real X clipboard, the load button by
# keyboard, a search over the new dictionary, then the save button read back with xclip.
close_box() {
    retry 30 box_is_active || fail "the message box did not open and take the focus"
    xdotool key Return
    retry 30 window_is_active || fail "the message box did not give the focus back"
}
# The box is captioned with the program's title, as the window is, but it is another window.
box_is_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    [ "$active" != "$window" ] && [ "$(xdotool getwindowname "$active")" = Quorvel ]
}
window_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
step "loading a word list from the clipboard"
printf 'loop\npolo\npool\ncat\n' | timeout 5 xclip -i -selection clipboard >/dev/null 2>&1
xdotool key Tab Tab Tab Tab Tab Tab Tab   # from Memo3 to "Load dic from clip"
xdotool key space
close_box
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab   # back to the pattern field
xdotool type --delay 40 '????'
xdotool key Tab space
sleep 0.3
xdotool key shift+Tab shift+Tab
got=$(copy_focused_box)
[ "$got" = "$(printf 'LOOP\nPOLO\nPOOL')" ] || fail "search over the loaded words gave:"$'\n'"$got"
step "saving the dictionary to the clipboard"
xdotool key Tab Tab Tab Tab Tab Tab       # from Memo3 to "Save dic to clip"
xdotool key space
close_box
got=$(clipboard | od -c)
[ "$got" = "$(printf 'CAT\r\nLOOP\r\nPOLO\r\nPOOL\r\n' | od -c)" ] || fail "saved dictionary:"$'\n'"$got"

step "closing the window"
xdotool key alt+F4
retry 30 program_ended || fail "the program did not end when its window was closed"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "smoke test passed"
