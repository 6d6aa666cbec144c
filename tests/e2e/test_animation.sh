#!/usr/bin/env bash
# Playback in the real window: a saved drawing of three sequences plays at
# speed 9 to its end, where the frame caption has changed and the canvas
# shows the players and the ball where sequence 3 has them; F4 opens the
# full-screen window over the whole screen, Esc closes it and the editor
# shows sequence 1 as saved.
#
# E2E_SHOTS=<folder> keeps screenshots of the windows there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

WORK="$E2E_TMP/drawings"
mkdir -p "$WORK"
[ -f "$E2E_DATA/e2e/three_sequences.rzf" ] || e2e_fail "missing fixture three_sequences.rzf"
cp "$E2E_DATA/e2e/three_sequences.rzf" "$WORK/three.rzf"
chmod u+w "$WORK/three.rzf"
DRAWING="$WORK/three.rzf"
SHOTS=${E2E_SHOTS:-}
export TACTIFORM_SPLASH_MS=100

MAIN_TITLE='^Tactiform$'
START_TITLE='^Tactiform - Basketball$'

open_through_start_dialog() {
    local path=$1 start dialog
    start=$(e2e_wait_window "$START_TITLE")
    e2e_start_dialog_next "$start"
    dialog=$(e2e_wait_window 'Select existing game')
    e2e_type "$dialog" "$path"
    e2e_key "$dialog" Return
    e2e_wait_window_gone "$START_TITLE"
    e2e_wait_window "$MAIN_TITLE"
}

keep_shot() {
    [ -n "$SHOTS" ] || return 0
    mkdir -p "$SHOTS"
    e2e_window_shot "$1" "$SHOTS/$2.png"
}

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

pixel_difference() {
    compare -metric AE "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//' || true
}
same_image() { [ "$(pixel_difference "$1" "$2")" = "0" ]; }

# The canvas stands unscaled at x 32; prints its top row in the window (once
# the window has repainted).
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

# A part of the window as a PNG file: crop WIDTHxHEIGHT+X+Y.
window_part() {
    local window=$1 geometry=$2 out=$3
    e2e_window_shot "$window" "$E2E_TMP/part.png"
    convert "$E2E_TMP/part.png" -crop "$geometry" +repage "$out"
}

# The canvas below its top 30 rows, where the triangles of this drawing stand.
below_triangles() { convert "$1" -crop 361x300+0+30 +repage "$2"; }

e2e_start_program
main=$(open_through_start_dialog "$DRAWING")
copy_canvas "$main" "$E2E_TMP/seq1.png"
canvas_top=$(locate_canvas "$main" "$E2E_TMP/seq1.png")
menu_height=$((canvas_top - 15))
# The animation toolbar of court 1 stands at 54, 411 below the menu bar; its
# controls are placed in twips over 15.
bar_x=54
bar_y=$((menu_height + 411))
play_x=$((bar_x + 65 + 15))
button_y=$((bar_y + 4 + 12))
up_x=$((bar_x + 241 + 7))
up_y=$((bar_y + 2 + 7))
caption_part="50x19+$((bar_x + 278))+$((bar_y + 8))"
window_part "$main" "$caption_part" "$E2E_TMP/caption-before.png"
keep_shot "$main" 01-opened

# Speed 9 (Up six times from 3), then Play; the run of three sequences lasts
# well under a second. (The buttons take no focus, so Ctrl+C still copies the
# canvas.)
for _ in 1 2 3 4 5 6 7; do
    e2e_click "$main" "$up_x" "$up_y"
done
e2e_click "$main" "$play_x" "$button_y"
# Playback changes the frame caption ...
deadline=$((SECONDS + E2E_TIMEOUT))
while window_part "$main" "$caption_part" "$E2E_TMP/caption-end.png";
    same_image "$E2E_TMP/caption-before.png" "$E2E_TMP/caption-end.png"; do
    e2e_program_running || e2e_fail "the program ended during playback"
    [ "$SECONDS" -le "$deadline" ] || e2e_fail "the frame caption did not change during playback"
    sleep 0.1
done
# ... and ends: the caption stays as it is from one look to the next.
deadline=$((SECONDS + E2E_TIMEOUT))
while sleep 0.5; window_part "$main" "$caption_part" "$E2E_TMP/caption-later.png";
    ! same_image "$E2E_TMP/caption-end.png" "$E2E_TMP/caption-later.png"; do
    e2e_program_running || e2e_fail "the program ended during playback"
    [ "$SECONDS" -le "$deadline" ] || e2e_fail "the frame caption still changes: playback did not end"
    cp "$E2E_TMP/caption-later.png" "$E2E_TMP/caption-end.png"
done
keep_shot "$main" 02-played
copy_canvas "$main" "$E2E_TMP/last-frame.png"
cmp -s "$E2E_DATA/e2e/three_sequences.rzf" "$DRAWING" || e2e_fail "playback changed the drawing"

# The editor's own picture of sequence 3: the same players and ball (the
# animation frame keeps the triangles of the last segment's start sequence).
arrow_x=$((21 + 288))
next_y=$((menu_height + 362 + 20))
e2e_click "$main" "$arrow_x" "$next_y"
e2e_click "$main" "$arrow_x" "$next_y"
copy_canvas "$main" "$E2E_TMP/seq3.png"
keep_shot "$main" 03-sequence3
below_triangles "$E2E_TMP/last-frame.png" "$E2E_TMP/last-below.png"
below_triangles "$E2E_TMP/seq3.png" "$E2E_TMP/seq3-below.png"
same_image "$E2E_TMP/last-below.png" "$E2E_TMP/seq3-below.png" ||
    e2e_fail "the last frame differs from sequence 3 in $(pixel_difference "$E2E_TMP/last-below.png" "$E2E_TMP/seq3-below.png") pixels"
same_image "$E2E_TMP/seq1.png" "$E2E_TMP/seq3.png" && e2e_fail "sequence 3 looks like sequence 1"

# F4: the full-screen window covers the screen.
e2e_key "$main" F4
full=$(e2e_wait_other_window "$MAIN_TITLE" "$main")
read -r fx fy fw fh < <(e2e_window_geometry "$full")
screen=$(xdpyinfo 2>/dev/null | sed -n 's/ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p' | head -n 1)
[ "${fw}x${fh}" = "${screen:-1280x1024}" ] && [ "$fx" = 0 ] && [ "$fy" = 0 ] ||
    e2e_fail "the full-screen window is ${fw}x${fh} at $fx,$fy, the screen ${screen:-1280x1024}"
keep_shot "$full" 04-full-screen

# Esc closes it; playback stops and the editor shows sequence 1 as saved.
e2e_key "$full" Escape
e2e_wait_window_closed "$full"
copy_canvas "$main" "$E2E_TMP/after-esc.png"
same_image "$E2E_TMP/seq1.png" "$E2E_TMP/after-esc.png" ||
    e2e_fail "after the full-screen window closed the editor does not show sequence 1"
keep_shot "$main" 05-after-esc

e2e_close_window "$main"
e2e_wait_exit || e2e_fail "the program did not end cleanly after its window closed (status $?)"
cmp -s "$E2E_DATA/e2e/three_sequences.rzf" "$DRAWING" || e2e_fail "the drawing was changed"
e2e_log "animation: playback to the end, full screen and Esc passed"
