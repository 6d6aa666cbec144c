#!/usr/bin/env bash
# Harness for the end-to-end tests: the real program in a real X window under
# Xvfb, driven with xdotool. Every tests/e2e/test_*.sh sources this file:
#
#   source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"
#
# CTest passes the program path and the test data folder as $1 and $2.
# Sourcing starts Xvfb on a free display with a fresh HOME and
# XDG_RUNTIME_DIR; an exit trap ends the program and Xvfb and removes the
# temporary folder. A failing step prints why, with the program's output.
#
# Helpers: e2e_start_program, e2e_wait_window, e2e_wait_other_window,
# e2e_wait_window_closed, e2e_wait_window_gone, e2e_focus, e2e_key, e2e_type,
# e2e_click, e2e_click_at, e2e_drag, e2e_start_dialog_next, e2e_find_canvas,
# e2e_canvas_point, e2e_tool_point, e2e_close_window, e2e_screenshot,
# e2e_window_shot, e2e_keep_shot, e2e_clipboard_png, e2e_clipboard_text,
# e2e_clear_clipboard, e2e_wait_painted, e2e_wait_for, e2e_wait_idle,
# e2e_wait_still, e2e_wait_exit, e2e_stop_program, e2e_fail. Files of a
# test belong in $E2E_TMP.
#
# Shared steps of the walks: e2e_fixture (a writable copy of a test drawing),
# e2e_choose_saved_drawing and e2e_open_drawing (the start dialog's Next and
# its file dialog), e2e_copy_canvas, e2e_locate_canvas, e2e_pixel_difference,
# e2e_same_image, e2e_ini_get, e2e_ini_has, e2e_expect_value.
#
# A step waits for its result (a window, a file's content, the clipboard),
# never for a fixed time: the short pause after each key or click
# (E2E_PAUSE) only paces the input; no check relies on it.

set -euo pipefail

E2E_PROGRAM=${1:-${E2E_PROGRAM:-}}
E2E_DATA=${2:-${E2E_DATA:-}}
E2E_TIMEOUT=${E2E_TIMEOUT:-30}   # seconds to wait for a window
E2E_PAUSE=${E2E_PAUSE:-0.3}      # seconds after each key, click or menu

if [ -z "$E2E_PROGRAM" ] || [ ! -x "$E2E_PROGRAM" ]; then
    echo "e2e: no program to test (got '${E2E_PROGRAM}')" >&2
    exit 1
fi
E2E_PROGRAM=$(cd "$(dirname "$E2E_PROGRAM")" && pwd)/$(basename "$E2E_PROGRAM")

