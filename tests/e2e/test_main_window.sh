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

WORK="$E2E_TMP/drawings"
mkdir -p "$WORK"
for f in five_sequences.rzf wide_court.rzf; do
    [ -f "$E2E_DATA/e2e/$f" ] || e2e_fail "missing fixture $E2E_DATA/e2e/$f"
    cp "$E2E_DATA/e2e/$f" "$WORK/$f"
    chmod u+w "$WORK/$f"
done
DRAWING="$WORK/five_sequences.rzf"
WIDE="$WORK/wide_court.rzf"
SHOTS=${E2E_SHOTS:-}
export TACTIFORM_SPLASH_MS=100

MAIN_TITLE='^Tactiform$'
START_TITLE='^Tactiform - Basketball$'

# --- the drawing file ---------------------------------------------------------

# The value of a key in a section ("" when there is none); names are compared
# without regard to case, as the profile functions do.
ini_get() {
    local file=$1 section=$2 key=$3
    tr -d '\r' <"$file" | awk -v s="$section" -v k="$key" '
        /^\[.*\]$/ { cur = tolower(substr($0, 2, length($0) - 2)); next }
        cur == tolower(s) {
            i = index($0, "=")
            if (i > 0 && tolower(substr($0, 1, i - 1)) == tolower(k)) { print substr($0, i + 1); exit }
        }'
}

# True when the section holds the key.
ini_has() {
    local file=$1 section=$2 key=$3
    tr -d '\r' <"$file" | awk -v s="$section" -v k="$key" '
        /^\[.*\]$/ { cur = tolower(substr($0, 2, length($0) - 2)); next }
        cur == tolower(s) {
            i = index($0, "=")
            if (i > 0 && tolower(substr($0, 1, i - 1)) == tolower(k)) { found = 1; exit }
        }
        END { exit !found }'
}

# The section names in file order, separated by blanks.
ini_sections() {
    tr -d '\r' <"$1" | sed -n 's/^\[\(.*\)\]$/\1/p' | tr '\n' ' ' | sed 's/ $//'
}

# The checks of the file wait for their result: a command's writes may still
# be under way when its click has been sent.
expect_value() {
    local file=$1 section=$2 key=$3 want=$4 got deadline=$((SECONDS + E2E_TIMEOUT))
    while got=$(ini_get "$file" "$section" "$key"); [ "$got" != "$want" ]; do
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "$(basename "$file"): [$section] $key is '$got', expected '$want'"
        sleep 0.1
    done
}

