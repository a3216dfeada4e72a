#!/usr/bin/env bash
# quorvel-find from the outside. Each folder under cases/ is one run of it, its arguments and input
# beside the output, messages and status it must give; a few checks after them need more than one
# run, another tool or a changed process.
#
# Usage: quorvel_find_test.sh QUORVEL_FIND VERSION         run every case and check (VERSION: the
#                                                         version the build was made with)
#        quorvel_find_test.sh QUORVEL_FIND --record NAME   write what the new case NAME gives
#
# A case is a folder of files:
#   args             the arguments, one a line (no file: none; an empty line: an empty argument)
#   stdin            standard input (no file: empty)
#   locale           the locale it runs under, as LC_ALL (no file: C)
#   env              more of its environment, NAME=VALUE a line (WNSEARCHDIR=../../../core/wordnet
#                    reads the small WordNet database of the core's tests)
#   stdout-to        where standard output goes instead of a file: full (/dev/full), closed, or
#                    closed-pipe (a pipe whose reader never reads and goes away)
#   expected-stdout, expected-stderr, expected-status   what it must give, compared byte for byte
# and any file that its arguments name: each case runs in its own folder, so "--dict words" reads
# the file beside them. --record runs a case that has no expected files yet and writes them; a case
# that has them is only ever compared, so a failing case is never recorded anew to make it pass.
set -u
tool=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
cases=$here/cases
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Runs the case in folder $1, leaving its stdout, stderr and status in folder $2.
run_case() {
    local case=$1 out=$2 locale=C to=file input=/dev/null
    local -a args=() env=()
    [ -f "$case/args" ] && mapfile -t args < "$case/args"
    [ -f "$case/env" ] && mapfile -t env < "$case/env"
    [ -f "$case/locale" ] && locale=$(< "$case/locale")
    [ -f "$case/stdout-to" ] && to=$(< "$case/stdout-to")
    [ -f "$case/stdin" ] && input=$case/stdin
    : > "$out/stdout"
    (
        cd "$case" || exit 125
        export LC_ALL=$locale
        [ ${#env[@]} -eq 0 ] || export "${env[@]}"
        case $to in
            file) "$tool" "${args[@]}" < "$input" > "$out/stdout" 2> "$out/stderr" ;;
            full) "$tool" "${args[@]}" < "$input" > /dev/full 2> "$out/stderr" ;;
            closed) "$tool" "${args[@]}" < "$input" 2> "$out/stderr" >&- ;;
            closed-pipe)
                "$tool" "${args[@]}" < "$input" 2> "$out/stderr" | true
                exit "${PIPESTATUS[0]}"
                ;;
            *) echo "stdout-to: unknown place '$to'" > "$out/stderr"; exit 125 ;;
        esac
    )
    echo $? > "$out/status"
}

# Compares one of the case's results with what it expects; a difference is shown as a diff, with
# bytes outside printable ASCII spelled out by cat -v so that the log stays text.
compare() {  # case name, what, expected file, got file
    cmp -s "$3" "$4" && return 0
    printf 'FAIL %s: its %s differs\n' "$1" "$2"
    diff -a -u --label "expected $2" --label "got $2" "$3" "$4" | cat -v
    return 1
}