# Run by hand, the sanitizers judge the program as under CTest.
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SUPPORT=$(cd "$E2E_DIR/../support" && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$E2E_SUPPORT/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tactiform-e2e.XXXXXX")
E2E_LOG="$E2E_TMP/program.log"
E2E_PID=""
E2E_XVFB_PID=""
E2E_DISPLAY=""

e2e_log() { echo "e2e: $*" >&2; }

e2e_cleanup() {
    local rc=$?
    if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill -TERM "$E2E_PID" 2>/dev/null || true
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$E2E_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$E2E_PID" 2>/dev/null || true
        wait "$E2E_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_XVFB_PID" ]; then
        kill -TERM "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [ "$rc" -ne 0 ] && [ -s "$E2E_LOG" ]; then
        e2e_log "program output:"
        sed 's/^/    /' "$E2E_LOG" >&2
    fi
    if [ "$rc" -ne 0 ] && [ -n "${E2E_KEEP_ON_FAILURE:-}" ]; then
        e2e_log "kept $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
    exit "$rc"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

e2e_fail() {
    e2e_log "FAIL: $*"
    # The screen as it was, kept with E2E_KEEP_ON_FAILURE.
    if [ -n "$E2E_DISPLAY" ]; then
        import -window root "$E2E_TMP/failure.png" >/dev/null 2>&1 || true
    fi
    exit 1
}

# The X server chooses a free display itself (-displayfd): it takes the
# display's lock file atomically and writes the display's number once it
# accepts connections, so tests started at the same moment never share a
# display (a display chosen here by looking at the lock files could be taken
# by another starter in between, and its server would answer for ours).
e2e_start_xvfb() {
    local number_file="$E2E_TMP/display-number"
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$number_file" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local deadline=$((SECONDS + E2E_TIMEOUT)) n=""
    while [ "$SECONDS" -le "$deadline" ]; do
        n=$(tr -dc '0-9' <"$number_file")
        [ -n "$n" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null ||
            e2e_fail "Xvfb ended at start: $(tr '\n' ' ' <"$E2E_TMP/xvfb.log")"
        sleep 0.05
    done
    [ -n "$n" ] || e2e_fail "Xvfb named no display within ${E2E_TIMEOUT} s"
    xdpyinfo -display ":$n" >/dev/null 2>&1 || e2e_fail "Xvfb on :$n does not answer"
    E2E_DISPLAY=":$n"
    export DISPLAY=":$n"
}

e2e_fresh_home() {
    export HOME="$E2E_TMP/home"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_CACHE_HOME="$HOME/.cache"
    export XDG_DATA_HOME="$HOME/.local/share"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
}

# Starts the program with the given arguments in the background; its output
# goes to the log shown when the test fails. The file-size signal is at its
# default, as from a desktop, whatever the test run inherited: what the
# program sets up for itself shows.
e2e_start_program() {
    (cd "$E2E_TMP" && QT_QPA_PLATFORM=xcb exec env --default-signal=XFSZ "$E2E_PROGRAM" "$@") \
        >"$E2E_LOG" 2>&1 &
    E2E_PID=$!
}

e2e_program_running() {
    [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null
}

# Prints the id of the first visible window whose name matches the extended
# regular expression (case-insensitive), waiting up to TIMEOUT seconds.
e2e_wait_window() {
    local pattern=$1
    local timeout=${2:-$E2E_TIMEOUT}
    local deadline=$((SECONDS + timeout))
    local id
    while [ "$SECONDS" -le "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        if ! e2e_program_running; then
            e2e_fail "the program ended before a window named /$pattern/ appeared"
        fi
        sleep 0.1
    done
    e2e_fail "no window named /$pattern/ within ${timeout} s; visible windows: $(e2e_window_names | tr '\n' '|')"
}

# The ids of the visible windows whose name matches the pattern, one a line.
e2e_visible_windows() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# Like e2e_wait_window, but passes over the windows whose ids follow the
# pattern: for the next page of a wizard whose pages share one name.
e2e_wait_other_window() {
    local pattern=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT))
    local id known
    while [ "$SECONDS" -le "$deadline" ]; do
        for id in $(e2e_visible_windows "$pattern"); do
            for known in "$@"; do
                [ "$id" = "$known" ] && continue 2
            done
            echo "$id"
            return 0
        done
        e2e_program_running || e2e_fail "the program ended before a new window named /$pattern/ appeared"
        sleep 0.1
    done
    e2e_fail "no new window named /$pattern/ within ${E2E_TIMEOUT} s; visible windows: $(e2e_window_names | tr '\n' '|')"
}

# Waits until the window with this id is no longer visible.
e2e_wait_window_closed() {
    local window=$1
    local timeout=${2:-$E2E_TIMEOUT}
    local deadline=$((SECONDS + timeout))
    while e2e_visible_windows '' | grep -qx "$window"; do
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "window $window is still open after ${timeout} s"
        sleep 0.1
    done
}

# Waits until no visible window matches the pattern any more.
e2e_wait_window_gone() {
    local pattern=$1
    local timeout=${2:-$E2E_TIMEOUT}
    local deadline=$((SECONDS + timeout))
    while [ "$SECONDS" -le "$deadline" ]; do
        if [ -z "$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)" ]; then
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "a window named /$pattern/ is still open after ${timeout} s"
}

# The names of all visible windows, one a line.
e2e_window_names() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done
}

e2e_window_name() { xdotool getwindowname "$1"; }

# Prints "X Y WIDTH HEIGHT" of a window on the screen.
e2e_window_geometry() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# There is no window manager: the focus is given directly.
e2e_focus() {
    xdotool windowfocus --sync "$1"
    sleep 0.1
}

# Sends key names (xdotool's names: Return, Escape, ctrl+s, alt+f ...) to a window.
e2e_key() {
    local window=$1
    shift
    e2e_focus "$window"
    local k
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep "$E2E_PAUSE"
    done
}

# Types text into a window, as from the keyboard.
e2e_type() {
    e2e_focus "$1"
    xdotool type --delay 20 "$2"
    sleep "$E2E_PAUSE"
}

# Clicks at a position relative to the window's top-left corner; the button is
# 1 (left, the default), 2 (middle) or 3 (right).
e2e_click() {
    local window=$1 x=$2 y=$3 button=${4:-1}
    # No --sync: it waits for a pointer motion, which never comes when the
    # pointer already stands on the target.
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.05
    xdotool click "$button"
    sleep "$E2E_PAUSE"
}

# Drags with the left button from one window-relative position to another.
e2e_drag() {
    local window=$1 x1=$2 y1=$3 x2=$4 y2=$5
    xdotool mousemove --window "$window" --sync "$x1" "$y1"
    xdotool mousedown 1
    sleep 0.05
    xdotool mousemove --window "$window" --sync "$(((x1 + x2) / 2))" "$(((y1 + y2) / 2))"
    sleep 0.05
    xdotool mousemove --window "$window" --sync "$x2" "$y2"
    sleep 0.05
    xdotool mouseup 1
    sleep "$E2E_PAUSE"
}

# Presses Next on the start dialog (window id): Enter does not, since no
# button of the start-up pages is a default button.
e2e_start_dialog_next() {
    e2e_click "$1" 252 178
}

# Saves the whole screen as a PNG file.
e2e_screenshot() {
    import -window root "$1"
}

# Saves one window as a PNG file.
e2e_window_shot() {
    import -window "$1" "$2"
}

# Writes the clipboard's image to a PNG file; fails when it holds none.
e2e_clipboard_png() {
    xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null && [ -s "$1" ]
}

e2e_clipboard_text() {
    xclip -selection clipboard -o 2>/dev/null
}

# Puts a plain text on the clipboard, so that an image found there afterwards
# was put there later. xclip stays in the background to own the text and
# ends when the program takes the clipboard (or with the X server).
e2e_clear_clipboard() {
    printf 'e2e' | xclip -selection clipboard -i >/dev/null 2>&1
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [ "$(e2e_clipboard_text)" = "e2e" ]; do
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "the clipboard could not be cleared"
        sleep 0.05
    done
}

# Waits until the command succeeds, polling; fails with the description
# after the timeout. Usage: e2e_wait_for "the page is written" grep -q x file
e2e_wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "$what: not so after ${E2E_TIMEOUT} s"
        e2e_program_running || e2e_fail "$what: the program ended first"
        sleep 0.1
    done
}

