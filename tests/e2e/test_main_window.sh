#!/usr/bin/env bash
# The main window on a saved drawing of five sequences, through the start
# dialog: stepping with the Sequence panel's arrows, a refused Delete of
# sequence 1, New while sequence 2 is shown, Delete of sequence 3 with the
# later sequences renumbered, Copy Sequence to Clipboard, File > Open of a
# drawing on a wide court, and the window's close. The canvas the window
# shows is checked against the copied canvas, the drawing file after each
# command.
#
# E2E_SHOTS=<folder> keeps a screenshot of each main window there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

DRAWING=$(e2e_fixture e2e/five_sequences.rzf)
WIDE=$(e2e_fixture e2e/wide_court.rzf)
WORK=$(dirname "$DRAWING")
export TACTIFORM_SPLASH_MS=100

# --- the drawing file ---------------------------------------------------------

# The section names in file order, separated by blanks.
ini_sections() {
    tr -d '\r' <"$1" | sed -n 's/^\[\(.*\)\]$/\1/p' | tr '\n' ' ' | sed 's/ $//'
}

# The checks of the file wait for their result (e2e_expect_value too): a
# command's writes may still be under way when its click has been sent.
expect_no_key() {
    local file=$1 section=$2 key=$3 deadline=$((SECONDS + E2E_TIMEOUT))
    while e2e_ini_has "$file" "$section" "$key"; do
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "$(basename "$file"): [$section] still holds $key=$(e2e_ini_get "$file" "$section" "$key")"
        sleep 0.1
    done
}

# Waits until the file holds exactly these sections.
expect_sections() {
    local file=$1 want=$2 got deadline=$((SECONDS + E2E_TIMEOUT))
    while got=$(ini_sections "$file"); [ "$got" != "$want" ]; do
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "$(basename "$file"): sections are '$got', expected '$want'"
        sleep 0.1
    done
}

# --- windows ------------------------------------------------------------------

# The shots are numbered in the order they are taken.
shot_count=0
keep_shot() {
    shot_count=$((shot_count + 1))
    e2e_keep_shot "$1" "$(printf '%02d' "$shot_count")-$2"
}

# --- the canvas ---------------------------------------------------------------

image_size() { identify -format '%w x %h' "$1"; }


# The window shows the given canvas image at the place found before (once it
# has repainted).
expect_shown() {
    local window=$1 canvas=$2 what=$3 width height diff deadline=$((SECONDS + E2E_TIMEOUT))
    read -r width height < <(identify -format '%w %h\n' "$canvas")
    while :; do
        e2e_window_shot "$window" "$E2E_TMP/now.png"
        convert "$E2E_TMP/now.png" -crop "${width}x${height}+32+${canvas_top}" +repage \
            "$E2E_TMP/shown.png"
        diff=$(e2e_pixel_difference "$E2E_TMP/shown.png" "$canvas")
        [ "$diff" = "0" ] && return 0
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "$what: the window's canvas differs from the copied one in $diff pixels"
        sleep 0.2
    done
}

# --- the Sequence panel -------------------------------------------------------

# The buttons, relative to the panel's top-left corner; the panel's
# place for courts 1, 2, 4, 5, 7, 8 is 21, 362 below the menu bar, whose
# height is the canvas top less 15.
ARROW_X=288
UP_Y=20
DOWN_Y=34
panel_button() {
    local name=$1
    case $name in
    New) echo "$((panel_x + 129)) $((panel_y + 28))" ;;
    Delete) echo "$((panel_x + 179)) $((panel_y + 28))" ;;
    Next) echo "$((panel_x + ARROW_X)) $((panel_y + UP_Y))" ;;
    Previous) echo "$((panel_x + ARROW_X)) $((panel_y + DOWN_Y))" ;;
    *) e2e_fail "no panel button $name" ;;
    esac
}

# Clicks a panel button. The pointer is moved without xdotool's --sync, which
# waits for a motion that never comes when the pointer already stands there
# (a second click on the same button); the server handles the move before the
# click all the same.
press() {
    local window=$1 name=$2 x y
    read -r x y < <(panel_button "$name")
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.05
    xdotool click 1
    sleep "$E2E_PAUSE"
    e2e_program_running || e2e_fail "the program ended after $name"
}

# --- the run ------------------------------------------------------------------

e2e_start_program
main=$(e2e_open_drawing "$DRAWING")
read -r _ _ width height < <(e2e_window_geometry "$main")
e2e_log "main window ${width}x${height}"

e2e_copy_canvas "$main" "$E2E_TMP/seq1.png"
[ "$(image_size "$E2E_TMP/seq1.png")" = "361 x 330" ] ||
    e2e_fail "court 1: the copied canvas is $(image_size "$E2E_TMP/seq1.png"), expected 361 x 330"
canvas_top=$(e2e_locate_canvas "$main" "$E2E_TMP/seq1.png")
menu_height=$((canvas_top - 15))
panel_x=21
panel_y=$((menu_height + 362))
e2e_log "canvas shown at 32,$canvas_top; Sequence panel at $panel_x,$panel_y"
keep_shot "$main" opened

# Sequence 1 cannot be deleted: a message box says so and the file is kept.
cp "$DRAWING" "$E2E_TMP/before-delete1.rzf"
press "$main" Delete
box=$(e2e_wait_other_window "$E2E_MAIN_TITLE" "$main")
keep_shot "$box" refused-delete
e2e_key "$box" Return
e2e_wait_window_closed "$box"
cmp -s "$DRAWING" "$E2E_TMP/before-delete1.rzf" || e2e_fail "Delete of sequence 1 changed the file"

