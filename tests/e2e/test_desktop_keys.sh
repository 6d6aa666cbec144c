#!/usr/bin/env bash
# The program as a desktop program, from the keyboard: Enter on the start
# dialog does not move on (only Next does); Ctrl+C copies the canvas after a
# click on the sequence counter; File > Exit ends the program while its help
# window is open.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

DRAWING=$(e2e_fixture e2e/five_sequences.rzf play.rzf)
export TACTIFORM_SPLASH_MS=100

# The sequence counter, relative to the Sequence panel.
COUNTER_X=254
COUNTER_Y=27

e2e_start_program
start=$(e2e_wait_window '^Tactiform - Basketball$')

# Enter on the start dialog: no file dialog, the dialog stays, once the
# program has handled the key.
e2e_key "$start" Return
e2e_wait_idle "$start"
[ -z "$(e2e_visible_windows '^Select existing game$')" ] ||
    e2e_fail "Enter on the start dialog moved on to the file dialog"
e2e_visible_windows '' | grep -qx "$start" || e2e_fail "Enter closed the start dialog"

main=$(e2e_open_drawing "$DRAWING")

# Where the Sequence panel stands: 362 below the menu bar, which ends 15
# above the canvas. The canvas is found by its copy.
e2e_copy_canvas "$main" "$E2E_TMP/canvas.png"
canvas_top=$(e2e_locate_canvas "$main" "$E2E_TMP/canvas.png")
panel_y=$((canvas_top - 15 + 362))

# A click on the counter, then Ctrl+C: the canvas is copied, not the
# counter's text. The clipboard holds a text first, so a copy that does not
# happen shows.
printf 'not the canvas' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
holder=$!
sleep 0.3
e2e_click "$main" $((21 + COUNTER_X)) $((panel_y + COUNTER_Y))
e2e_key "$main" ctrl+c
deadline=$((SECONDS + 5))
until e2e_clipboard_png "$E2E_TMP/after-counter.png" &&
    identify "$E2E_TMP/after-counter.png" >/dev/null 2>&1; do
    if [ "$SECONDS" -gt "$deadline" ]; then
        kill "$holder" 2>/dev/null || true
        e2e_fail "Ctrl+C after a click on the sequence counter copied no picture"
    fi
    sleep 0.1
done
kill "$holder" 2>/dev/null || true
compare -metric AE "$E2E_TMP/canvas.png" "$E2E_TMP/after-counter.png" null: >/dev/null 2>&1 ||
    e2e_fail "Ctrl+C after a click on the counter copied another picture"

# Help > Help Topics opens the help window; File > Exit ends the program
# with it.
e2e_key "$main" alt+h h
e2e_wait_window '^Tactiform Help$' >/dev/null
e2e_key "$main" alt+f e
e2e_wait_exit 20 || e2e_fail "the program did not end cleanly after File > Exit (status $?)"
e2e_log "desktop keys: Enter on the start dialog, Ctrl+C after the counter, Exit with help passed"
