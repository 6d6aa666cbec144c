#!/usr/bin/env bash
# Drawing on the canvas of a saved drawing: View > ToolBox, a ball dropped
# with the ball tool, a two-point line of kind 0 finished by a right click, a
# second line dropped with Esc, the pop-up menu opened on a ball and closed
# with Esc, a drag on empty canvas, a player dragged, then Save of the
# sequence. The drawing file must hold what was drawn (the ball under the
# pop-up menu where it was), and nothing reaches it before the Save.
#
# E2E_SHOTS=<folder> keeps screenshots of the window there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

DRAWING=$(e2e_fixture e2e/five_sequences.rzf play.rzf)
export TACTIFORM_SPLASH_MS=100

# Waits for the key to hold the value: the Save's writes may still be under
# way when its click has been sent.
expect_value() { e2e_expect_value "$DRAWING" "$@"; }

e2e_start_program
main=$(e2e_open_drawing "$DRAWING")
sleep 0.5
cp "$DRAWING" "$E2E_TMP/opened.rzf"

e2e_find_canvas "$main"
menu_height=$E2E_MENU_HEIGHT

canvas() { e2e_canvas_point "$@"; }
tool() { e2e_tool_point "$@"; }
click_at() { e2e_click_at "$main" "$@"; }

# View > ToolBox.
e2e_key "$main" alt+v t
e2e_keep_shot "$main" toolbox
e2e_window_shot "$main" "$E2E_TMP/with-toolbox.png"
# The ball tool's button shows its released icon; a click presses it.
tool 5 | click_at
canvas 250 280 | click_at
# The line tool: two points, a right click finishes; a second click on the
# button releases the tool.
tool 0 | click_at
canvas 100 40 | click_at
canvas 200 60 | click_at
canvas 300 100 | click_at 3
tool 0 | click_at
# A dashed line dropped with Esc before it is finished.
tool 1 | click_at
canvas 50 300 | click_at
canvas 120 310 | click_at
e2e_key "$main" Escape
tool 1 | click_at
e2e_keep_shot "$main" drawn

e2e_wait_idle "$main"
cmp -s "$DRAWING" "$E2E_TMP/opened.rzf" || e2e_fail "drawing changed the file before Save"

# A right click on ball 0 opens the pop-up menu, which takes the button's
# release; Esc closes the menu. The press grabbed the ball, and the grab must
# end with the menu: a later drag on empty canvas leaves the ball in place.
canvas 330 150 | click_at
canvas 20 45 | click_at 3
xdotool key Escape
sleep "$E2E_PAUSE"
e2e_keep_shot "$main" popup-closed
read -r x1 y1 < <(canvas 300 200)
read -r x2 y2 < <(canvas 330 230)
e2e_drag "$main" "$x1" "$y1" "$x2" "$y2"

# Drag offense player 1 (its token at 60,120) by 100,100.
read -r x1 y1 < <(canvas 70 130)
read -r x2 y2 < <(canvas 170 230)
e2e_drag "$main" "$x1" "$y1" "$x2" "$y2"
e2e_keep_shot "$main" dragged

# Save in the Sequence panel (at 21,362 of the client area for court 1).
e2e_click "$main" $((21 + 81)) $((menu_height + 362 + 27))
expect_value Frame1 Ball1 "250,280,"
expect_value Frame1 Ball0 "20,50,"
expect_value Frame1 Line0 "0,0,0,100,40,200,60,"
expect_value Frame1 off1 "160,220"
expect_value Frame1 off0 "10,100"
[ -z "$(e2e_ini_get "$DRAWING" Frame1 Line1)" ] || e2e_fail "a second line was stored"
e2e_keep_shot "$main" saved

e2e_close_window "$main"
e2e_wait_exit || e2e_fail "the program did not end cleanly (status $?)"
e2e_log "canvas drawing: ball, line, drag and save passed"
