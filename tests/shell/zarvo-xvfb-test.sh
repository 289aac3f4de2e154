#!/usr/bin/env bash
# One whole session of the viewer on a virtual X display, driven like a user:
# one move, one turn, fast mode, a run stopped half-way, a run to the end with
# its score windows answered, then the exit button. The program must leave
# with status 0. A screenshot is kept in the artifacts folder.
#   zarvo-xvfb-test.sh ZARVO GAME.zrv ARTIFACTS
set -euo pipefail
zarvo=$1 game=$2 artifacts=$3

nome=xvfb
source "$(dirname "$0")/xvfb-comune.sh"
start_viewer
eval "$(xdotool getwindowgeometry --shell "$panel")"
[[ "$WIDTH" == 256 && "$HEIGHT" == 56 ]] || fail "panel is ${WIDTH}x${HEIGHT}, not 256x56"

# Clicks a panel button by its place (left, top of its middle).
click() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}
# Answers every score window on screen; prints how many.
answer_scores() {
    local answered=0 id
    for id in $(xdotool search --name "^Score$" 2>/dev/null); do
        xdotool windowfocus --sync "$id" 2>/dev/null || true
        xdotool key --window "$id" Return 2>/dev/null || true
        xdotool key Return 2>/dev/null || true
        answered=$((answered + 1))
    done
    echo "$answered"
}

click 53 20 # one move
sleep 2
click 85 20 # the rest of the turn
sleep 6
click 208 20 # fast mode
click 117 20 # the whole game
sleep 3
click 148 20 # stop
sleep 3
viewer_running || fail "the viewer ended on stop"
import -window root "$artifacts/zarvo-xvfb-panel.png"

scores=0
# Under the sanitizers every frame costs many times more: such a build checks
# the start, the commands and a clean exit, and leaves whole matches to the
# normal build.
if [[ -z "${ZARVO_XVFB_BREVE:-}" ]]; then
    click 117 20 # the whole game again, to its end
    # Well inside CTest's limit, even on a machine busy with builds.
    limit=$((SECONDS + 1500))
    while ((SECONDS < limit)); do
        sleep 0.5
        viewer_running || fail "the viewer ended during the run"
        scores=$((scores + $(answer_scores)))
        # Two hands: the second score window closes the match.
        if ((scores >= 2)) && [[ -z "$(xdotool search --name '^Score$' 2>/dev/null)" ]]; then
            break
        fi
    done
    ((scores >= 2)) || fail "saw $scores score windows, expected 2"
    sleep 1
    import -window root "$artifacts/zarvo-xvfb-end.png"
fi

exit_viewer
echo "ok: panel, one move, one turn, fast mode, stop, run to the end with $scores score windows, exit 0"