# True when the program's main thread waits in poll() for something to
# happen: its event loop found nothing ready to run (no queued call, no due
# timer, no event read) and blocks until something comes. A thread that has
# work polls with a timeout of 0, which does not count (poll is system call 7
# on x86-64). The shell reads this itself: it started the program, so it may
# look at its system call.
e2e_program_waiting() {
    local call timeout
    read -r call _ _ timeout _ <"/proc/$E2E_PID/task/$E2E_PID/syscall" 2>/dev/null || return 1
    [ "$call" = 7 ] && [ "$timeout" != 0x0 ]
}

# Waits until the program has handled every event sent to it so far, and the
# work those events left for later. Any window of the program will do. It is
# pinged (_NET_WM_PING) twice, one after the other; an answer comes back once
# the program's event loop has read the ping. The program reads its X events
# in order but delivers keys and clicks only after answering the pings read
# with them, so the first answer proves the input read, the second that it
# was delivered and handled (a dialog it opened is shown by then). Then the
# program's main thread must be seen waiting for events (e2e_program_waiting):
# what the handlers queued (a queued call, a zero timer, which runs only when
# nothing else is ready) has run by then. A check that something did not
# happen (the file did not change, no dialog opened, a page did not close)
# comes after this, not after a fixed pause alone, which a loaded machine may
# outlast. A window that closes meanwhile (what the check may be about) is
# not pinged any more.
e2e_wait_idle() {
    local window=$1 rc=0
    python3 "$E2E_DIR/ping_window.py" "$window" "$E2E_TIMEOUT" || rc=$?
    case $rc in
    0) ;;
    3) e2e_log "window $window closed meanwhile: the program is only seen waiting" ;;
    *) e2e_fail "the program did not become idle within ${E2E_TIMEOUT} s (window $window)" ;;
    esac
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until e2e_program_waiting; do
        e2e_program_running || e2e_fail "the program ended while it was asked whether it is idle"
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "the program's main thread did not wait for events within ${E2E_TIMEOUT} s"
        sleep 0.02
    done
}

# Saves a screenshot of the window once it stands still: two shots a moment
# apart are the same picture.
e2e_wait_still() {
    local window=$1 out=$2 deadline=$((SECONDS + E2E_TIMEOUT))
    e2e_window_shot "$window" "$out"
    while :; do
        sleep 0.3
        e2e_window_shot "$window" "$E2E_TMP/still.png"
        [ "$(compare -metric AE "$out" "$E2E_TMP/still.png" null: 2>&1 | sed 's/[^0-9].*//')" = 0 ] &&
            return 0
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "window $window does not stand still"
        cp "$E2E_TMP/still.png" "$out"
    done
}

