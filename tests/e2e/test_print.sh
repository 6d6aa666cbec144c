#!/usr/bin/env bash
# Printing and print preview on a saved drawing of five sequences: File >
# Print > Big Pictures through the real print dialog, which on a machine
# without a print service prints to a PDF file (print.pdf in the home folder),
# gives two pages with the title on page 1 and the footers "Page 1 of 2" and
# "Page 2 of 2"; File > Print Preview > Big Pictures opens the preview window,
# which steps to page 2 and closes; its Print button leads to the print
# dialog, which prints nothing when cancelled.
#
# E2E_SHOTS=<folder> keeps screenshots of the windows there.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

DRAWING=$(e2e_fixture e2e/five_sequences.rzf five.rzf)
PDF="$HOME/print.pdf"
export TACTIFORM_SPLASH_MS=100

e2e_start_program
main=$(e2e_open_drawing "$DRAWING")
cp "$DRAWING" "$E2E_TMP/before.rzf"

# File > Print > Big Pictures: the print dialog offers the PDF file; Print.
e2e_key "$main" alt+f p Return
print=$(e2e_wait_window '^Tactiform Print$')
e2e_keep_shot "$print" print-dialog
e2e_key "$print" Return
e2e_wait_window_closed "$print"
deadline=$((SECONDS + E2E_TIMEOUT))
until [ -s "$PDF" ] && pdfinfo "$PDF" >/dev/null 2>&1; do
    [ "$SECONDS" -le "$deadline" ] || e2e_fail "no PDF file $PDF after printing"
    sleep 0.2
done
pages=$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')
[ "$pages" = "2" ] || e2e_fail "the print-out has $pages pages, expected 2"
page1=$(pdftotext -f 1 -l 1 -layout "$PDF" -)
page2=$(pdftotext -f 2 -l 2 -layout "$PDF" -)
grep -q 'Five' <<<"$page1" || e2e_fail "page 1 lacks the title: $page1"
grep -q 'Page 1 of 2' <<<"$page1" || e2e_fail "page 1 lacks its footer: $page1"
grep -q 'first' <<<"$page1" || e2e_fail "page 1 lacks the note of sequence 1: $page1"
grep -q 'Page 2 of 2' <<<"$page2" || e2e_fail "page 2 lacks its footer: $page2"
grep -q 'fifth' <<<"$page2" || e2e_fail "page 2 lacks the note of sequence 5: $page2"
grep -q 'Five' <<<"$page2" && e2e_fail "page 2 repeats the header"
e2e_log "printed: $pages pages"

# File > Print Preview > Big Pictures: the window opens on page 1 at 50 %.
e2e_key "$main" alt+f r Return
preview=$(e2e_wait_window '^Print preview$')
e2e_wait_still "$preview" "$E2E_TMP/preview-1.png"
e2e_keep_shot "$preview" preview-page-1
# ">" steps to page 2: the shown picture changes.
e2e_click "$preview" $((3090 / 15 + 11)) $((60 / 15 + 12))
page_changed() {
    e2e_window_shot "$preview" "$E2E_TMP/preview-2.png"
    diff=$(compare -metric AE "$E2E_TMP/preview-1.png" "$E2E_TMP/preview-2.png" null: 2>&1 |
        sed 's/[^0-9].*//' || true)
    [ "${diff:-0}" -gt 100 ]
}
e2e_wait_for "the preview changes on Next page" page_changed
e2e_wait_still "$preview" "$E2E_TMP/preview-2.png"
e2e_keep_shot "$preview" preview-page-2
# Close.
e2e_click "$preview" $((8310 / 15 + 33)) $((30 / 15 + 13))
e2e_wait_window_closed "$preview"
[ "$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')" = "2" ] || e2e_fail "Close printed again"

# Print Preview > Small Pictures, then the preview's Print button: the preview
# closes and the print dialog opens; cancelling it prints nothing.
cp "$PDF" "$E2E_TMP/printed.pdf"
before=$(stat -c %.9Y "$PDF")
e2e_key "$main" alt+f r Down Return
preview=$(e2e_wait_window '^Print preview$')
sleep 1
e2e_keep_shot "$preview" preview-small
e2e_click "$preview" $((7170 / 15 + 13)) $((30 / 15 + 13))
print=$(e2e_wait_window '^Tactiform Print$')
e2e_wait_window_closed "$preview"
e2e_key "$print" Escape
e2e_wait_window_closed "$print"
e2e_wait_window_gone '^Tactiform Print$'
# The print command runs to its end before the main window takes another key:
# once a window opened by a key shows, whatever it would have printed is written.
e2e_key "$main" alt+f r Return
preview=$(e2e_wait_window '^Print preview$')
e2e_click "$preview" $((8310 / 15 + 33)) $((30 / 15 + 13))
e2e_wait_window_closed "$preview"
[ "$(stat -c %.9Y "$PDF")" = "$before" ] || e2e_fail "a cancelled print dialog printed (file time)"
cmp -s "$PDF" "$E2E_TMP/printed.pdf" || e2e_fail "a cancelled print dialog printed (file content)"
e2e_program_running || e2e_fail "the program ended after the cancelled print"

cmp -s "$DRAWING" "$E2E_TMP/before.rzf" || e2e_fail "printing changed the drawing"
e2e_close_window "$main"
e2e_wait_exit || e2e_fail "the program did not end cleanly (status $?)"
e2e_log "print and preview passed"