expect_no_key() {
    local file=$1 section=$2 key=$3 deadline=$((SECONDS + E2E_TIMEOUT))
    while ini_has "$file" "$section" "$key"; do
        [ "$SECONDS" -le "$deadline" ] ||
            e2e_fail "$(basename "$file"): [$section] still holds $key=$(ini_get "$file" "$section" "$key")"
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

# Opens a saved drawing through the start dialog; prints the main window's id.
open_through_start_dialog() {
    local path=$1 start dialog main
    start=$(e2e_wait_window "$START_TITLE")
    e2e_start_dialog_next "$start"
    dialog=$(e2e_wait_window 'Select existing game')
    e2e_type "$dialog" "$path"
    e2e_key "$dialog" Return
    e2e_wait_window_gone "$START_TITLE"
    main=$(e2e_wait_window "$MAIN_TITLE")
    echo "$main"
}

shot_count=0
keep_shot() {
    local window=$1 label=$2
    [ -n "$SHOTS" ] || return 0
    mkdir -p "$SHOTS"
    shot_count=$((shot_count + 1))
    e2e_window_shot "$window" "$SHOTS/$(printf '%02d' "$shot_count")-$label.png"
}

# --- the canvas ---------------------------------------------------------------

# Ctrl+C (Copy Sequence to Clipboard) and the clipboard's image into a file.
# The clipboard is cleared first, so the image is the one this Ctrl+C copied.
copy_canvas() {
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

image_size() { identify -format '%w x %h' "$1"; }

# Number of differing pixels of two images of the same size.
pixel_difference() {
    compare -metric AE "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//' || true
}

same_image() { [ "$(pixel_difference "$1" "$2")" = "0" ]; }

# Finds the copied canvas in a screenshot of the window: it stands unscaled
# at x 32, some rows below the window's top (the menu bar and the canvas top).
# Prints that top row; fails when the window does not show the image (once
# it has repainted).
locate_canvas() {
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

# The window shows the given canvas image at the place found before (once it
# has repainted).
expect_shown() {
    local window=$1 canvas=$2 what=$3 width height diff deadline=$((SECONDS + E2E_TIMEOUT))
    read -r width height < <(identify -format '%w %h\n' "$canvas")
    while :; do
        e2e_window_shot "$window" "$E2E_TMP/now.png"
        convert "$E2E_TMP/now.png" -crop "${width}x${height}+32+${canvas_top}" +repage \
            "$E2E_TMP/shown.png"
        diff=$(pixel_difference "$E2E_TMP/shown.png" "$canvas")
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
main=$(open_through_start_dialog "$DRAWING")
read -r _ _ width height < <(e2e_window_geometry "$main")
e2e_log "main window ${width}x${height}"

copy_canvas "$main" "$E2E_TMP/seq1.png"
[ "$(image_size "$E2E_TMP/seq1.png")" = "361 x 330" ] ||
    e2e_fail "court 1: the copied canvas is $(image_size "$E2E_TMP/seq1.png"), expected 361 x 330"
canvas_top=$(locate_canvas "$main" "$E2E_TMP/seq1.png")
menu_height=$((canvas_top - 15))
panel_x=21
panel_y=$((menu_height + 362))
e2e_log "canvas shown at 32,$canvas_top; Sequence panel at $panel_x,$panel_y"
keep_shot "$main" opened

# Sequence 1 cannot be deleted: a message box says so and the file is kept.
cp "$DRAWING" "$E2E_TMP/before-delete1.rzf"
press "$main" Delete
box=$(e2e_wait_other_window "$MAIN_TITLE" "$main")
keep_shot "$box" refused-delete
e2e_key "$box" Return
e2e_wait_window_closed "$box"
cmp -s "$DRAWING" "$E2E_TMP/before-delete1.rzf" || e2e_fail "Delete of sequence 1 changed the file"

# Next three times (sequence 4), Previous twice (sequence 2); each step shows
# the sequence's own picture.
press "$main" Next
copy_canvas "$main" "$E2E_TMP/seq2.png"
same_image "$E2E_TMP/seq1.png" "$E2E_TMP/seq2.png" && e2e_fail "Next did not change the canvas"
expect_shown "$main" "$E2E_TMP/seq2.png" "after Next"
press "$main" Next
press "$main" Next
copy_canvas "$main" "$E2E_TMP/seq4.png"
expect_shown "$main" "$E2E_TMP/seq4.png" "at sequence 4"
press "$main" Previous
press "$main" Previous
copy_canvas "$main" "$E2E_TMP/back2.png"
same_image "$E2E_TMP/seq2.png" "$E2E_TMP/back2.png" ||
    e2e_fail "Previous twice from sequence 4 does not show sequence 2"
keep_shot "$main" sequence2

# New while sequence 2 is shown: sequence 2 is saved, sequence 6 is made
# from its end positions and triangles with the default note.
press "$main" New
expect_sections "$DRAWING" "Config Frame1 Frame2 Frame3 Frame4 Frame5 Frame6"
expect_value "$DRAWING" Frame6 frame 6
expect_value "$DRAWING" Frame6 off0 44,130
expect_value "$DRAWING" Frame6 off1 70,120
expect_value "$DRAWING" Frame6 Ball0 40,50,
expect_value "$DRAWING" Frame6 Triangle0 255,2,2,
expect_no_key "$DRAWING" Frame6 off0curve
expect_value "$DRAWING" Frame2 off0curve 20,100,30,110,44,130,
expect_value "$DRAWING" Config Notes2 second
expect_value "$DRAWING" Config Notes6 "your comment here..."
copy_canvas "$main" "$E2E_TMP/seq6.png"
same_image "$E2E_TMP/seq2.png" "$E2E_TMP/seq6.png" &&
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
    expect_value "$DRAWING" "Frame$n" frame "$n"
done
expect_value "$DRAWING" Frame3 off0 40,100
expect_value "$DRAWING" Frame3 Triangle0 255,4,4,
expect_value "$DRAWING" Frame4 off0 50,100
expect_value "$DRAWING" Frame5 off0 44,130
expect_value "$DRAWING" Frame5 Triangle0 255,2,2,
expect_value "$DRAWING" Config Notes1 first
expect_value "$DRAWING" Config Notes2 second
expect_value "$DRAWING" Config Notes3 fourth
expect_value "$DRAWING" Config Notes4 fifth
expect_value "$DRAWING" Config Notes5 "your comment here..."
expect_no_key "$DRAWING" Config Notes6
[ ! -e "$WORK/gxTmp.rzf" ] || e2e_fail "the temporary file of the renumbering was left beside the drawing"
copy_canvas "$main" "$E2E_TMP/after-delete.png"
same_image "$E2E_TMP/seq4.png" "$E2E_TMP/after-delete.png" ||
    e2e_fail "after Delete of sequence 3 the window does not show the old sequence 4"
expect_shown "$main" "$E2E_TMP/after-delete.png" "after Delete"
keep_shot "$main" after-delete
cp "$DRAWING" "$E2E_TMP/after-delete.rzf"

# File > Open: the window closes without saving, the start dialog opens the
# drawing on the wide court.
e2e_key "$main" alt+f o
wide=$(open_through_start_dialog "$WIDE")
e2e_wait_window_closed "$main"
copy_canvas "$wide" "$E2E_TMP/wide.png"
[ "$(image_size "$E2E_TMP/wide.png")" = "530 x 290" ] ||
    e2e_fail "court 3: the copied canvas is $(image_size "$E2E_TMP/wide.png"), expected 530 x 290"
[ "$(locate_canvas "$wide" "$E2E_TMP/wide.png")" = "$canvas_top" ] ||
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