# Waits until a window shows a painted picture (more than a few colours)
# rather than the blank of a window just mapped.
e2e_wait_painted() {
    local window=$1 timeout=${2:-$E2E_TIMEOUT} colours
    local deadline=$((SECONDS + timeout))
    while [ "$SECONDS" -le "$deadline" ]; do
        e2e_program_running || e2e_fail "the program ended before window $window was painted"
        if import -window "$window" "$E2E_TMP/painted.png" 2>/dev/null; then
            colours=$(identify -format '%k' "$E2E_TMP/painted.png" 2>/dev/null || echo 0)
            [ "${colours:-0}" -gt 8 ] && return 0
        fi
        sleep 0.1
    done
    e2e_fail "window $window shows no picture after ${timeout} s"
}

# Asks a window to close, as a window manager's close button does (the
# WM_DELETE_WINDOW message): the program sees a normal close request.
e2e_close_window() {
    python3 - "$1" <<'PY'
import ctypes
import sys

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY
    sleep "$E2E_PAUSE"
}

# Waits for the program to end by itself and returns its exit status (a
# sanitizer's report, a leak included, makes it non-zero); fails after the
# timeout.
e2e_wait_exit() {
    local timeout=${1:-$E2E_TIMEOUT}
    local deadline=$((SECONDS + timeout))
    while [ "$SECONDS" -le "$deadline" ]; do
        if ! e2e_program_running; then
            local rc=0
            wait "$E2E_PID" || rc=$?
            E2E_PID=""
            return "$rc"
        fi
        sleep 0.1
    done
    e2e_fail "the program is still running after ${timeout} s"
}

# Ends the program at once.
e2e_stop_program() {
    if e2e_program_running; then
        kill -TERM "$E2E_PID" 2>/dev/null || true
        wait "$E2E_PID" 2>/dev/null || true
    fi
    E2E_PID=""
}

# --- shared steps of the walks ------------------------------------------------

# The program's window titles: the start dialog, and the main window (which
# its message boxes share).
E2E_START_TITLE='^Tactiform - Basketball$'
E2E_MAIN_TITLE='^Tactiform$'

# Copies a test drawing (a path below $E2E_DATA) into $E2E_TMP/drawings under
# the given name (its own by default), writable; prints the copy's path.
e2e_fixture() {
    local source="$E2E_DATA/$1" name=${2:-$(basename "$1")}
    [ -f "$source" ] || e2e_fail "missing fixture $source"
    mkdir -p "$E2E_TMP/drawings"
    cp "$source" "$E2E_TMP/drawings/$name"
    chmod u+w "$E2E_TMP/drawings/$name"
    echo "$E2E_TMP/drawings/$name"
}

# Keeps a screenshot of a window as <label>.png in the folder $E2E_SHOTS
# names, when it names one.
e2e_keep_shot() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    e2e_window_shot "$1" "$E2E_SHOTS/$2.png"
}

# Chooses a saved drawing through the start dialog: "Saved File" is chosen
# when the dialog opens, Next opens the file dialog, the path is typed there
# and Enter accepts it. Sets E2E_START_DIALOG and E2E_FILE_DIALOG to the two
# windows' ids, for the steps that follow.
e2e_choose_saved_drawing() {
    E2E_START_DIALOG=$(e2e_wait_window "$E2E_START_TITLE")
    e2e_start_dialog_next "$E2E_START_DIALOG"
    E2E_FILE_DIALOG=$(e2e_wait_window '^Select existing game$')
    e2e_type "$E2E_FILE_DIALOG" "$1"
    e2e_key "$E2E_FILE_DIALOG" Return
}

# Opens a saved drawing through the start dialog; prints the id of the main
# window, once the start dialog has closed.
e2e_open_drawing() {
    e2e_choose_saved_drawing "$1"
    e2e_wait_window_gone "$E2E_START_TITLE"
    e2e_wait_window "$E2E_MAIN_TITLE"
}

# Ctrl+C (Copy Sequence to Clipboard) in a window and the clipboard's image
# into a file. The clipboard is cleared first, so the image is the one this
# Ctrl+C copied.
e2e_copy_canvas() {
    local window=$1 out=$2 deadline
    rm -f "$out"
    e2e_clear_clipboard
    e2e_key "$window" ctrl+c
    deadline=$((SECONDS + 10))
    until e2e_clipboard_png "$out"; do
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "no image on the clipboard after Ctrl+C"
        sleep 0.1
    done
}

