#!/usr/bin/env bash
# Starts the real program under Xvfb with a real window manager (openbox) and closes activity
# windows in every way a family does (the Exit button, Esc, the close box, after a question box,
# after help, after a dialog), each several times in one run: after each, the main window must be
# the active window and take keys (Alt+T opens its Thoughts menu). Also: a click on the window
# behind an open dialog leaves the keyboard with the dialog, over an activity as over the main
# window.
# Usage: keyboard_after_close.sh <korvel executable> <content folder>
# Exit 77 (skipped) only when no X server can be started here.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
start_desktop "$1" "$2"

# The main window is the active window and its menus take keys.
main_takes_keys() {
    poll 20 is_active "$main" || fail "$1: the main window is not active"
    xdotool key --clearmodifiers alt+t
    poll 20 menus_open 1 || fail "$1: Alt+T opened no menu of the main window"
    xdotool key Escape Escape
    poll 20 no_menus_open || fail "$1: Esc left the menu open"
}

# Opens an activity from the main window's menus: <title> <keys>...
open_activity() {
    local title=$1
    shift
    choose_from_menu "$@"
    poll 120 has_window "$title" || fail "$title did not open"
    activity=$(visible_window "$title")
    poll 60 is_active "$activity" || fail "$title did not become the active window"
}

closed() { poll 60 has_no_window "$1" || fail "$1 did not close"; }

# Waits for the box or dialog with this title, then presses the keys in it.
answer() {
    local title=$1
    shift
    poll 60 has_window "$title" || fail "no \"$title\" box"
    poll 20 is_active "$(visible_window "$title")" || fail "the \"$title\" box is not active"
    xdotool key "$@"
    poll 60 has_no_window "$title" || fail "the \"$title\" box stayed open"
}

# A click on the close button at the right end of the window's title bar.
click_close_box() {
    local x y w h l r t b
    read -r x y w h < <(frame_of "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    xdotool mousemove "$((x + w - r - t / 2))" "$((y + t / 2))" click 1
    xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
}

hangman() { open_activity "Hangman" a h; }

close_with_exit_button() {
    hangman
    xdotool key --clearmodifiers alt+x
    closed "Hangman"
}

close_with_esc() {
    hangman
    xdotool key Escape
    closed "Hangman"
}

close_with_close_box_key() {
    hangman
    xdotool key --clearmodifiers alt+F4
    closed "Hangman"
}

close_with_close_box_click() {
    hangman
    click_close_box "$activity"
    closed "Hangman"
}

close_after_help() {
    hangman
    xdotool key F1
    answer "Korvel Activities Help" Escape
    poll 20 is_active "$activity" || fail "Hangman is not active after help"
    xdotool key --clearmodifiers alt+x
    closed "Hangman"
}

close_after_dialog() {
    hangman
    choose_from_menu o u
    answer "Sound Information" Escape
    poll 20 is_active "$activity" || fail "Hangman is not active after Sound Information"
    xdotool key --clearmodifiers alt+x
    closed "Hangman"
}

# Changes the panel colour to the system's (the colour box answered No), then leaves with Esc
# and answers the save question with $3: <title> <colour item keys> <answer>
close_after_question() {
    local title=$1 colour=$2 reply=$3
    case $title in
    "Date Function") open_activity "$title" u u ;;
    *) open_activity "$title" t g ;;
    esac
    choose_from_menu o "$colour"
    answer "Panel Color" n
    poll 20 is_active "$activity" || fail "$title is not active after the colour box"
    xdotool key Escape
    answer "Color Changes" "$reply"
    closed "$title"
}

run() {
    local what=$1
    shift
    "$@"
    main_takes_keys "$what"
    echo "$what: the main window takes keys"
}

poll 60 activated "$main" || fail "the main window cannot be activated"
for round in 1 2; do
    run "Exit button ($round)" close_with_exit_button
    run "Esc ($round)" close_with_esc
    run "close box, Alt+F4 ($round)" close_with_close_box_key
    run "close box, click ($round)" close_with_close_box_click
    run "after help ($round)" close_after_help
    run "after Sound Information ($round)" close_after_dialog
done
for reply in n y n y n y; do
    run "Date Function, save question answered $reply" close_after_question "Date Function" o "$reply"
    run "General Thoughts, save question answered $reply" \
        close_after_question "General Thoughts" a "$reply"
done

# A click on the window behind Sound Information leaves the keyboard with the dialog.
click_behind_dialog() {
    local behind=$1 x y w h
    poll 60 has_window "Sound Information" || fail "no Sound Information"
    local dialog
    dialog=$(visible_window "Sound Information")
    poll 20 is_active "$dialog" || fail "Sound Information is not active"
    read -r x y w h < <(frame_of "$behind")
    xdotool mousemove "$((x + w / 8))" "$((y + h / 2))" click 1
    xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
    poll 20 is_active "$dialog" || fail "the click behind left Sound Information inactive"
    xdotool key --clearmodifiers "$2"
    poll 20 has_no_window "Sound Information" || fail "$2 did not reach Sound Information"
}

for key in Escape alt+x; do
    choose_from_menu u s
    click_behind_dialog "$main" "$key"
    main_takes_keys "Sound Information from the main menu, $key after a click behind"
    hangman
    choose_from_menu o u
    click_behind_dialog "$activity" "$key"
    poll 20 is_active "$activity" || fail "Hangman is not active after Sound Information"
    xdotool key --clearmodifiers alt+x
    closed "Hangman"
    main_takes_keys "Sound Information from Hangman, $key after a click behind"
    echo "Sound Information takes $key after a click on the window behind"
done
program_runs || fail "the program ended"
echo "keyboard checks passed"
