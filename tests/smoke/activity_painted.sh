#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager (openbox), opens Hangman from the main
# window's launcher and checks that the activity window is drawn, not left an empty black area.
# Usage: activity_painted.sh <korvel executable> <content folder>
set -euo pipefail
exe=$1
content=$2
for tool in Xvfb openbox xdotool xwd xwininfo python3; do
    command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 1; }
done
source "$(dirname "$0")/xserver.sh"
folder=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xserver
    rm -rf "$folder"
}
trap cleanup EXIT
mkdir "$folder/program" "$folder/home"
chmod 700 "$folder/home"
cp "$exe" "$folder/program/"
cp -r "$content"/. "$folder/program/"
start_xserver "$folder"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home" XDG_RUNTIME_DIR="$folder/home"
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAIL: $*"
    echo "--- program output"; cat "$folder/korvel.log" 2>/dev/null || true
    exit 1
}

# Runs the command until it succeeds, for at most $1 seconds; the machine may be loaded.
poll() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.25
    done
}

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }

# True when more than half of the window's area, as the screen shows it, is other than black.
# The screen is read, not the window: a window can hold its drawing and still show nothing.
painted() {
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
    xwd -silent -root >"$folder/screen.xwd" || return 1
    python3 - "$folder/screen.xwd" $geometry <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
left, top, width, height = (int(v) for v in sys.argv[2:6])
header = struct.unpack(">25I", data[:100])
header_size, screen_w, screen_h, bpp, line = header[0], header[4], header[5], header[11], header[12]
pixels = data[header_size + header[19] * 12:]
step = bpp // 8
lit = total = 0
for y in range(max(top, 0), min(top + height, screen_h), 4):
    for x in range(max(left, 0), min(left + width, screen_w), 4):
        total += 1
        lit += any(pixels[y * line + x * step: y * line + x * step + 3])
sys.exit(0 if total and lit * 2 > total else 1)
PY
}

openbox --sm-disable >"$folder/openbox.log" 2>&1 &
pids+=($!)
poll 60 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"

(cd "$folder/program" && exec ./korvel) >"$folder/korvel.log" 2>&1 &
pids+=($!)
poll 120 has_window "Korvel Activities For Windows" || fail "no main window appeared"
main=$(window_named "Korvel Activities For Windows")
poll 60 painted "$main" || fail "the main window was never drawn"

# The launcher's Hangman button (the ninth, 33 pixels apart), clicked with the mouse.
read -r x y < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
# A click that comes before the window takes input is lost: click again while nothing opened.
opened=no
for _ in 1 2 3 4; do
    xdotool mousemove $((x + 20 + 8 * 33)) $((y + 37)) click 1
    if poll 30 has_window "Hangman"; then opened=yes; break; fi
done
[ "$opened" = yes ] || fail "the launcher's Hangman button did not open Hangman"
activity=$(window_named "Hangman")
poll 60 painted "$activity" || fail "the Hangman window was never drawn"
echo "the activity window is drawn"
