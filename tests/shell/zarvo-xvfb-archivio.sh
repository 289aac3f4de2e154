#!/usr/bin/env bash
# Another game chosen from the library's window by keyboard, on a virtual X
# display: the viewer starts on game A, F4 on the table opens "Archivio
# partite" (its library, private to the run, gets A's folder), Down goes from
# A's row to B's, the older one, and Enter opens B in place. The table
# window's title and the panel's status line must then show B, with no error
# report, and the exit button must end the program with status 0.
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
look
before=$(status_line)

timeout 5 xdotool windowfocus --sync "$table"
timeout 5 xdotool key --window "$table" F4
archivio=$(wait_window '^Archivio partite$')
[[ -n "$archivio" ]] || fail "F4 did not open the library's window"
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

place_windows
exit_viewer
echo "ok ($nome): F4, Down and Enter opened $nuovo in place, no error report, exit 0"
