#!/usr/bin/env bash
# The review on a virtual X display, driven by its keys on the table window.
# N goes to the first marks the headless tool lists, one press each: the
# table changes and the status line names the mark, running past the short
# " Mossa n di N" that a plain jump leaves; Shift+N walks back to the same
# picture. Then V shows the table as the viewer saw it: the viewer's hand
# keeps every pixel, the stock and the other three hands change, and V again
# brings back the picture the toggle left. The same holds after a move and a
# rotation, for the new chair's hand.
#   zarvo-xvfb-revisione.sh ZARVO ZARVO-CLI GAME.zrv ARTIFACTS
set -euo pipefail
zarvo=$1 cli=$2 game=$3 artifacts=$4
nome=revisione-$(basename "$game" .zrv)

limit=$((SECONDS + 600))
source "$(dirname "$0")/xvfb-comune.sh"

mapfile -t marks < <("$cli" review --json "$game" | grep -o '"move": *[0-9]*' | grep -o '[0-9]*$' | uniq | head -3)
((${#marks[@]} == 3)) || fail "the game has fewer than three marked moves"

start_viewer
place_windows

# A part of a picture: WxH+X+Y.
part() { convert "$1" -crop "$2" +repage "$3"; }
press() {
    local key=$1 before
    look
    before=$(status_line)
    timeout 5 xdotool windowfocus --sync "$table"
    timeout 5 xdotool key --window "$table" "$key"
    for _ in $(seq 100); do
        check_alive
        look
        [[ "$(status_line)" != "$before" ]] && return
        sleep 0.1
    done
    fail "the status line did not change at $what"
}
# Whether the status line has text pixels right of the short " Mossa n di N"
# a plain jump writes, centred in the panel: a named mark runs past it. The
# line may show the plain text a moment before it names the mark.
named() {
    local row col
    for _ in $(seq 10); do
        look
        for row in $(seq 38 2 52); do
            for col in $(seq 186 3 210); do
                [[ "$(pixel "$col" "$row")" == "$(pixel 253 "$row")" ]] || return 0
            done
        done
        sleep 0.1
    done
    return 1
}

what="the load"
shoot_settled load
for i in 0 1 2; do
    what="N to move ${marks[$i]}"
    press n
    named || fail "the status line does not name the mark at $what"
    shoot_settled "n-${marks[$i]}"
    if ((i > 0)); then
        differing "$artifacts/zarvo-$nome-n-${marks[$i]}.png" "$artifacts/zarvo-$nome-n-${marks[$((i - 1))]}.png" null: \
            >/dev/null && fail "the table did not change at $what"
    fi
done
what="Shift+N back to move ${marks[1]}"
press shift+n
named || fail "the status line does not name the mark at $what"
shoot_settled "shift-n-${marks[1]}"
count=$(differing "$artifacts/zarvo-$nome-n-${marks[1]}.png" "$artifacts/zarvo-$nome-shift-n-${marks[1]}.png" null:) \
    || fail "$what: $count pixels differ from N to the same mark"
what="Left to move $((marks[1] - 1))"
press Left
named && fail "the status line names a mark after a plain jump"

what="V at move $((marks[1] - 1))"
shoot_settled scoperto
timeout 5 xdotool windowfocus --sync "$table"
timeout 5 xdotool key --window "$table" v
sleep 0.5
shoot_settled coperto
hand=800x120+152+552
# The viewer's hand keeps every pixel; the stock and the three other hands change.
covers() {
    local place count
    for place in "$hand" 104x110+152+440 26x560+0+26 26x560+992+26 900x26+40+0; do
        part "$artifacts/zarvo-$nome-$1.png" "$place" "$scratch/a.png"
        part "$artifacts/zarvo-$nome-$2.png" "$place" "$scratch/b.png"
        if [[ "$place" == "$hand" ]]; then
            count=$(differing "$scratch/a.png" "$scratch/b.png" null:) || fail "$count pixels of the viewer's hand changed at $what"
        else
            differing "$scratch/a.png" "$scratch/b.png" null: >/dev/null && fail "the hidden place $place did not change at $what"
        fi
    done
    return 0
}
covers scoperto coperto
timeout 5 xdotool key --window "$table" v
sleep 0.5
what="V again"
shoot_settled scoperto-di-nuovo
count=$(differing "$artifacts/zarvo-$nome-scoperto.png" "$artifacts/zarvo-$nome-scoperto-di-nuovo.png" null:) \
    || fail "$count pixels differ once the toggle is off again"

# After a move played and a rotation, the viewer's hand is the new chair's.
what="Right to move ${marks[1]}"
press Right
# Played with its waits: over once the one-move button is back.
until look && step_button_shown; do
    check_alive
    sleep 0.1
done
shoot_settled avanti
what="the rotation"
click 180 21
shoot_settled ruotato-scoperto
differing "$artifacts/zarvo-$nome-avanti.png" "$artifacts/zarvo-$nome-ruotato-scoperto.png" null: >/dev/null \
    && fail "the table did not turn"
what="V after the rotation"
timeout 5 xdotool windowfocus --sync "$table"
timeout 5 xdotool key --window "$table" v
sleep 0.5
shoot_settled ruotato-coperto
covers ruotato-scoperto ruotato-coperto

exit_viewer
echo "ok ($nome): N to moves ${marks[*]}, Shift+N back, each named; V covers the hidden places and keeps the viewer's hand, also after a rotation"
