# Sourced by the display tests: starts an own Xvfb on a free display (-displayfd tells which one
# once it is ready to take clients), exports DISPLAY and stops the server on exit. The server keeps
# its screen in a file of the work folder, which is what the tests read: a screen capture through
# the server (xwd -root) can show a window black while it is drawn. The server does not reset when
# its last client leaves: a reset between a quick check (xprop) and a slower client's connection
# refused that client.
# Usage: start_xserver <work folder>
start_xserver() {
    local fifo="$1/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -fbdir "$1" 3>"$fifo" >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local number=""
    read -r -t 30 number <"$fifo" || true
    if [ -z "$number" ]; then
        echo "Xvfb did not start:"; cat "$1/xvfb.log"; kill "$xvfb_pid" 2>/dev/null || true
        return 1
    fi
    export DISPLAY=":$number"
    xvfb_screen="$1/Xvfb_screen0"
}

stop_xserver() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    return 0
}

# True when more than half of the window's area on the screen is other than black.
# Usage: window_drawn <window id>
window_drawn() {
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
    python3 - "$xvfb_screen" $geometry <<'PY'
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
