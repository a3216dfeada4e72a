#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks the tree: exactly the files a package should
# hold, each where the desktop looks for it, valid, and working from where it landed.
# Usage: check_install.sh BUILD_DIR RESOURCES_DIR WINDOW_BUILT(0|1)
set -euo pipefail
build=$1
resources=$2
window=$3
sizes=(16 22 24 32 48 64 128 256)
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# Every file, and nothing else: a stray install() elsewhere would ship in the package.
expected=(
    bin/quorvel-find
    share/doc/quorvel/copyright
    share/man/man1/quorvel-find.1.gz
)
if [ "$window" = 1 ]; then
    expected+=(
        bin/quorvel
        share/applications/quorvel.desktop
        share/metainfo/io.github.quorvel.Quorvel.metainfo.xml
        share/icons/hicolor/scalable/apps/quorvel.svg
    )
    for n in "${sizes[@]}"; do expected+=("share/icons/hicolor/${n}x$n/apps/quorvel.png"); done
fi
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "the installed files are not the expected ones (< expected, > installed)"

# The programs run from where they were installed (the word list is built into quorvel-find).
[ -x "$prefix/bin/quorvel-find" ] || fail "bin/quorvel-find is not executable"
total=$("$prefix/bin/quorvel-find" anagram TEA | tail -n 1) || true
[ "$total" = "Total= 27" ] || fail "installed quorvel-find anagram TEA ended with '$total'"
if [ "$window" = 1 ]; then
    [ -x "$prefix/bin/quorvel" ] || fail "bin/quorvel is not executable"
fi

# The copyright file covers the program, the word list, WordNet's library and sphinxbase, in
# Debian's machine-readable format, with the word list's notice and the two licences whole.
copyright=$prefix/share/doc/quorvel/copyright
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file does not open with its Format line"
for field in 'Files: \*' 'Files: resources/engwords.txt resources/engwords-levels.txt' 'License: MIT' 'License: SCOWL' \
    'License: MIT and WordNet-3.0 and BSD-2-clause-CMU' 'License: WordNet-3.0' \
    'License: BSD-2-clause-CMU'; do
    grep -qx "$field" "$copyright" || fail "the copyright file lacks '$field'"
done
diff <(sed 's/^/ /; s/^ $/ ./' "$resources/engwords-COPYRIGHT.txt") \
    <(sed -n '/^License: SCOWL$/,/^License: MIT$/p' "$copyright" | sed '1,4d; $d' | sed '$d') >/dev/null ||
    fail "the copyright file does not carry the word list's notice whole"
diff <(sed 's/^/ /; s/^ $/ ./' "$resources/wordnet-LICENSE.txt") \
    <(sed -n '/^License: WordNet-3.0$/,/^License: BSD-2-clause-CMU$/p' "$copyright" |
        sed '1d; $d' | sed '$d') >/dev/null ||
    fail "the copyright file does not carry WordNet's licence whole"
diff <(sed 's/^/ /; s/^ $/ ./' "$resources/sphinxbase-LICENSE.txt") \
    <(sed -n '/^License: BSD-2-clause-CMU$/,$p' "$copyright" | sed '1d') >/dev/null ||
    fail "the copyright file does not carry sphinxbase's licence whole"

# The manual page is found under its name and renders without complaint.
page=$prefix/share/man/man1/quorvel-find.1.gz
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man could not render $page"
[ -z "$warnings" ] || fail "manual page warnings: $warnings"
whatis=$(lexgrog "$page" 2>&1) || true
case $whatis in
    *"quorvel-find - "*) ;;
    *) fail "the manual page's NAME section does not parse: $whatis" ;;
esac

# The menu entry, the metainfo and the icons. Without the window they are not installed, but
# the copies in the source tree are still checked so that they are ready when it comes.
if [ "$window" = 1 ]; then
    desktop=$prefix/share/applications/quorvel.desktop
    metainfo=$prefix/share/metainfo/io.github.quorvel.Quorvel.metainfo.xml
    icon() { echo "$prefix/share/icons/hicolor/${1}x$1/apps/quorvel.png"; }
else
    desktop=$resources/quorvel.desktop
    metainfo=$resources/io.github.quorvel.Quorvel.metainfo.xml
    icon() { echo "$resources/icons/quorvel-$1.png"; }
fi
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"
    fail "appstreamcli validate $metainfo"
}
# Software centres show the releases; the pedantic check asks for them.
if appstreamcli validate --pedantic --no-net "$metainfo" | grep -q 'releases-info-missing'; then
    fail "the metainfo has no release information"
fi
if [ "$window" = 1 ]; then
    # Across the files: the metainfo's launcher exists, and so do the entry's program and icon.
    appstreamcli validate-tree --no-net "$prefix" >/dev/null || {
        appstreamcli validate-tree --no-net "$prefix"
        fail "appstreamcli validate-tree"
    }
fi
grep -qx 'Exec=quorvel' "$desktop" || fail "the desktop entry does not start quorvel"
grep -qx 'Icon=quorvel' "$desktop" || fail "the desktop entry does not name the quorvel icon"
grep -q '<launchable type="desktop-id">quorvel.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch quorvel.desktop"

# Each PNG has the size its folder names; a mix-up shows a blurred or cut icon.
for n in "${sizes[@]}"; do
    file=$(icon "$n")
    got=$(identify -format '%m %wx%h' "$file" 2>&1) || true
    [ "$got" = "PNG ${n}x$n" ] || fail "$file is '$got', not 'PNG ${n}x$n'"
done

if [ "$failures" -eq 0 ]; then
    echo "install tree checked (window: $window)"
else
    echo "$failures install checks failed"
    exit 1
fi