# Next three times (sequence 4), Previous twice (sequence 2); each step shows
# the sequence's own picture.
press "$main" Next
e2e_copy_canvas "$main" "$E2E_TMP/seq2.png"
e2e_same_image "$E2E_TMP/seq1.png" "$E2E_TMP/seq2.png" && e2e_fail "Next did not change the canvas"
expect_shown "$main" "$E2E_TMP/seq2.png" "after Next"
press "$main" Next
press "$main" Next
e2e_copy_canvas "$main" "$E2E_TMP/seq4.png"
expect_shown "$main" "$E2E_TMP/seq4.png" "at sequence 4"
press "$main" Previous
press "$main" Previous
e2e_copy_canvas "$main" "$E2E_TMP/back2.png"
e2e_same_image "$E2E_TMP/seq2.png" "$E2E_TMP/back2.png" ||
    e2e_fail "Previous twice from sequence 4 does not show sequence 2"
keep_shot "$main" sequence2

# New while sequence 2 is shown: sequence 2 is saved, sequence 6 is made
# from its end positions and triangles with the default note.
press "$main" New
expect_sections "$DRAWING" "Config Frame1 Frame2 Frame3 Frame4 Frame5 Frame6"
e2e_expect_value "$DRAWING" Frame6 frame 6
e2e_expect_value "$DRAWING" Frame6 off0 44,130
e2e_expect_value "$DRAWING" Frame6 off1 70,120
e2e_expect_value "$DRAWING" Frame6 Ball0 40,50,
e2e_expect_value "$DRAWING" Frame6 Triangle0 255,2,2,
expect_no_key "$DRAWING" Frame6 off0curve
e2e_expect_value "$DRAWING" Frame2 off0curve 20,100,30,110,44,130,
e2e_expect_value "$DRAWING" Config Notes2 second
e2e_expect_value "$DRAWING" Config Notes6 "your comment here..."
e2e_copy_canvas "$main" "$E2E_TMP/seq6.png"
e2e_same_image "$E2E_TMP/seq2.png" "$E2E_TMP/seq6.png" &&
    e2e_fail "the new sequence shows the players where sequence 2 had them"
expect_shown "$main" "$E2E_TMP/seq6.png" "after New"
keep_shot "$main" new-sequence6

# Previous three times (sequence 3), then Delete: the old sequences 4 to 6
# become 3 to 5 and the window shows the old sequence 4.
press "$main" Previous
press "$main" Previous
press "$main" Previous
press "$main" Delete
expect_sections "$DRAWING" "Config Frame1 Frame2 Frame3 Frame4 Frame5"
for n in 1 2 3 4 5; do
    e2e_expect_value "$DRAWING" "Frame$n" frame "$n"
done
e2e_expect_value "$DRAWING" Frame3 off0 40,100
e2e_expect_value "$DRAWING" Frame3 Triangle0 255,4,4,
e2e_expect_value "$DRAWING" Frame4 off0 50,100
e2e_expect_value "$DRAWING" Frame5 off0 44,130
e2e_expect_value "$DRAWING" Frame5 Triangle0 255,2,2,
e2e_expect_value "$DRAWING" Config Notes1 first
e2e_expect_value "$DRAWING" Config Notes2 second
e2e_expect_value "$DRAWING" Config Notes3 fourth
e2e_expect_value "$DRAWING" Config Notes4 fifth
e2e_expect_value "$DRAWING" Config Notes5 "your comment here..."
expect_no_key "$DRAWING" Config Notes6
[ ! -e "$WORK/gxTmp.rzf" ] || e2e_fail "the temporary file of the renumbering was left beside the drawing"
e2e_copy_canvas "$main" "$E2E_TMP/after-delete.png"
e2e_same_image "$E2E_TMP/seq4.png" "$E2E_TMP/after-delete.png" ||
    e2e_fail "after Delete of sequence 3 the window does not show the old sequence 4"
expect_shown "$main" "$E2E_TMP/after-delete.png" "after Delete"
keep_shot "$main" after-delete
cp "$DRAWING" "$E2E_TMP/after-delete.rzf"

# File > Open: the window closes without saving, the start dialog opens the
# drawing on the wide court.
e2e_key "$main" alt+f o
wide=$(e2e_open_drawing "$WIDE")
e2e_wait_window_closed "$main"
e2e_copy_canvas "$wide" "$E2E_TMP/wide.png"
[ "$(image_size "$E2E_TMP/wide.png")" = "530 x 290" ] ||
    e2e_fail "court 3: the copied canvas is $(image_size "$E2E_TMP/wide.png"), expected 530 x 290"
[ "$(e2e_locate_canvas "$wide" "$E2E_TMP/wide.png")" = "$canvas_top" ] ||
    e2e_fail "court 3: the canvas stands elsewhere than on court 1"
keep_shot "$wide" wide-court

# Closing the window ends the program (no other window is open) and saves
# nothing.
e2e_close_window "$wide"
e2e_wait_exit || e2e_fail "the program did not end cleanly after its window closed (status $?)"
cmp -s "$E2E_DATA/e2e/wide_court.rzf" "$WIDE" || e2e_fail "the wide-court drawing was changed"
cmp -s "$DRAWING" "$E2E_TMP/after-delete.rzf" || e2e_fail "closing the window changed the drawing"
cmp -s "$E2E_DATA/e2e/five_sequences.rzf" "$DRAWING" && e2e_fail "the drawing was not changed at all"
e2e_log "main window: stepping, New, Delete, copy, Open and close passed"
