#!/usr/bin/env bash
# Export of a saved drawing of five sequences through the real file dialogs:
# File > Export > Pictures as press.bmp gives press1.bmp to press5.bmp (24-bit
# bitmaps of the canvas's size, the first showing the red token of player 1
# where sequence 1 has it) and nothing else; File > Export > HTML - WebPages
# writes the page with its logo and one picture a sequence, line by line with
# CR LF; a second web export to the same name asks "File exist.Overwrite ?",
# and Yes replaces the page. The window shows sequence 1 again afterwards.
#
# E2E_SHOTS=<folder> keeps screenshots of the dialogs there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

OUT="$E2E_TMP/export"
mkdir -p "$OUT"
DRAWING=$(e2e_fixture e2e/five_sequences.rzf five.rzf)
export TACTIFORM_SPLASH_MS=100

# Whether the file is a whole 24-bit bitmap of the given size ("W x H"): its
# header says so and the file is as long as the header says.
is_bitmap() {
    grep -q "PC bitmap, Windows 3.x format, $2 x 24" <<<"$(file -b "$1" 2>/dev/null)" &&
        [ "$(stat -c %s "$1")" = "$(od -An -t u4 -j 2 -N 4 "$1" | tr -d ' ')" ]
}

pictures_written() {
    local k
    for k in 1 2 3 4 5; do
        is_bitmap "$OUT/press$k.bmp" "361 x 330" || return 1
    done
}

web_page_written() {
    grep -q '^</html>' "$OUT/web/play.html" 2>/dev/null &&
        is_bitmap "$OUT/web/img5.bmp" "361 x 330" &&
        is_bitmap "$OUT/web/Tactiformlogo.bmp" "173 x 53"
}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# Chooses a file name in the save dialog of the given title.
save_as() {
    local title=$1 path=$2 dialog
    dialog=$(e2e_wait_window "$title")
    e2e_keep_shot "$dialog" "$(basename "$path")-dialog"
    e2e_type "$dialog" "$path"
    e2e_key "$dialog" Return
    e2e_wait_window_closed "$dialog"
}

e2e_start_program
main=$(e2e_open_drawing "$DRAWING")
cp "$DRAWING" "$E2E_TMP/before.rzf"
e2e_copy_canvas "$main" "$E2E_TMP/seq1.png"

# File > Export > Pictures (the second item of the submenu).
e2e_key "$main" alt+f x Down Return
save_as 'Select name of pictures and export folder\.' "$OUT/press.bmp"
e2e_wait_for "the five pictures are written" pictures_written
for k in 1 2 3 4 5; do
    info=$(file -b "$OUT/press$k.bmp")
    grep -q 'PC bitmap, Windows 3.x format, 361 x 330 x 24' <<<"$info" ||
        e2e_fail "press$k.bmp is not a 361 x 330 24-bit bitmap: $info"
done
[ "$(ls "$OUT" | tr '\n' ' ')" = "press1.bmp press2.bmp press3.bmp press4.bmp press5.bmp " ] ||
    e2e_fail "the picture export left: $(ls "$OUT" | tr '\n' ' ')"
# Player 1 of sequence 1 is a red token whose cell starts at 10,100; the
# label stands in its middle.
token=$(pixel "$OUT/press1.bmp" 16 113)
[ "$token" = "srgb(255,0,0)" ] || [ "$token" = "red" ] ||
    e2e_fail "press1.bmp shows $token at 16,113, expected the red token"
# The same picture as the canvas shows for sequence 1.
convert "$OUT/press1.bmp" "$E2E_TMP/press1.png"
e2e_same_image "$E2E_TMP/press1.png" "$E2E_TMP/seq1.png" ||
    e2e_fail "press1.bmp differs from the canvas of sequence 1"
# Sequence 2 has the player elsewhere.
[ "$(pixel "$OUT/press2.bmp" 16 113)" != "$token" ] || e2e_fail "press2.bmp shows sequence 1"
e2e_copy_canvas "$main" "$E2E_TMP/after-pictures.png"
e2e_same_image "$E2E_TMP/after-pictures.png" "$E2E_TMP/seq1.png" ||
    e2e_fail "after the picture export the window does not show sequence 1"

# File > Export > HTML - WebPages (the first item).
mkdir -p "$OUT/web"
e2e_key "$main" alt+f x Return
save_as 'Select name of web page' "$OUT/web/play.html"
e2e_wait_for "the web page is written" web_page_written
[ "$(ls "$OUT/web" | tr '\n' ' ')" = "Tactiformlogo.bmp img1.bmp img2.bmp img3.bmp img4.bmp img5.bmp play.html " ] ||
    e2e_fail "the web export left: $(ls "$OUT/web" | tr '\n' ' ')"
grep -q 'PC bitmap, Windows 3.x format, 173 x 53 x 24' <<<"$(file -b "$OUT/web/Tactiformlogo.bmp")" ||
    e2e_fail "the logo is $(file -b "$OUT/web/Tactiformlogo.bmp")"
cmp -s "$OUT/web/img1.bmp" "$OUT/press1.bmp" || e2e_fail "img1.bmp differs from press1.bmp"

page="$OUT/web/play.html"
lines=$(wc -l <"$page")
crlf=$(grep -c $'\r$' "$page")
[ "$lines" = "$crlf" ] || e2e_fail "only $crlf of the $lines lines of the page end with CR LF"
tr -d '\r' <"$page" >"$E2E_TMP/page.txt"
expect_line() {
    grep -qxF -- "$1" "$E2E_TMP/page.txt" || e2e_fail "the page lacks the line: $1"
}
[ "$(head -n 1 "$E2E_TMP/page.txt")" = "<html>" ] || e2e_fail "the page does not start with <html>"
[ "$(tail -n 1 "$E2E_TMP/page.txt")" = "</html>" ] || e2e_fail "the page does not end with </html>"
expect_line '<meta http-equiv=Content-Type content="text/html; charset=Windows-1250">'
expect_line '<img src="Tactiformlogo.bmp" alt=" -Tactiform Logo- ">'
expect_line '<H2 ALIGN=CENTER>Five</H2>'
expect_line '<H4 ALIGN=LEFT>one</H4>'
expect_line '<img src="img5.bmp" alt=" -Tactiform sequence- ">'
expect_line 'fifth'
# Five sequences in two columns: three picture rows and three note rows.
[ "$(grep -cxF '<tr>' "$E2E_TMP/page.txt")" = 6 ] || e2e_fail "the table does not have 6 rows"

# The same name again: the question, and Yes replaces the page.
printf 'old page\r\n' >"$page"
e2e_key "$main" alt+f x Return
dialog=$(e2e_wait_window 'Select name of web page')
e2e_type "$dialog" "$page"
e2e_key "$dialog" Return
question=$(e2e_wait_other_window '^Tactiform$' "$main")
e2e_keep_shot "$question" overwrite-question
e2e_key "$question" Return
deadline=$((SECONDS + E2E_TIMEOUT))
until grep -q '^</html>' "$page"; do
    [ "$SECONDS" -le "$deadline" ] || e2e_fail "Yes did not replace the page"
    sleep 0.2
done
e2e_copy_canvas "$main" "$E2E_TMP/after-web.png"
e2e_same_image "$E2E_TMP/after-web.png" "$E2E_TMP/seq1.png" ||
    e2e_fail "after the web export the window does not show sequence 1"

cmp -s "$DRAWING" "$E2E_TMP/before.rzf" || e2e_fail "exporting changed the drawing"
e2e_close_window "$main"
e2e_wait_exit || e2e_fail "the program did not end cleanly (status $?)"
e2e_log "export passed"
