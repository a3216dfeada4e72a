#!/usr/bin/env bash
# quorvel-find from the outside: its output, its dictionary option and its errors.
set -u
find_tool=$1
failures=0

check() {  # name, expected, actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

check_fails() {  # name, expected status, expected message part, command...
    local name=$1 status=$2 part=$3
    shift 3
    local err rc
    err=$("$@" 2>&1 >/dev/null)
    rc=$?
    [ "$rc" -eq "$status" ] || { echo "FAIL $name: status $rc, not $status"; failures=$((failures + 1)); }
    case $err in
        *"$part"*) ;;
        *) echo "FAIL $name: message '$err' lacks '$part'"; failures=$((failures + 1)) ;;
    esac
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "FAIL $name: more than one line"; failures=$((failures + 1)); }
}

headers_from() {  # the header and empty line of each group from $1 to 12
    for n in $(seq "$1" 12); do printf '%s) \n\n' "$n"; done
}

expected_tea=$(printf '2) \nAT\n\n3) \nATE\nEAT\nETA\nTEA\n\n'; headers_from 4; printf 'Total= 27')
check "anagram TEA" "$expected_tea" "$("$find_tool" anagram TEA)"
check "pool is upper-cased" "$expected_tea" "$("$find_tool" anagram tea)"
check "by last letter" "$(printf '3) \nETA\nTEA\nATE\nEAT')" \
    "$("$find_tool" anagram TEA --by-last-letter | sed -n '/^3) /,/^$/p' | sed '/^$/d')"
check "flowed" "$(printf '\n\n2)   AT    \n\n3)   ATE  EAT  ETA  TEA    '; for n in $(seq 4 12); do printf '\n\n%s)     ' "$n"; done; printf '\nTotal= 27')" \
    "$("$find_tool" anagram --flowed TEA)"

dict=$(printf 'tea\r\neat\r\nate\r\ncat\r\neat\r\n')
check "dictionary from stdin" "$(printf 'ATE\nCAT\nEAT\nEAT\nTEA')" "$(printf '%s' "$dict" | "$find_tool" --dict - words)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'loop\npolo\npool\nlop\nloo\0looped\n' > "$tmp/words"
check "dictionary file up to its NUL" "$(printf '3) \nLOO\nLOP\n\n4) \nLOOP\nPOLO\nPOOL\n')" \
    "$("$find_tool" anagram LOOP --dict "$tmp/words" | sed -n '/^3) /,/^5) /p' | sed '$d')"
check "a pool after --" "$(printf '9) \nCROSS-BUN')" \
    "$(printf 'cross-bun\n' | "$find_tool" --dict - anagram -- -CROSSBUN | sed -n '/^9) /,/^$/p' | sed '/^$/d')"
check "built-in words" "61507 AARDVARK ZYGOTES" \
    "$("$find_tool" words | awk 'NR==1{f=$0} {l=$0} END{print NR, f, l}')"

# Word list files in UTF-8, UTF-16 or Latin-1 give the program's single-byte words (accented
# letters as Latin-1 bytes, a letter and its combining accent as one, other characters as "?"),
# printed as they are under the C locale and compared byte for byte.
check_bytes() {  # name, expected output (a printf format), command...
    local name=$1 expected=$2
    shift 2
    printf "$expected" > "$tmp/expected"
    LC_ALL=C "$@" > "$tmp/got"
    cmp -s "$tmp/expected" "$tmp/got" || {
        printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$name" "$(od -c "$tmp/expected")" "$(od -c "$tmp/got")"
        failures=$((failures + 1))
    }
}
printf 'caf\xc3\xa9\nna\xc3\xafve\ncafe\xcc\x81\n\xce\xa9mega\n' > "$tmp/utf8"
check_bytes "UTF-8 list" '?MEGA\nCAF\xe9\nCAF\xe9\nNA\xefVE\n' "$find_tool" --dict "$tmp/utf8" words
check_bytes "UTF-8 list searched" 'CAF\xe9\nCAF\xe9\nTotal=2\n' "$find_tool" --dict "$tmp/utf8" pattern 'caf?'
printf '\xef\xbb\xbfcaf\xc3\xa9\r\n' > "$tmp/utf8-mark"
check_bytes "UTF-8 list with a byte-order mark" 'CAF\xe9\n' "$find_tool" --dict "$tmp/utf8-mark" words
printf 'caf\xc3\xa9\n\xe9t\xe9\n' > "$tmp/utf8-bad"
check_bytes "UTF-8 list with a bad byte, read as Latin-1" 'CAF\xc3\xa9\n\xe9T\xe9\n' \
    "$find_tool" --dict "$tmp/utf8-bad" words
