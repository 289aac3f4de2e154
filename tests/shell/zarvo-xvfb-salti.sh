#!/usr/bin/env bash
# The jump keys of the table window against forward play, on a virtual X
# display. Forward play in fast mode, every score window closed with its OK
# button, leaves the pictures: the table (its felt and the timeline strip) after
# the load, one move at a time up to the move before the first end of hand and
# at that end of hand, then at the end of the match reached by "Tutta la
# partita". Then Home, Page Down, Left, Right and End are typed on the table
# window, and each must leave exactly the pixels that forward play left at the
# same move: Home the loaded game, Page Down the start of the second hand,
# Left the move before it, Right that end of hand again with its flights and
# score window, End the end of the match. The pictures go to the artifacts
# folder; a mismatch fails naming the key and the move, and keeps a picture of
# the differing pixels.
#   zarvo-xvfb-salti.sh ZARVO ZARVO-CLI GAME.zrv ARTIFACTS
set -euo pipefail
zarvo=$1 cli=$2 game=$3 artifacts=$4
nome=salti-$(basename "$game" .zrv)

# Well inside CTest's limit, even on a machine busy with builds.
limit=$((SECONDS + 1500))
source "$(dirname "$0")/xvfb-comune.sh"

list_moves
# A hand starts once the end of the previous one has been taken.
hand_end=$(grep -m1 ':FineSmazzata$' "$scratch/moves" | cut -d: -f1)
moves=$(wc -l <"$scratch/moves")
if [[ -z "$hand_end" ]] || ((hand_end < 2 || hand_end >= moves)); then
    fail "the game has no end of hand before its last move"
fi

start_viewer
place_windows
[[ "$table_WIDTH" == 1018 && "$table_HEIGHT" == 803 ]] || fail "the table is ${table_WIDTH}x${table_HEIGHT}, not 1018x803"

# Whether a window of the viewer other than the table lies over the table:
# the announcements of the moves stay a second after the move.
table_covered() {
    local id geometry
    for id in $(timeout 5 xdotool search --onlyvisible --classname zarvo 2>/dev/null || true); do
        [[ "$id" == "$table" ]] && continue
        # Gone meanwhile: it covers nothing.
        geometry=$(timeout 5 xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed 's/^/other_/') || continue
        eval "$geometry"
        if ((other_X < table_X + table_WIDTH && table_X < other_X + other_WIDTH \
            && other_Y < table_Y + table_HEIGHT && table_Y < other_Y + other_HEIGHT)); then
            return 0
        fi
    done
    return 1
}
# Waits until the command has run (the status line has moved on from BEFORE
# and the one-move button is back), closing score windows when SCORES is
# "yes" and failing on any when it is "no", and then until nothing covers
# the table. The score windows closed are gathered in "closed", each once
# however many clicks it takes.
wait_idle() {
    local before=$1 scores=$2 id
    while :; do
        check_alive
        for id in $(score_windows); do
            [[ "$scores" == yes ]] || fail "a score window opened at $what"
            [[ "$closed" == *" $id "* ]] || closed+="$id "
            sleep 0.2
            close_score "$id"
        done
        look
        [[ "$(status_line)" != "$before" ]] && step_button_shown && break
        sleep 0.1
    done
    while table_covered; do
        check_alive
        sleep 0.1
    done
}

# Forward play, by the panel's buttons in fast mode.
closed=" "
done_moves=0
closed_count() { wc -w <<<"$closed"; }
step() {
    local before
    look
    before=$(status_line)
    what="move $((done_moves + 1)) played forward"
    click 53 20
    wait_idle "$before" "$1"
    done_moves=$((done_moves + 1))
}
reference() {
    what="move $done_moves played forward"
    shoot_settled "avanti-$done_moves"
}

what="the load"
while table_covered; do
    check_alive
    sleep 0.1
done
look
step_button_shown || fail "the one-move button is not shown after the load"
reference
step no
press_fast_mode
while ((done_moves < hand_end - 1)); do step no; done
reference
step yes
(($(closed_count) == 1)) || fail "the end of hand at move $hand_end closed $(closed_count) score windows, not 1"
reference

# The rest of the match by "Tutta la partita", every score window closed.
look
before=$(status_line)
what="the run to the end"
click 117 20
wait_idle "$before" yes
done_moves=$moves
reference

# The keys, on the table window as the user types them there.
press() {
    local key=$1 target=$2 scores=$3 before
    look
    before=$(status_line)
    what="$key to move $target"
    closed=" "
    timeout 5 xdotool windowfocus --sync "$table"
    timeout 5 xdotool key --window "$table" "$key"
    wait_idle "$before" "$scores"
    [[ "$scores" == no ]] || (($(closed_count) == 1)) \
        || fail "$key to move $target closed $(closed_count) score windows, not 1"
    shoot_settled "$key-$target"
    local picture=$artifacts/zarvo-$nome-$key-$target count
    if ! count=$(differing "$artifacts/zarvo-$nome-avanti-$target.png" "$picture.png" "$picture-diff.png"); then
        fail "$key to move $target: $count pixels differ from forward play (see $(basename "$picture")-diff.png)"
    fi
    rm -f "$picture-diff.png"
}
press Home 0 no
press Page_Down "$hand_end" no
press Left $((hand_end - 1)) no
press Right "$hand_end" yes
press End "$moves" no

exit_viewer
echo "ok ($nome): Home, Page Down, Left, Right and End leave the table as forward play left moves 0, $hand_end, $((hand_end - 1)), $hand_end and $moves"
