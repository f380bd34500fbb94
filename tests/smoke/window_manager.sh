#!/usr/bin/env bash
# Starts the real program under Xvfb with a real window manager (openbox) from a temporary program
# folder, opens one activity in each display mode and checks that it is drawn on the screen and held
# over the main window: its frame is the main window's frame, its title bar lies on the screen, it is transient for the
# main window, a move or a minimize does not stick, and choosing the main window (Alt+Tab, or
# activating it) brings the activity back.
# Usage: window_manager.sh <korvel executable> <content folder>
# Exit 77 (skipped) only when no X server can be started here.
set -euo pipefail
exe=$1
content=$2
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
for tool in openbox xdotool xprop xwininfo python3; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup installs it)"; exit 1; }
done
source "$(dirname "$0")/xserver.sh"
folder=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    stop_xserver
    rm -rf "$folder"
}
trap cleanup EXIT
mkdir "$folder/program" "$folder/home"
chmod 700 "$folder/home"
cp "$exe" "$folder/program/"
cp -r "$content"/. "$folder/program/"
start_xserver "$folder" || exit 77
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home" XDG_RUNTIME_DIR="$folder/home"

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

same_frame() { [ "$(frame_of "$1")" = "$(frame_of "$2")" ]; }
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
title_on_screen() {
    local x y w h
    read -r x y w h < <(frame_of "$1")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
        [ $((y + h)) -le "$screen_height" ]
}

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
poll 60 window_drawn "$(visible_window "Korvel Activities For Windows")" || fail "the main window was never drawn"
# The pointer rests in a corner, where it raises no tool tip.
xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
main=$(visible_window "Korvel Activities For Windows")

# Opens Hangman from the main window's menu and checks it in the current display mode.
check_activity() {
    local mode=$1
    poll 60 is_viewable "$main" || fail "$mode: the main window is not on screen"
    poll 60 activated "$main" || fail "$mode: the main window cannot be activated"
    choose_from_menu a h
    poll 120 has_window "Hangman" || fail "$mode: the activity window did not open"
    local activity
    activity=$(visible_window "Hangman")
    poll 60 window_drawn "$activity" || fail "$mode: the activity window was never drawn"

    poll 60 same_frame "$activity" "$main" ||
        fail "$mode: activity frame $(frame_of "$activity") is not the main window's $(frame_of "$main")"
    title_on_screen "$activity" ||
        fail "$mode: activity frame $(frame_of "$activity") leaves the ${screen_width}x${screen_height} screen"
    xprop -id "$activity" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$main")\$" ||
        fail "$mode: not transient for the main window: $(xprop -id "$activity" WM_TRANSIENT_FOR)"

    xdotool windowmove "$activity" 140 120
    sleep 1
    poll 60 same_frame "$activity" "$main" || fail "$mode: a move stuck: $(frame_of "$activity")"

    xdotool windowminimize "$activity"
    sleep 1
    poll 60 is_viewable "$activity" || fail "$mode: the activity stayed minimized"

    poll 30 is_active "$activity" || xdotool windowactivate "$activity" 2>/dev/null || true
    xdotool key --clearmodifiers alt+Tab
    sleep 1
    poll 60 is_active "$activity" || fail "$mode: Alt+Tab left the activity for $(xdotool getactivewindow)"
    xdotool windowactivate "$main" 2>/dev/null || true
    sleep 1
    poll 60 is_active "$activity" || fail "$mode: activating the main window did not bring the activity back"

    # Exit closes the activity; the main window takes over.
    xdotool key --clearmodifiers alt+x
    poll 60 bash -c "! xdotool search --onlyvisible --name '^Hangman\$'" ||
        fail "$mode: the activity did not close"
    echo "$mode: activity held over the main window"
}

check_activity "full-screen display"
# Options > Program Display > Smaller Screen Display
poll 60 activated "$main" || fail "the main window cannot be activated"
choose_from_menu o p s
poll 60 bash -c "xprop -id $main _NET_WM_STATE | grep -qv MAXIMIZED" || fail "no smaller display"
check_activity "smaller display"
program_runs || fail "the program ended"
echo "window manager checks passed"
