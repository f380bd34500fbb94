# Sourced by the display tests that run the real program under a real window manager (openbox):
# starts an own X server, openbox and the program from a temporary program folder, and gives the
# checks that drive it with keys and read what the window manager says.
# Usage: start_desktop <korvel executable> <content folder>
# Exit 77 (skipped) only when no X server can be started here.
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

start_desktop() {
    local exe=$1 content=$2 tool
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
    for tool in openbox xdotool xprop xwininfo python3; do
        command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup installs it)"; exit 1; }
    done
    folder=$(mktemp -d)
    pids=()
    trap stop_desktop EXIT
    mkdir "$folder/program" "$folder/home"
    chmod 700 "$folder/home"
    cp "$exe" "$folder/program/"
    cp -r "$content"/. "$folder/program/"
    start_xserver "$folder" || exit 77
    export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home" XDG_RUNTIME_DIR="$folder/home"

    openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=("$openbox_pid")
    poll 60 wm_running || fail "openbox did not start"
    read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')

    (cd "$folder/program" && exec ./korvel) >"$folder/korvel.log" 2>&1 &
    korvel_pid=$!
    pids+=("$korvel_pid")
    export ASAN_OPTIONS=detect_leaks=0
    poll 120 has_window "Korvel Activities For Windows" || fail "no main window appeared"
    main=$(visible_window "Korvel Activities For Windows")
    poll 60 window_drawn "$main" || fail "the main window was never drawn"
    # The pointer rests in a corner, where it raises no tool tip.
    xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
}

stop_desktop() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    stop_xserver
    rm -rf "$folder"
}

fail() {
    echo "FAIL: $*"
    local active
    active=$(xdotool getactivewindow 2>/dev/null || true)
    echo "active window: ${active:-none} $( [ -n "$active" ] && xdotool getwindowname "$active")"
    for id in $(xdotool search --onlyvisible --classname korvel 2>/dev/null); do
        echo "shown: $id $(xdotool getwindowname "$id")"
    done
    if kill -0 "${openbox_pid:-0}" 2>/dev/null; then echo "openbox runs"; else
        local status=0
        wait "${openbox_pid:-0}" 2>/dev/null || status=$?
        echo "openbox ended: $status"
    fi
    echo "--- openbox output"; cat "$folder/openbox.log" 2>/dev/null || true
    [ -f "$folder/korvel.log" ] && { echo "--- program output"; cat "$folder/korvel.log"; }
    exit 1
}

# Runs the command until it succeeds, for at most $1 seconds; the machine may be loaded.
poll() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.25
    done
}

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(visible_window "$1")" ]; }
has_no_window() { [ -z "$(visible_window "$1")" ]; }
program_runs() { kill -0 "$korvel_pid" 2>/dev/null; }

# The outer frame of a client window as "x y width height": its own geometry plus the borders
# and title bar the window manager reports.
frame_of() {
    local id=$1 x y w h l r t b
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$id" | awk '/^ *Width:/ {print $2}')
    h=$(xwininfo -id "$id" | awk '/^ *Height:/ {print $2}')
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$b" ] || return 1
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Open menus are the program's visible override-redirect windows.
open_menus() {
    local id n=0
    for id in $(xdotool search --onlyvisible --classname korvel 2>/dev/null); do
        xwininfo -id "$id" | grep -q "Override Redirect State: yes" && n=$((n + 1))
    done
    echo "$n"
}
menus_open() { [ "$(open_menus)" -ge "$1" ]; }
no_menus_open() { [ "$(open_menus)" -eq 0 ]; }

# Alt+<letter> opens a menu of the active window; each further key chooses an item once its menu
# is on screen.
choose_from_menu() {
    xdotool key --clearmodifiers "alt+$1"
    shift
    local level=1 key
    for key in "$@"; do
        poll 60 menus_open "$level" || fail "menu level $level did not open"
        xdotool key "$key"
        level=$((level + 1))
    done
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# xprop says a property is missing and still succeeds.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
is_viewable() { xwininfo -id "$1" | grep -q "IsViewable"; }
# Asks for the window to be activated and says whether it is; asked again at every poll, since a
# request made while the splash window still has the focus is not kept.
activated() {
    xdotool windowactivate "$1" 2>/dev/null || true
    is_active "$1"
}
