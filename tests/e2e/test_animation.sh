#!/usr/bin/env bash
# Playback in the real window: a saved drawing of three sequences plays at
# speed 9 to its end, where the frame caption has changed and the canvas
# shows the players and the ball where sequence 3 has them; F4 opens the
# full-screen window over the whole screen, Esc closes it and the editor
# shows sequence 1 as saved.
#
# E2E_SHOTS=<folder> keeps screenshots of the windows there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

DRAWING=$(e2e_fixture e2e/three_sequences.rzf three.rzf)
export TACTIFORM_SPLASH_MS=100

# A part of the window as a PNG file: crop WIDTHxHEIGHT+X+Y.
window_part() {
    local window=$1 geometry=$2 out=$3
    e2e_window_shot "$window" "$E2E_TMP/part.png"
    convert "$E2E_TMP/part.png" -crop "$geometry" +repage "$out"
}

# The canvas below its top 30 rows, where the triangles of this drawing stand.
below_triangles() { convert "$1" -crop 361x300+0+30 +repage "$2"; }

e2e_start_program
main=$(e2e_open_drawing "$DRAWING")
e2e_copy_canvas "$main" "$E2E_TMP/seq1.png"
canvas_top=$(e2e_locate_canvas "$main" "$E2E_TMP/seq1.png")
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
e2e_keep_shot "$main" 01-opened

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
    e2e_same_image "$E2E_TMP/caption-before.png" "$E2E_TMP/caption-end.png"; do
    e2e_program_running || e2e_fail "the program ended during playback"
    [ "$SECONDS" -le "$deadline" ] || e2e_fail "the frame caption did not change during playback"
    sleep 0.1
done
# ... and ends: the caption stays as it is from one look to the next.
deadline=$((SECONDS + E2E_TIMEOUT))
while sleep 0.5; window_part "$main" "$caption_part" "$E2E_TMP/caption-later.png";
    ! e2e_same_image "$E2E_TMP/caption-end.png" "$E2E_TMP/caption-later.png"; do
    e2e_program_running || e2e_fail "the program ended during playback"
    [ "$SECONDS" -le "$deadline" ] || e2e_fail "the frame caption still changes: playback did not end"
    cp "$E2E_TMP/caption-later.png" "$E2E_TMP/caption-end.png"
done
e2e_keep_shot "$main" 02-played
e2e_copy_canvas "$main" "$E2E_TMP/last-frame.png"
cmp -s "$E2E_DATA/e2e/three_sequences.rzf" "$DRAWING" || e2e_fail "playback changed the drawing"

# The editor's own picture of sequence 3: the same players and ball (the
# animation frame keeps the triangles of the last segment's start sequence).
arrow_x=$((21 + 288))
next_y=$((menu_height + 362 + 20))
e2e_click "$main" "$arrow_x" "$next_y"
e2e_click "$main" "$arrow_x" "$next_y"
e2e_copy_canvas "$main" "$E2E_TMP/seq3.png"
e2e_keep_shot "$main" 03-sequence3
below_triangles "$E2E_TMP/last-frame.png" "$E2E_TMP/last-below.png"
below_triangles "$E2E_TMP/seq3.png" "$E2E_TMP/seq3-below.png"
e2e_same_image "$E2E_TMP/last-below.png" "$E2E_TMP/seq3-below.png" ||
    e2e_fail "the last frame differs from sequence 3 in $(e2e_pixel_difference "$E2E_TMP/last-below.png" "$E2E_TMP/seq3-below.png") pixels"
e2e_same_image "$E2E_TMP/seq1.png" "$E2E_TMP/seq3.png" && e2e_fail "sequence 3 looks like sequence 1"

# F4: the full-screen window covers the screen.
e2e_key "$main" F4
full=$(e2e_wait_other_window "$E2E_MAIN_TITLE" "$main")
read -r fx fy fw fh < <(e2e_window_geometry "$full")
screen=$(xdpyinfo 2>/dev/null | sed -n 's/ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p' | head -n 1)
[ "${fw}x${fh}" = "${screen:-1280x1024}" ] && [ "$fx" = 0 ] && [ "$fy" = 0 ] ||
    e2e_fail "the full-screen window is ${fw}x${fh} at $fx,$fy, the screen ${screen:-1280x1024}"
e2e_keep_shot "$full" 04-full-screen

# Esc closes it; playback stops and the editor shows sequence 1 as saved.
e2e_key "$full" Escape
e2e_wait_window_closed "$full"
e2e_copy_canvas "$main" "$E2E_TMP/after-esc.png"
e2e_same_image "$E2E_TMP/seq1.png" "$E2E_TMP/after-esc.png" ||
    e2e_fail "after the full-screen window closed the editor does not show sequence 1"
e2e_keep_shot "$main" 05-after-esc

e2e_close_window "$main"
e2e_wait_exit || e2e_fail "the program did not end cleanly after its window closed (status $?)"
cmp -s "$E2E_DATA/e2e/three_sequences.rzf" "$DRAWING" || e2e_fail "the drawing was changed"
e2e_log "animation: playback to the end, full screen and Esc passed"