printf 'caf\xe9\nna\xefve\n' > "$tmp/latin1"
check_bytes "Latin-1 list" 'CAF\xe9\nNA\xefVE\n' "$find_tool" --dict "$tmp/latin1" words
printf '\xff\xfec\0a\0f\0\xe9\0\r\0\n\0\xa9\x03\n\0' > "$tmp/utf16le"
check_bytes "UTF-16 list, little-endian" '?\nCAF\xe9\n' "$find_tool" --dict "$tmp/utf16le" words
printf '\xfe\xff\0c\0a\0f\0\xe9\0\n\x03\xa9' > "$tmp/utf16be"
words_from_stdin() { "$find_tool" --dict - words < "$1"; }
check_bytes "UTF-16 list, big-endian, on standard input" '?\nCAF\xe9\n' words_from_stdin "$tmp/utf16be"

# The word searches print the entries found, then "Total=" and their number with no blank.
search_dict=$(printf 'onion\nlemon\non\nbone\nc?t\ncat\n\nlemon\none\n')
search() { printf '%s' "$search_dict" | "$find_tool" --dict - "$@"; }
check "pattern" "$(printf 'C?T\nCAT\nTotal=2')" "$(search pattern 'c?t')"
check "pattern finding nothing" "Total=0" "$(search pattern ZZ)"
check "fragment --ends" "$(printf 'LEMON\nLEMON\nON\nONION\nTotal=4')" "$(search fragment ON --ends)"
check "fragment --inside" "$(printf 'BONE\nLEMON\nLEMON\nTotal=3')" "$(search fragment on --inside)"
check "fragment --starts" "$(printf 'ONE\nONION\nTotal=2')" "$(search --starts fragment ON)"

# The pattern search agrees with grep on the word list it is built from.
words_file="$(dirname "$0")/../../resources/engwords.txt"
check "pattern ???????MENT as grep sees it" \
    "$(tr -d '\r' < "$words_file" | grep -x -i '.......ment' | tr a-z A-Z; echo "Total=55")" \
    "$("$find_tool" pattern '???????MENT')"

check_fails "no command" 2 "no command" "$find_tool"
check_fails "unknown command" 2 "unknown command frob" "$find_tool" frob
check_fails "unknown option" 2 "unknown option --frob" "$find_tool" anagram TEA --frob
check_fails "missing pool" 2 "anagram needs an argument" "$find_tool" anagram
check_fails "extra argument" 2 "unexpected argument" "$find_tool" anagram TEA EAT
check_fails "one-character pattern" 2 "pattern needs at least two characters" "$find_tool" pattern '?'
check_fails "one-character fragment" 2 "fragment needs at least two characters" "$find_tool" fragment O --ends
check_fails "fragment without option" 2 "fragment needs one of --ends, --inside and --starts" \
    "$find_tool" fragment ON
check_fails "two fragment options" 2 "choose one of --ends, --inside and --starts" \
    "$find_tool" fragment ON --ends --starts
check_fails "fragment option on pattern" 2 "go with fragment only" "$find_tool" pattern ON --ends
check_fails "missing dict file name" 2 "--dict needs a file name" "$find_tool" words --dict
check_fails "unreadable dict" 1 "cannot read $tmp/none" "$find_tool" --dict "$tmp/none" words
"$find_tool" --help | grep -q 'anagram POOL' || { echo "FAIL help"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all quorvel-find checks passed"
exit $((failures > 0))
