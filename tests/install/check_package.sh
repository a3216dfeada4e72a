#!/usr/bin/env bash
# Makes the Debian package of a build with cpack and checks its control data and contents: each
# dependency named once, the fonts among them, WordNet's data recommended, the copyright file where
# Debian looks for it.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$(find "$out" -maxdepth 1 -name 'quorvel_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "FAIL no package made"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
dpkg-deb -c "$deb" >"$out/contents"
names=$(printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sed '/^$/d')
dups=$(printf '%s\n' "$names" | sort | uniq -d)
[ -z "$dups" ] || fail "Depends names $dups more than once: $depends"
if grep -q '\./usr/bin/quorvel$' "$out/contents"; then
    printf '%s\n' "$names" | grep -qx fonts-liberation || fail "Depends lacks fonts-liberation: $depends"
    printf '%s\n' "$names" | grep -qx libqt6widgets6 || fail "Depends lacks libqt6widgets6: $depends"
fi
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "wordnet-base, pocketsphinx-en-us" ] ||
    fail "Recommends is '$recommends', not wordnet-base, pocketsphinx-en-us"
grep -q '\./usr/share/doc/quorvel/copyright$' "$out/contents" ||
    fail "the package has no /usr/share/doc/quorvel/copyright"

if [ "$failures" -eq 0 ]; then
    echo "package checked: Depends: $depends"
else
    exit 1
fi
