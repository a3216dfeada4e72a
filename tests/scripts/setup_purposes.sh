#!/usr/bin/env bash
# scripts/setup installs by purpose: its lists (scripts/setup --list, which installs nothing and
# needs neither root nor the network) hold what each purpose needs and nothing of the others, and
# each script asks for its own purposes only.
set -u
top=$1
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
list() { "$top/scripts/setup" --list "$@" | sort; }
declare -A lists=()
for purpose in run test bench fuzz; do
    lists[$purpose]=$(list "$purpose")
done

# Every package of a purpose: $1 the purpose, then the packages it must hold.
holds() {
    local purpose=$1 p
    shift
    for p in "$@"; do
        grep -qx "$p" <<< "${lists[$purpose]}" || fail "$purpose does not install $p"
    done
}
# None of these: $1 the purpose, then the packages it must not hold.
lacks() {
    local purpose=$1 p
    shift
    for p in "$@"; do
        ! grep -qx "$p" <<< "${lists[$purpose]}" || fail "$purpose installs $p, which it does not need"
    done
}

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
       wordnet-base wordnet-dev pocketsphinx-en-us libxcb1-dev)
holds run "${build[@]}"
lacks run clang libclang-rt-dev llvm libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox \
    xdotool imagemagick an wordplay hyperfine wbritish-insane scowl dpkg-dev
holds test "${build[@]}" libgtest-dev libgmock-dev xvfb xauth openbox xdotool xclip imagemagick \
    desktop-file-utils appstream dpkg-dev an bsdutils
lacks test clang hyperfine wordplay wbritish-insane
holds bench "${build[@]}" libbenchmark-dev wbritish-insane an wordplay hyperfine time python3 xvfb
lacks bench clang libgtest-dev openbox
holds fuzz clang libclang-rt-dev llvm
lacks fuzz qt6-base-dev xvfb

# No purpose named: all four, each package once.
[ "$(list)" = "$(list run test bench fuzz | uniq)" ] || fail "setup without a purpose is not all four"
[ "$(list run test | uniq -d)" = "" ] || fail "a package is listed twice"

# A purpose it does not know is bad use, and nothing is listed.
out=$("$top/scripts/setup" --list play 2>/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "an unknown purpose gives status $status, not 2"
[ -z "$out" ] || fail "an unknown purpose lists $out"

# Each script asks for what it needs: the window for run, the tests (which end with the fuzz
# targets) for test, the measures for bench; continuous integration runs only scripts/test.
asks() {  # script, the purposes it must ask for
    grep -qx "scripts/setup $2" "$top/scripts/$1" || fail "scripts/$1 does not ask scripts/setup for $2"
    [ "$(grep -c '^scripts/setup' "$top/scripts/$1")" -eq 1 ] || fail "scripts/$1 asks more than once"
}
asks run run
asks test "test fuzz"
asks bench bench
[ "$(grep -v '^#' "$top/.ci/run" | grep -o 'scripts/[a-z]*' | sort -u)" = scripts/test ] ||
    fail ".ci/run runs something else than scripts/test"

[ "$failures" -eq 0 ] && echo "scripts/setup's purposes checked"
exit $((failures > 0))