check_case() {  # case folder
    local case=$1 name=${1##*/} what ok=0
    mkdir -p "$tmp/$name"
    run_case "$case" "$tmp/$name"
    for what in stdout stderr status; do
        if [ ! -f "$case/expected-$what" ]; then
            echo "FAIL $name: no expected-$what (record a new case with --record $name)"
            ok=1
        else
            compare "$name" "$what" "$case/expected-$what" "$tmp/$name/$what" || ok=1
        fi
    done
    return $ok
}

record() {  # case name
    local case=$cases/$1 what
    [ -f "$case/args" ] || { echo "no case $1: make $case/args first"; exit 2; }
    if compgen -G "$case/expected-*" > /dev/null; then
        echo "case $1 has expected results already; they are compared, never recorded anew"
        exit 1
    fi
    run_case "$case" "$tmp"
    for what in stdout stderr status; do
        cp "$tmp/$what" "$case/expected-$what"
        printf -- '--- %s\n' "$what"
        cat -v "$tmp/$what"
    done
    echo "recorded case $1: check the above before you commit it"
    exit 0
}

if [ "${2-}" = --record ]; then
    record "${3:?--record needs the name of a case}"
fi
version=${2:?the version the build was made with is missing}

passed=0
failed=0
tally() {  # status of one case or check
    if [ "$1" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

for case in "$cases"/*/; do
    check_case "${case%/}"
    tally $?
done

# --- Checks beside the cases -------------------------------------------------------------------

check() {  # name, expected, actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3" | cat -v
        return 1
    fi
}
export LC_ALL=C

# The built-in list is the one the window starts with: its size, first and last words.
check "built-in words" "61507 AARDVARK ZYGOTES" \
    "$("$tool" words | awk 'NR==1{f=$0} {l=$0} END{print NR, f, l}')"
tally $?

# The pattern search agrees with grep on the word list it is built from.
words_file=$here/../../resources/engwords.txt
check "pattern ???????MENT as grep sees it" \
    "$(tr -d '\r' < "$words_file" | grep -x -i '.......ment' | tr a-z A-Z; echo "Total=55")" \
    "$("$tool" pattern '???????MENT')"
tally $?

# The levels are the ones make-engwords wrote: every built-in word, in order, with its level.
check "words --show-level as engwords-levels.txt holds them" \
    "$(tr a-z A-Z < "$here/../../resources/engwords-levels.txt")" "$("$tool" words --show-level)"
tally $?
check "words --level 20, the words of levels 10 and 20" "10930" \
    "$("$tool" words --level 20 | wc -l)"
tally $?

# --level N works as a dictionary of just the words of level N or below would: each command given
# the same arguments over both.
"$tool" words --level 35 > "$tmp/level35"
for command in "anagram THURSDAY --by-last-letter" "pattern ???????MENT" "fragment MENTS --ends" \
    "spell RTINS?? --blanks" "phrase TOASTED --max-words 2" "hooks CAT" "words --show-level" \
    "match ?A?E"; do
    read -r -a arguments <<< "$command"
    check "--level 35 $command as over those words alone" \
        "$("$tool" --dict "$tmp/level35" "${arguments[@]}")" \
        "$("$tool" --level 35 "${arguments[@]}")"
    tally $?
done

# phrase finds what Debian's an finds, compared as sets of word multisets: each anagram's words
# sorted, then the anagrams. The list holds words of the same letters (EAT, ATE, ETA, TEA) and one
# that an anagram takes twice (A A ANT SET).
sorted_anagrams() {
    while read -r line; do tr ' ' '\n' <<< "$line" | sort | paste -sd ' '; done | sort
}
an=/usr/games/an
if [ -x "$an" ]; then
    printf '%s\n' a an as at ant ants ate eat eats east eta neat nest net nets sane sat sate sea \
        seat sent set tan tans taste tat tats tea teas teat teats ten tens tent test > "$tmp/small"
    for words_length in "3 2" "4 1"; do
        read -r words length <<< "$words_length"
        check "phrase 'santa tea' in $words words of $length letters or more, beside an" \
            "$("$an" -l "$words" -m "$length" -d "$tmp/small" 'santa tea' | tr a-z A-Z |
                sorted_anagrams)" \
            "$("$tool" --dict "$tmp/small" phrase 'santa tea' --max-words "$words" \
                --min-length "$length" | sorted_anagrams)"
        tally $?
    done
else
    echo "SKIP phrase beside an: $an is not installed (scripts/setup test installs it)"
fi

# define over the installed WordNet, when it is there: the base forms and parts of speech of
# words through its exception lists (GEESE, RUNNING, WOLVES) and its detachment rules (DOGS).
if [ -f /usr/share/wordnet/index.noun ]; then
    check "define over the installed WordNet" \
        "$(printf '  %s\n' 'GOOSE, noun' 'RUNNING, noun' 'RUN, verb' 'RUNNING, adjective' \
            'WOLF, noun' 'DOG, noun' 'DOG, verb')" \
        "$(env -u WNSEARCHDIR "$tool" define GEESE RUNNING WOLVES DOGS | grep '^  [^ ]')"
    tally $?
else
    echo "SKIP define over the installed WordNet: it is not installed (scripts/setup installs it)"
fi

# --version gives the version the build was made with.
check "--version" "quorvel-find $version / 0" "$("$tool" --version 2>&1) / $?"
tally $?

# A file it may not read. Root reads any file, so as root the run goes without the capabilities
# that let it do so.
printf 'tea\n' > "$tmp/locked"
chmod 000 "$tmp/locked"
without_override=()
[ "$(id -u)" -eq 0 ] && without_override=(setpriv --bounding-set=-dac_override,-dac_read_search)
check "unreadable word list" "quorvel-find: $tmp/locked: Permission denied / 1" \
    "$("${without_override[@]}" "$tool" --dict "$tmp/locked" words 2>&1) / $?"
tally $?

# Standard input that cannot be read: a folder.
check "standard input a folder" "quorvel-find: (standard input): Is a directory / 1" \
    "$("$tool" --dict - words < "$here" 2>&1) / $?"
tally $?

# Files too big for a word list: a sparse file of more than 1 GiB, which takes no room on the disk,
# is refused by its size; an endless stream of zeros as not text, at once.
truncate -s 1025M "$tmp/huge"
check "a file larger than 1 GiB" "quorvel-find: $tmp/huge: larger than 1 GiB / 1" \
    "$("$tool" --dict "$tmp/huge" words 2>&1) / $?"
tally $?
check "standard input endless zeros" "quorvel-find: (standard input): not a text file / 1" \
    "$("$tool" --dict - words < /dev/zero 2>&1) / $?"
tally $?

# A phrase search that runs for more than a second shows its progress on standard error when that
# is a terminal (a pseudo-terminal made by script), one line redrawn in place and blanked at the
# end; to a file or a pipe it says nothing. A reader that waits before it reads holds the search
# up for that long, so it runs past a second however fast the machine is.
long_search="$(printf '%q ' "$tool" phrase CLINTEASTWOOD --max-words 4) | (sleep 1.5; cat >/dev/null)"
check "a long phrase search, standard error not a terminal" "" \
    "$(bash -c "$long_search" 2>&1)"
tally $?
if command -v script >/dev/null; then
    script -qfec "$long_search" "$tmp/terminal" >/dev/null 2>&1
    # What the terminal got, without the lines script adds before and after.
    shown=$(sed -e '1d' -e '$d' "$tmp/terminal")
    cr=$'\r'
    progress="^($cr[0-9]+ words tried, [0-9]+ anagrams so far *)+$cr *$cr\$"
    check "a long phrase search, standard error a terminal" "progress shown, then blanked" \
        "$(grep -Eq "$progress" <<< "$shown" && echo "progress shown, then blanked" ||
            printf '%q' "$shown" | head -c 300)"
    tally $?
else
    echo "SKIP the progress of a long phrase search: script (bsdutils) is not installed"
fi

echo "quorvel-find: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
