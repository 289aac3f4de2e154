# shellcheck shell=bash disable=SC2154
# Sourced by the viewer's end-to-end scripts: a private virtual X display,
# the viewer started on a game in it, its panel and table windows found, and
# a failure report, and the helpers that read the panel and drive it. The
# caller sets zarvo, game, artifacts, nome (a short name for its pictures)
# and limit (the deadline in SECONDS) first.

# ImageMagick brings import and compare together.
for tool in Xvfb xdotool import compare; do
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
    if [[ -n "$viewer" ]]; then kill "$viewer" 2>/dev/null || true; fi
    if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL ($nome): $*" >&2
    if [[ -s "$scratch/zarvo.log" ]]; then tail -n 20 "$scratch/zarvo.log" >&2; fi
    if [[ -n "$viewer" ]] && ! viewer_running; then
        local status=0
        wait "$viewer" || status=$?
        echo "the viewer had ended with status $status" >&2
        viewer=""
    fi
    timeout 10 import -window root "$artifacts/zarvo-$nome-failure.png" 2>/dev/null || true
    exit 1
}

# False once the viewer's process has ended; its log is then in the report.
viewer_running() {
    kill -0 "$viewer" 2>/dev/null
}

find_window() {
    timeout 5 xdotool search --name "$1" 2>/dev/null | head -1 || true
}

# Prints the id of a shown window whose title matches, once one appears
# within 10 s; nothing when none does.
wait_window() {
    local id=""
    for _ in $(seq 100); do
        check_alive
        id=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [[ -n "$id" ]] && break
        sleep 0.1
    done
    echo "$id"
}

# Starts the X server and the viewer on the game; sets panel and table to
# their window ids. The X server picks a display nobody uses and tells its
# number once it listens, so that runs side by side never share one. It
# must not reset when its last client leaves: every xdotool poll is a client
# that comes and goes, and a viewer connecting during a reset is refused.
start_viewer() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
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
        panel=$(find_window "^Zarvo2021 1.0$") && [[ -n "$panel" ]] && break
        viewer_running || fail "the viewer ended before its panel appeared"
        sleep 0.1
    done
    [[ -n "$panel" ]] || fail "the panel did not appear"
    table=""
    for _ in $(seq 100); do
        table=$(find_window "$(basename "$game")") && [[ -n "$table" ]] && break
        viewer_running || fail "the viewer ended before its table window opened"
        sleep 0.1
    done
    [[ -n "$table" ]] || fail "the table window did not open"
}

# Presses the panel's exit button with the caller's click and checks that the
# viewer ends at once, with status 0.
exit_viewer() {
    click 237 20
    for _ in $(seq 100); do
        viewer_running || break
        sleep 0.1
    done
    viewer_running && fail "the viewer did not end on the exit button"
    local status=0
    wait "$viewer" || status=$?
    viewer=""
    [[ "$status" == 0 ]] || fail "the viewer ended with status $status"
}

# The moves of the game in file order, numbered as the one-move button counts
# them: one "N:name" a line in $scratch/moves. The caller sets cli.
list_moves() {
    "$cli" list "$game" \
        | awk '/^[0-9]+ / { sub(/^[0-9]+ /, ""); sub(/ \[.*/, ""); print }' \
        | grep -xE 'Mazziere|Tallone|Token|Presa tallone|Raccolta scarti|Scarto|Apertura|Legame|Pozzo 1|Pozzo 2|FineSmazzata|Gioco sospeso' \
        | awk '{ print NR ":" $0 }' >"$scratch/moves" || true
}

# Moves the panel to the corner of the screen, off the table, so that the
# pictures show the whole table and the pop-ups centred on it leave it clear;
# then reads the places: X, Y for the panel, table_X, table_Y, table_WIDTH
# and table_HEIGHT for the table.
place_windows() {
    timeout 5 xdotool windowmove --sync "$panel" 0 0
    eval "$(xdotool getwindowgeometry --shell "$table" | sed 's/^/table_/')"
    eval "$(xdotool getwindowgeometry --shell "$panel")"
}

check_alive() {
    viewer_running || fail "the viewer ended before the exit button"
    [[ -z "$(find_window 'Si è verificato un errore')" ]] || fail "an error report opened"
    ((SECONDS < limit)) || fail "out of time"
}
# Clicks the panel at (left, top), then takes the mouse away so that no
# button or tooltip is drawn under it.
click() {
    timeout 5 xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    timeout 5 xdotool mousemove 1 1
}
# What the screen shows where the panel lies: pop-ups open over it.
look() {
    timeout 10 import -window root -crop "256x56+$X+$Y" -depth 8 "rgb:$scratch/panel.rgb"
}
pixel() {
    od -An -tx1 -j $((($2 * 256 + $1) * 3)) -N3 "$scratch/panel.rgb" | tr -d ' \n'
}
# A hash of the panel's rows TOP to TOP + COUNT - 1.
rows() {
    dd if="$scratch/panel.rgb" bs=$((256 * 3)) skip="$1" count="$2" status=none | md5sum
}
# The status line: every move and every jump writes its number there.
status_line() { rows 34 21; }
# The one-move button is hidden while a move plays.
step_button_shown() { [[ "$(pixel 42 20)" != "$(pixel 37 20)" ]]; }
score_windows() { timeout 5 xdotool search --onlyvisible --name "^Score$" 2>/dev/null || true; }
# Presses the OK button of the score window.
close_score() {
    eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/score_/')"
    timeout 5 xdotool mousemove $((score_X + 536)) $((score_Y + 484)) click 1
    timeout 5 xdotool mousemove 1 1
}
# Presses the fast-mode toggle, which appears after the first command and
# stays down once pressed.
press_fast_mode() {
    local before
    look
    before=$(rows 8 26)
    click 208 20
    sleep 0.3
    look
    [[ "$(rows 8 26)" != "$before" ]] || fail "the fast-mode toggle did not go down"
}

# The table area on the screen, into a picture; the caller names what it is at in $what.
grab() {
    timeout 20 import -window root -crop "${table_WIDTH}x${table_HEIGHT}+$table_X+$table_Y" +repage -depth 8 "$1" \
        || fail "no screenshot at $what"
}
# Prints how many pixels differ between two pictures, and fails as a command when any do.
differing() {
    local count
    count=$(compare -metric AE "$@" 2>&1 >/dev/null) && return 0
    echo "$count"
    return 1
}
# The table once it has stopped changing, into the artifacts folder: the
# panel may show the end of a command a moment before the table is repainted.
shoot_settled() {
    local file=$artifacts/zarvo-$nome-$1.png
    grab "$scratch/before.png"
    for _ in $(seq 100); do
        sleep 0.2
        grab "$file"
        differing "$file" "$scratch/before.png" null: >/dev/null && return
        mv "$file" "$scratch/before.png"
    done
    fail "the table kept changing at $what"
}
