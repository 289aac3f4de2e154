#!/usr/bin/env bash
# zarvo --render against the window, on a virtual X display: after Page Down
# (the start of the second hand) and End typed on the table window, the
# table area on the screen must be, pixel for pixel, the picture that
# "zarvo --render --to N" draws of the same move; then Ctrl++ makes the
# window 125 % and the table area must be the picture at --scale 1.25, and
# Ctrl+0 brings back the 100 % window.
#   zarvo-xvfb-immagine.sh ZARVO ZARVO-CLI GAME.zrv ARTIFACTS
set -euo pipefail
zarvo=$1 cli=$2 game=$3 artifacts=$4
nome=immagine-$(basename "$game" .zrv)

limit=$((SECONDS + 600))
source "$(dirname "$0")/xvfb-comune.sh"

list_moves
hand_end=$(grep -m1 ':FineSmazzata$' "$scratch/moves" | cut -d: -f1)
moves=$(wc -l <"$scratch/moves")
[[ -n "$hand_end" ]] || fail "the game has no end of hand"

start_viewer
place_windows
[[ "$table_WIDTH" == 1018 && "$table_HEIGHT" == 803 ]] || fail "the table is ${table_WIDTH}x${table_HEIGHT}, not 1018x803"

# Waits until the status line has moved on from BEFORE and the one-move
# button is back, then until the table has stopped changing.
settle() {
    local before=$1
    while :; do
        check_alive
        look
        [[ "$(status_line)" != "$before" ]] && step_button_shown && break
        sleep 0.1
    done
    grab_area "$scratch/prima.png"
    # A new scale's felt is drawn in the background: a second without change is the end.
    for _ in $(seq 30); do
        sleep 1
        grab_area "$scratch/dopo.png"
        compare -metric AE "$scratch/prima.png" "$scratch/dopo.png" null: 2>/dev/null && return
        mv "$scratch/dopo.png" "$scratch/prima.png"
    done
    fail "the table kept changing at $what"
}
# The table area, the strip left out, at the window's size now.
grab_area() {
    eval "$(xdotool getwindowgeometry --shell "$table" | sed 's/^/table_/')"
    timeout 20 import -window root -crop "${table_WIDTH}x$((table_HEIGHT - 60))+$table_X+$table_Y" +repage \
        -depth 8 "$1" || fail "no screenshot at $what"
}
# Types KEYS on the table, then compares its area with --render at move N and SCALE.
against_render() {
    local keys=$1 move=$2 scale=$3 before picture count
    what="$keys at move $move, scale $scale"
    look
    before=$(status_line)
    timeout 5 xdotool windowfocus --sync "$table"
    timeout 5 xdotool key --window "$table" "$keys"
    settle "$before"
    picture=$artifacts/zarvo-$nome-$move-$scale
    cp "$scratch/prima.png" "$picture-finestra.png"
    "$zarvo" --render "$game" --to "$move" --scale "$scale" -o "$picture-render.png" \
        || fail "--render failed at $what"
    if ! count=$(compare -metric AE "$picture-finestra.png" "$picture-render.png" "$picture-diff.png" 2>&1); then
        fail "$what: $count pixels differ between the window and --render (see $(basename "$picture")-diff.png)"
    fi
    rm -f "$picture-diff.png"
}
# The zoom changes no move: the status line stays, so the window's size is waited for.
zoom() {
    local keys=$1 size=$2
    what="$keys to $size"
    timeout 5 xdotool windowfocus --sync "$table"
    timeout 5 xdotool key --window "$table" "$keys"
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$table" | sed 's/^/table_/')"
        if [[ "${table_WIDTH}x$table_HEIGHT" == "$size" ]]; then
            # The panel, which stays on top, off the table area: over the strip's right end at the screen's corner.
            timeout 5 xdotool windowmove --sync "$panel" $((1280 - 256)) $((1024 - 56))
            eval "$(xdotool getwindowgeometry --shell "$panel")"
            return
        fi
        check_alive
        sleep 0.1
    done
    fail "$keys left the table at ${table_WIDTH}x$table_HEIGHT, not $size"
}

what="the load"
look
step_button_shown || fail "the one-move button is not shown after the load"
against_render Page_Down "$hand_end" 1
against_render End "$moves" 1
zoom ctrl+plus 1273x989
against_render Home 0 1.25
against_render Page_Down "$hand_end" 1.25
zoom ctrl+0 1018x803
exit_viewer
echo "ok ($nome): the window's table is --render's picture at moves $hand_end and $moves at 100 %, 0 and $hand_end at 125 %"
