#!/usr/bin/env bash
# Body figures and the eraser in a saved body-figure drawing: offense player 0
# is turned by its hand from facing up to facing left, player 1 gets the third
# body type from the body chooser (right click on its body), and the eraser
# removes the first line and the middle ball. The eraser saves the sequence at
# once, with the turn and the body, and the later line and ball move down.
#
# E2E_SHOTS=<folder> keeps screenshots of the window there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

DRAWING=$(e2e_fixture e2e/body_figures.rzf figures.rzf)
export TACTIFORM_SPLASH_MS=100

expect_value() { e2e_expect_value "$DRAWING" "$@"; }

e2e_start_program
main=$(e2e_open_drawing "$DRAWING")
sleep 0.5
cp "$DRAWING" "$E2E_TMP/opened.rzf"

e2e_find_canvas "$main"
menu_height=$E2E_MENU_HEIGHT
e2e_keep_shot "$main" opened

canvas() { e2e_canvas_point "$@"; }
tool() { e2e_tool_point "$@"; }
click_at() { e2e_click_at "$main" "$@"; }
move_to() {
    local x y
    read -r x y
    xdotool mousemove --window "$main" --sync "$x" "$y"
    sleep 0.05
}

# Player 0 (cell 100,100 to 150,150, facing up) is turned by its hand: a press
# right of its body, where the pointer's angle is 0, and a move round to
# straight above its centre, a quarter turn: it then faces left (180).
canvas 148 125 | move_to
xdotool mousedown 1
sleep 0.1
canvas 146 110 | move_to
canvas 138 90 | move_to
canvas 125 60 | move_to
xdotool mouseup 1
sleep "$E2E_PAUSE"
e2e_program_running || e2e_fail "the program ended while turning a figure"
e2e_keep_shot "$main" turned

# A right click on player 1's body (cell 220,100, body at 237..252, 120..135)
# opens the body chooser with its corner there, taken in the window's client
# area (below the menu bar, not the canvas); its third button (at 52,4 in
# the panel, 20 pixels wide) gives the player body type 2.
canvas 245 127 | click_at 3
e2e_window_shot "$main" "$E2E_TMP/chooser.png"
e2e_keep_shot "$main" chooser
e2e_click "$main" $((245 + 62)) $((menu_height + 127 + 14))
e2e_keep_shot "$main" body-chosen

e2e_wait_idle "$main"
cmp -s "$DRAWING" "$E2E_TMP/opened.rzf" || e2e_fail "turning or the chooser wrote the file"

# The eraser (toolbox button 9): the dashed vertical line at x 20 (y 20 to 90),
# then the middle ball (its point at 200,300).
e2e_key "$main" alt+v t
tool 9 | click_at
canvas 21 50 | click_at
expect_value Frame1 Line0 "0,0,255,300,20,340,60,"
[ -z "$(e2e_ini_get "$DRAWING" Frame1 Line1)" ] || e2e_fail "Line1 is still in the file"
canvas 200 295 | click_at
expect_value Frame1 Ball1 "300,300,"
[ -z "$(e2e_ini_get "$DRAWING" Frame1 Ball2)" ] || e2e_fail "Ball2 is still in the file"
e2e_keep_shot "$main" erased

# The eraser's save wrote the turn and the body along, and nothing else changed.
expect_value Frame1 Ball0 "60,300,"
expect_value Frame1 angleoff0 "180"
expect_value Frame1 bodyoff1 "2"
expect_value Frame1 angleoff1 "90"
expect_value Frame1 off0 "100,100"
expect_value Frame1 def0 "100,220"
expect_value Frame1 Triangle0 "255,330,200,"
expect_value Config Notes1 "first"
expect_value Frame2 Ball0 "60,300,"

e2e_close_window "$main"
e2e_wait_exit || e2e_fail "the program did not end cleanly (status $?)"
e2e_log "body figures and eraser: turn, body chooser, erased line and ball passed"
