#!/usr/bin/env bash
# A whole match replayed in fast mode on a virtual X display, driven like a
# user: one move, the fast-mode toggle, one move at a time up to the end of
# the first hand, then the whole game, every score window closed with its OK
# button, then the exit button. No error report may open, and the program
# must leave with status 0. Screenshots of the table after the deal, after
# the first opening, at the first end of hand and at the end of the match go
# to the artifacts folder, and one of the match summary at the end; with
# ZARVO_UPDATE_DOCS=1 the one after the opening and the summary also become
# the README's pictures.
#   zarvo-xvfb-partite.sh ZARVO ZARVO-CLI GAME.zrv ARTIFACTS [README-PICTURE]
set -euo pipefail
zarvo=$1 cli=$2 game=$3 artifacts=$4 docs=${5:-}
nome=$(basename "$game" .zrv)

# The whole match ends well inside this, even on a machine busy with builds
# (CTest's own limit is a little longer).
limit=$((SECONDS + 1500))
source "$(dirname "$0")/xvfb-comune.sh"

list_moves
first_move() { grep -m1 ":$1\$" "$scratch/moves" | cut -d: -f1; }
deal=$(first_move Tallone)
opening=$(first_move Apertura)
hand_end=$(first_move FineSmazzata)
hands=$(grep -c ':FineSmazzata$' "$scratch/moves" || true)
moves=$(wc -l <"$scratch/moves")
replayed=$("$cli" replay --json "$game" | grep -o '"num_moves": *[0-9]*' | grep -o '[0-9]*$')
((moves == replayed)) || fail "the event list has $moves moves, the replay $replayed"
[[ -n "$deal" && -n "$opening" && -n "$hand_end" ]] || fail "no deal, opening or end of hand among the moves"
((deal < opening && opening < hand_end)) || fail "deal $deal, opening $opening, end of hand $hand_end out of order"
grep -q ':Gioco sospeso$' "$scratch/moves" && fail "a suspended game ends the program before its last move"

start_viewer
place_windows

# The panel's background is a vertical gradient; three spots between its
# buttons and under its status line show it whenever nothing covers the panel.
gaps() { echo "$(pixel 37 20) $(pixel 163 20) $(pixel 253 45)"; }
look
background=$(gaps)
[[ "$(pixel 37 20)" == "$(pixel 163 20)" ]] || fail "the panel is covered after the load"
uncovered() { [[ "$(gaps)" == "$background" ]]; }
# Waits until a command has run: the move counter has moved on from BEFORE
# and the one-move button is back. A window over the panel hides both: it is
# waited out.
wait_idle() {
    local before=$1
    while :; do
        check_alive
        look
        if ! uncovered; then
            [[ -z "$(score_windows)" ]] || fail "a score window opened after move $((done_moves + 1)), not $hand_end"
        elif [[ "$(status_line)" != "$before" ]] && step_button_shown; then
            return
        fi
        sleep 0.05
    done
}
# The table as the screen shows it, with any window open over it.
shoot() {
    timeout 20 import -window root -crop "${table_WIDTH}x${table_HEIGHT}+$table_X+$table_Y" +repage \
        "$artifacts/zarvo-$nome-$1.png" || fail "no screenshot $1"
}

step_button_shown || fail "the one-move button is not shown after the load"
done_moves=0
step() {
    local before
    look
    before=$(status_line)
    click 53 20
    wait_idle "$before"
    done_moves=$((done_moves + 1))
    [[ -z "${ZARVO_TRACE:-}" ]] || cp "$scratch/panel.rgb" "$ZARVO_TRACE/$done_moves.rgb"
}
steps_to() {
    while ((done_moves < $1)); do step; done
}

step
press_fast_mode

steps_to "$deal"
shoot 1-distribuzione
steps_to "$opening"
shoot 2-apertura
steps_to $((hand_end - 1))

# The end of the hand stops in its score window until OK is pressed.
look
before=$(status_line)
click 53 20
score=""
until [[ -n "$score" ]]; do
    check_alive
    score=$(score_windows | head -1)
    sleep 0.1
done
sleep 0.5
shoot 3-fine-mano
close_score "$score"
done_moves=$hand_end
wait_idle "$before"
scores=1

look
before=$(status_line)
click 117 20 # the whole game
sleep 0.5
seen=" $score "
while :; do
    check_alive
    # A window is counted once, and clicked again while it stays open.
    for id in $(score_windows); do
        [[ "$seen" == *" $id "* ]] || { seen+="$id " && scores=$((scores + 1)); }
        sleep 0.2
        close_score "$id"
    done
    look
    if [[ -z "$(score_windows)" ]] && uncovered && [[ "$(status_line)" != "$before" ]] && step_button_shown; then
        break
    fi
    sleep 0.2
done
((scores == hands)) || fail "closed $scores score windows, the match has $hands hands"
shoot 4-fine-partita

# The match summary, from its button in the small window beside the panel.
offer=$(timeout 5 xdotool search --onlyvisible --name '^Zarvo$' 2>/dev/null | head -1 || true)
[[ -n "$offer" ]] || fail "no summary button beside the panel at the end of the match"
eval "$(xdotool getwindowgeometry --shell "$offer" | sed 's/^/offer_/')"
timeout 5 xdotool mousemove $((offer_X + offer_WIDTH / 2)) $((offer_Y + offer_HEIGHT / 2)) click 1
timeout 5 xdotool mousemove 1 1
summary=$(wait_window '^Riepilogo partita$')
[[ -n "$summary" ]] || fail "the match summary did not open"
sleep 0.5
timeout 20 import -window "$summary" "$artifacts/zarvo-$nome-5-riepilogo.png" || fail "no screenshot of the summary"
# Out of the way of the panel's exit button.
timeout 5 xdotool windowunmap --sync "$summary"

if [[ "${ZARVO_UPDATE_DOCS:-}" == 1 && -n "$docs" ]]; then
    mkdir -p "$(dirname "$docs")"
    cp "$artifacts/zarvo-$nome-2-apertura.png" "$docs"
    cp "$artifacts/zarvo-$nome-5-riepilogo.png" "$(dirname "$docs")/riepilogo.png"
fi

exit_viewer
echo "ok ($nome): $moves moves in fast mode, $scores score windows closed, no error report, exit 0"
