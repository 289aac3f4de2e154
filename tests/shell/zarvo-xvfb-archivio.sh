#!/usr/bin/env bash
# Another game chosen from the library's window by keyboard, on a virtual X
# display: the viewer starts on game A, F4 on the table opens "Archivio
# partite" (its library, private to the run, gets A's folder), Down goes from
# A's row to B's, the older one, and Enter opens B in place. The table
# window's title and the panel's status line must then show B, with no error
# report, and the exit button must end the program with status 0. The table
# window of B takes the place and size of A's, and the library's window lies
# on the screen, clear of the panel. Then, the library's database overwritten
# with random bytes, "zarvo --library" rebuilds it from the folder Zarvo's
# settings kept.
#   zarvo-xvfb-archivio.sh ZARVO ZARVO-CLI GAME-A.zrv GAME-B.zrv ARTIFACTS
set -euo pipefail
zarvo=$1 cli=$2 primo=$3 secondo=$4 artifacts=$5
nome=archivio
limit=$((SECONDS + 300))
source "$(dirname "$0")/xvfb-comune.sh"

# Both games in a folder of their own, A the newer, so that the list, newest first, reads A then B.
partite=$scratch/partite
mkdir -p "$partite"
cp "$primo" "$partite/a-$(basename "$primo")"
cp "$secondo" "$partite/b-$(basename "$secondo")"
touch -d '-2 hours' "$partite/b-$(basename "$secondo")"
touch -d '-1 hour' "$partite/a-$(basename "$primo")"
game=$partite/a-$(basename "$primo")
nuovo=b-$(basename "$secondo")
export XDG_DATA_HOME=$scratch/dati

start_viewer
place_windows
# The table somewhere of the user's choosing, off the middle where it opened.
timeout 5 xdotool windowmove --sync "$table" 40 90
eval "$(xdotool getwindowgeometry --shell "$table" | sed 's/^/prima_/')"
look
before=$(status_line)

timeout 5 xdotool windowfocus --sync "$table"
timeout 5 xdotool key --window "$table" F4
archivio=$(wait_window '^Archivio partite$')
[[ -n "$archivio" ]] || fail "F4 did not open the library's window"
eval "$(xdotool getwindowgeometry --shell "$archivio" | sed 's/^/archivio_/')"
eval "$(xdotool getwindowgeometry --shell "$panel" | sed 's/^/pannello_/')"
((archivio_X >= 0 && archivio_Y >= 0 && archivio_X + archivio_WIDTH <= 1280 && archivio_Y + archivio_HEIGHT <= 1024)) \
    || fail "the library's window ${archivio_WIDTH}x$archivio_HEIGHT+$archivio_X+$archivio_Y is not on the screen"
((archivio_X >= pannello_X + pannello_WIDTH || archivio_X + archivio_WIDTH <= pannello_X
    || archivio_Y >= pannello_Y + pannello_HEIGHT || archivio_Y + archivio_HEIGHT <= pannello_Y)) \
    || fail "the library's window lies under the panel"
# The folder is read in the background: both games in the library, then a moment for the list to show them.
for _ in $(seq 200); do
    check_alive
    [[ -s "$XDG_DATA_HOME/Zarvo/archivio.sqlite" ]] \
        && [[ $("$cli" library games 2>/dev/null | grep -c '\.zrv') == 2 ]] && break
    sleep 0.1
done
[[ $("$cli" library games 2>/dev/null | grep -c '\.zrv') == 2 ]] || fail "the library did not get both games"
sleep 0.5
timeout 5 xdotool windowfocus --sync "$archivio"
timeout 5 xdotool key --window "$archivio" Down
timeout 5 xdotool key --window "$archivio" Return

nuovo_tavolo=$(wait_window "^$nuovo\$")
[[ -n "$nuovo_tavolo" ]] || fail "no table window titled $nuovo after Enter in the library's window"
[[ -z "$(timeout 5 xdotool search --onlyvisible --name "^$(basename "$game")\$" 2>/dev/null || true)" ]] \
    || fail "the table of the first game is still shown"
for _ in $(seq 50); do
    look
    [[ "$(status_line)" != "$before" ]] && break
    sleep 0.1
done
[[ "$(status_line)" != "$before" ]] || fail "the status line still shows the first game"
timeout 20 import -window root "$artifacts/zarvo-$nome-dopo.png" || fail "no screenshot"
eval "$(xdotool getwindowgeometry --shell "$nuovo_tavolo" | sed 's/^/dopo_/')"
[[ "${dopo_WIDTH}x$dopo_HEIGHT+$dopo_X+$dopo_Y" == "${prima_WIDTH}x$prima_HEIGHT+$prima_X+$prima_Y" ]] \
    || fail "the table of $nuovo is ${dopo_WIDTH}x$dopo_HEIGHT+$dopo_X+$dopo_Y, not where A's was"

table=$nuovo_tavolo
place_windows
exit_viewer

# Random bytes over the database; the next start rebuilds it from the folder the settings kept.
head -c 65536 /dev/urandom >"$XDG_DATA_HOME/Zarvo/archivio.sqlite"
rm -f "$XDG_DATA_HOME/Zarvo/archivio.sqlite-wal" "$XDG_DATA_HOME/Zarvo/archivio.sqlite-shm"
"$zarvo" --library >"$scratch/zarvo.log" 2>&1 &
viewer=$!
archivio=$(wait_window '^Archivio partite$')
[[ -n "$archivio" ]] || fail "zarvo --library did not open the library's window"
for _ in $(seq 200); do
    check_alive
    [[ $("$cli" library games 2>/dev/null | grep -c '\.zrv') == 2 ]] && break
    sleep 0.1
done
[[ $("$cli" library games 2>/dev/null | grep -c '\.zrv') == 2 ]] || fail "the damaged library was not rebuilt with both games"
[[ -s "$XDG_DATA_HOME/Zarvo/archivio.sqlite.bak" ]] || fail "the damaged library was not set aside"
panel=$(find_window "^Zarvo2021 1.0$")
eval "$(xdotool getwindowgeometry --shell "$panel")"
exit_viewer
echo "ok ($nome): F4, Down and Enter opened $nuovo in place, where A's table was, no error report, exit 0; the damaged library rebuilt"
