#!/usr/bin/env bash
# The program starts, shows its first window and can be ended.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

# The first window the program shows at start (case-insensitive regular expression).
FIRST_WINDOW='tactiform'

e2e_start_program
window=$(e2e_wait_window "$FIRST_WINDOW")
read -r _ _ width height < <(e2e_window_geometry "$window")
[ "$width" -gt 0 ] && [ "$height" -gt 0 ] || e2e_fail "the first window has no size"
e2e_program_running || e2e_fail "the program ended after showing its first window"
e2e_log "first window: '$(e2e_window_name "$window")' ${width}x${height}"
# The coach's drawings are kept in the documents folder, made at the first start.
drawings="$HOME/Documents/Tactiform"
[ -d "$drawings" ] || e2e_fail "no drawings folder in $HOME/Documents"

# The program ignores the file-size signal: a write beyond `ulimit -f` then
# fails with a message rather than ending the program.
signal=$(kill -l XFSZ)
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$E2E_PID/status")
(((16#$ignored >> (signal - 1)) & 1)) ||
    e2e_fail "the file-size signal is not ignored (SigIgn: $ignored)"

# A file dialog that names no folder of its own starts in the drawings folder,
# not in the folder the program was started from ($E2E_TMP): a bare name typed
# into the new drawing's save dialog makes the drawing there.
start=$(e2e_wait_window "$E2E_START_TITLE")
e2e_click "$start" 35 133 # New File
e2e_start_dialog_next "$start"
save=$(e2e_wait_window '^Select new game$')
e2e_type "$save" "fresh.rzf"
e2e_key "$save" Return
made() { [ -e "$drawings/fresh.rzf" ] || [ -e "$E2E_TMP/fresh.rzf" ]; }
e2e_wait_for "the new drawing is made" made
[ -e "$drawings/fresh.rzf" ] && [ ! -e "$E2E_TMP/fresh.rzf" ] ||
    e2e_fail "the new drawing was made in the folder the program was started from"
e2e_stop_program