# Finds a copied canvas in a screenshot of the window: it stands unscaled at
# x 32, some rows below the window's top (the menu bar and the canvas top).
# Prints that top row; fails when the window does not show the image (once
# it has repainted).
e2e_locate_canvas() {
    local window=$1 canvas=$2 shot width height found deadline=$((SECONDS + E2E_TIMEOUT))
    shot="$E2E_TMP/locate.png"
    read -r width height < <(identify -format '%w %h\n' "$canvas")
    while :; do
        e2e_window_shot "$window" "$shot"
        convert "$shot" -crop "${width}x$((height + 80))+32+0" +repage "$E2E_TMP/strip.png"
        found=$(compare -metric AE -subimage-search "$E2E_TMP/strip.png" "$canvas" null: 2>&1 |
            sed -n 's/^0 .*@ *\([0-9]*\),\([0-9]*\).*/\2/p' | head -n 1 || true)
        [ -n "$found" ] && break
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "the window does not show the copied canvas at x 32"
        sleep 0.2
    done
    echo "$found"
}

# Finds the main window's canvas by a copy of it and sets E2E_CANVAS_TOP (its
# top row in the window; it stands at x 32, 15 pixels below the menu bar) and
# E2E_MENU_HEIGHT, which e2e_canvas_point and e2e_tool_point use.
e2e_find_canvas() {
    local window=$1
    e2e_copy_canvas "$window" "$E2E_TMP/canvas.png"
    E2E_CANVAS_TOP=$(e2e_locate_canvas "$window" "$E2E_TMP/canvas.png")
    E2E_MENU_HEIGHT=$((E2E_CANVAS_TOP - 15))
    e2e_log "canvas at 32,$E2E_CANVAS_TOP"
}

# Window positions of a canvas point and of toolbox button i (the toolbox
# stands at 3,15 of the window's client area, button i at 3,19 + 22 i in it).
e2e_canvas_point() { echo "$((32 + $1)) $((E2E_CANVAS_TOP + $2))"; }
e2e_tool_point() { echo "13 $((E2E_MENU_HEIGHT + 15 + 19 + 22 * $1 + 10))"; }

# Clicks the window at the position read from standard input ("x y"), with
# button $2 (default 1), and fails when the program has ended.
e2e_click_at() {
    local window=$1 button=${2:-1} x y
    read -r x y
    e2e_click "$window" "$x" "$y" "$button"
    e2e_program_running || e2e_fail "the program ended"
}

# Number of differing pixels of two images of the same size.
e2e_pixel_difference() {
    compare -metric AE "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//' || true
}

e2e_same_image() { [ "$(e2e_pixel_difference "$1" "$2")" = "0" ]; }

# The value of a key in a section of a drawing file ("" when there is none);
# names are compared without regard to case, as the profile functions do.
e2e_ini_get() {
    local file=$1 section=$2 key=$3
    tr -d '\r' <"$file" | awk -v s="$section" -v k="$key" '
        /^\[.*\]$/ { cur = tolower(substr($0, 2, length($0) - 2)); next }
        cur == tolower(s) {
            i = index($0, "=")
            if (i > 0 && tolower(substr($0, 1, i - 1)) == tolower(k)) { print substr($0, i + 1); exit }
        }'
}

# True when the section of the drawing file holds the key.
e2e_ini_has() {
    local file=$1 section=$2 key=$3
    tr -d '\r' <"$file" | awk -v s="$section" -v k="$key" '
        /^\[.*\]$/ { cur = tolower(substr($0, 2, length($0) - 2)); next }
        cur == tolower(s) {
            i = index($0, "=")
            if (i > 0 && tolower(substr($0, 1, i - 1)) == tolower(k)) { found = 1; exit }
        }
        END { exit !found }'
}

# Waits until the key of the drawing file holds the value: a command's writes
# may still be under way when its click or key has been sent.
e2e_expect_value() {
    local file=$1 section=$2 key=$3 want=$4 got deadline=$((SECONDS + E2E_TIMEOUT))
    while got=$(e2e_ini_get "$file" "$section" "$key"); [ "$got" != "$want" ]; do
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "$(basename "$file"): [$section] $key is '$got', expected '$want'"
        sleep 0.1
    done
}

e2e_fresh_home
e2e_start_xvfb
