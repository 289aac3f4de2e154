# shellcheck shell=bash disable=SC2154
# Sourced by the viewer's end-to-end scripts: a private virtual X display,
# the viewer started on a game in it, its panel and table windows found, and
# a failure report. The caller sets zarvo, game, artifacts and nome (a short
# name for its pictures) first.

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
    if [[ -n "$viewer" ]]; then kill "$viewer" 2>/dev/null || true; fi
    if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL ($nome): $*" >&2
    if [[ -s "$scratch/zarvo.log" ]]; then tail -n 20 "$scratch/zarvo.log" >&2; fi
    timeout 10 import -window root "$artifacts/zarvo-$nome-failure.png" 2>/dev/null || true
    exit 1
}

find_window() {
    timeout 5 xdotool search --name "$1" 2>/dev/null | head -1 || true
}

# Starts the X server and the viewer on the game; sets panel and table to
# their window ids. The X server picks a display nobody uses and tells its
# number once it listens, so that runs side by side never share one.
start_viewer() {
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
        panel=$(find_window "^Zarvo2021 1.0$") && [[ -n "$panel" ]] && break
        sleep 0.1
    done
    [[ -n "$panel" ]] || fail "the panel did not appear"
    table=""
    for _ in $(seq 100); do
        table=$(find_window "$(basename "$game")") && [[ -n "$table" ]] && break
        sleep 0.1
    done
    [[ -n "$table" ]] || fail "the table window did not open"
}

# Presses the panel's exit button with the caller's click and checks that the
# viewer ends at once, with status 0.
exit_viewer() {
    click 237 20
    for _ in $(seq 100); do
        kill -0 "$viewer" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$viewer" 2>/dev/null && fail "the viewer did not end on the exit button"
    local status=0
    wait "$viewer" || status=$?
    viewer=""
    [[ "$status" == 0 ]] || fail "the viewer ended with status $status"
}
