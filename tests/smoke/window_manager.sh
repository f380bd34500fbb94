#!/usr/bin/env bash
# Starts the real program under Xvfb with a real window manager (openbox) from a temporary program
# folder, opens one activity in each display mode and checks that it is drawn on the screen and held
# over the main window: its frame is the main window's frame, its title bar lies on the screen, it is transient for the
# main window, a move or a minimize does not stick, and choosing the main window (Alt+Tab, or
# activating it) brings the activity back.
# The smaller display's main window is 12000 x 9000 twips with its frame, centred on the screen.
# Usage: window_manager.sh <korvel executable> <content folder>
# Exit 77 (skipped) only when no X server can be started here.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
start_desktop "$1" "$2"

same_frame() { [ "$(frame_of "$1")" = "$(frame_of "$2")" ]; }
title_on_screen() {
    local x y w h
    read -r x y w h < <(frame_of "$1")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
        [ $((y + h)) -le "$screen_height" ]
}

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
# 12000 x 9000 twips is the outer size, title bar and borders included, centred on the screen.
smaller_frame() {
    local x y w h
    read -r x y w h < <(frame_of "$main")
    [ "$w" -eq 800 ] && [ "$h" -eq 600 ] && [ $((x - (screen_width - w) / 2)) -ge -1 ] &&
        [ $((x - (screen_width - w) / 2)) -le 1 ] && [ $((y - (screen_height - h) / 2)) -ge -1 ] &&
        [ $((y - (screen_height - h) / 2)) -le 1 ]
}
poll 60 smaller_frame || fail "smaller display: the main window's frame is $(frame_of "$main")"
check_activity "smaller display"
program_runs || fail "the program ended"
echo "window manager checks passed"
