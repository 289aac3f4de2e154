#!/usr/bin/env bash
# One whole session of the viewer on a virtual X display, driven like a user:
# one move, one turn, fast mode, a run stopped half-way, a run to the end with
# its score windows answered, then the exit button. The program must leave
# with status 0. A screenshot is kept in the artifacts folder.
#   zarvo-xvfb-test.sh ZARVO GAME.zrv ARTIFACTS
set -euo pipefail
zarvo=$1 game=$2 artifacts=$3

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup installs it)"
        exit 77
    fi
done
mkdir -p "$artifacts"

scratch=$(mktemp -d)
xvfb=""
viewer=""
cleanup() {
    [[ -n "$viewer" ]] && kill "$viewer" 2>/dev/null || true
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s "$scratch/zarvo.log" ]] && tail -n 20 "$scratch/zarvo.log" >&2
    import -window root "$artifacts/zarvo-xvfb-failure.png" 2>/dev/null || true
    exit 1
}

# Xvfb picks a display nobody uses and says which: scanning for a free
# number lets two runs at the same time take the same one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.1
done
[[ -s "$scratch/display" ]] || fail "the virtual X display did not start"
DISPLAY=:$(tr -d '\n' <"$scratch/display")
export DISPLAY

# A private lock and settings, so that a viewer the user runs does not interfere.
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch
unset QT_QPA_PLATFORM
"$zarvo" "$game" >"$scratch/zarvo.log" 2>&1 &
viewer=$!

panel=""
for _ in $(seq 100); do
    panel=$(xdotool search --name "^Zarvo2021 1.0$" 2>/dev/null | head -1) && [[ -n "$panel" ]] && break
    sleep 0.1
done
[[ -n "$panel" ]] || fail "the panel did not appear"
eval "$(xdotool getwindowgeometry --shell "$panel")"
[[ "$WIDTH" == 256 && "$HEIGHT" == 56 ]] || fail "panel is ${WIDTH}x${HEIGHT}, not 256x56"
table=""
for _ in $(seq 100); do
    table=$(xdotool search --name "partita-2-giocatori.zrv" 2>/dev/null | head -1) && [[ -n "$table" ]] && break
    sleep 0.1
done
[[ -n "$table" ]] || fail "the table window did not open"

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
kill -0 "$viewer" 2>/dev/null || fail "the viewer ended on stop"
import -window root "$artifacts/zarvo-xvfb-panel.png"

scores=0
# Under the sanitizers every frame costs many times more: such a build checks
# the start, the commands and a clean exit, and leaves whole matches to the
# normal build.
if [[ -z "${ZARVO_XVFB_BREVE:-}" ]]; then
    click 117 20 # the whole game again, to its end
    for _ in $(seq 600); do
        sleep 0.5
        kill -0 "$viewer" 2>/dev/null || fail "the viewer ended during the run"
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

click 237 20 # exit
for _ in $(seq 100); do
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$viewer" 2>/dev/null && fail "the viewer did not end on the exit button"
status=0
wait "$viewer" || status=$?
viewer=""
[[ "$status" == 0 ]] || fail "the viewer ended with status $status"
echo "ok: panel, one move, one turn, fast mode, stop, run to the end with $scores score windows, exit 0"
