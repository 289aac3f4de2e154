#!/usr/bin/env bash
# zarvo --render with no display: the picture's size for the scale, the
# default name, the exit statuses and their messages, that it runs beside a
# viewer and the game client, and that a write cut short leaves the old file
# whole and no temporary file behind.
#   zarvo-render.sh ZARVO GAME.zrv
set -euo pipefail
zarvo=$1 game=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch
# Italian, the language of no locale; --lang en is tried below.
export LC_ALL=C.UTF-8 LANGUAGE=
cd "$scratch"

fail() {
    echo "FAIL (render): $*" >&2
    exit 1
}
# The width and height a PNG file's header gives.
png_size() {
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    echo "${w}x$h"
}
# Runs zarvo with the arguments and checks its exit status and that stderr holds the text.
expect() {
    local status=$1 text=$2 got=0
    shift 2
    "$zarvo" "$@" >out.txt 2>err.txt || got=$?
    [[ "$got" == "$status" ]] || fail "zarvo $* ended with $got, not $status: $(cat err.txt)"
    [[ -z "$text" ]] || grep -qF -- "$text" err.txt || fail "zarvo $* did not say \"$text\": $(cat err.txt)"
}

expect 0 "" --render "$game" --to 10 -o uno.png
[[ "$(png_size uno.png)" == 1018x743 ]] || fail "the picture at scale 1 is $(png_size uno.png)"
expect 0 "" --render "$game" --to 10 --scale 2 -o due.png
[[ "$(png_size due.png)" == 2036x1486 ]] || fail "the picture at scale 2 is $(png_size due.png)"
expect 0 "" --render "$game" --to 10
[[ -s "$(basename "$game" .zrv)-mossa-10.png" ]] || fail "no picture under the default name: $(ls)"
expect 0 "" --render "$game" --to 10 --as-seen -o vista.png
! cmp -s uno.png vista.png || fail "--as-seen covers nothing at move 10"

moves=$(grep -o 'da 0 a [0-9]*' <("$zarvo" --render "$game" --to 999999 2>&1) | cut -d' ' -f4)
[[ -n "$moves" ]] || fail "a move out of range does not say how many moves the game has"
expect 0 "" --render "$game" --to "$moves" -o fine.png
expect 2 "le mosse della partita vanno da 0 a $moves" --render "$game" --to $((moves + 1)) -o no.png
expect 2 "the game has moves 0..$moves" --lang en --render "$game" --to $((moves + 1)) -o no.png
expect 2 "le mosse della partita" --render "$game" --to -1 -o no.png
expect 2 "--scale" --render "$game" --to 1 --scale 0 -o no.png
expect 2 "--render vuole --to N (prova --help)" --render "$game"
expect 2 "--render needs --to N (try --help)" --lang en --render "$game"
expect 1 "Il file non esiste." --render "$scratch/nessuna.zrv" --to 1 -o no.png
printf '\x00\x01\x02\x03\x04' >rotta.zrv
expect 1 "corrotto" --render rotta.zrv --to 1 -o no.png
[[ ! -e no.png ]] || fail "a refused render left a picture"

# Beside a viewer holding the lock, and the game client running.
cp "$(command -v sleep)" Ludrenta.exe
./Ludrenta.exe 30 </dev/null >/dev/null 2>&1 &
client=$!
(
    flock 9
    expect 0 "" --render "$game" --to 10 -o accanto.png
) 9>zarvo.lock
kill "$client" 2>/dev/null || true
cmp -s uno.png accanto.png || fail "the picture beside a viewer differs"

# A disk that fills up in the middle of the write: the old picture stays whole.
cp uno.png vecchia.png
cp uno.png piena.png
status=0
(
    trap '' XFSZ
    ulimit -f 8
    "$zarvo" --render "$game" --to 10 --scale 2 -o piena.png
) 2>err.txt || status=$?
[[ "$status" == 1 ]] || fail "a write cut short ended with $status, not 1: $(cat err.txt)"
cmp -s vecchia.png piena.png || fail "a write cut short changed the old picture"
leftover=$(find . -maxdepth 1 -name 'piena.png?*')
[[ -z "$leftover" ]] || fail "a write cut short left $leftover"
echo "ok (render): sizes, default name, statuses 0, 1 and 2, beside a viewer, and a cut write"
