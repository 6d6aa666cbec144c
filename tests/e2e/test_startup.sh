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
[ -d "$HOME/Documents/Tactiform" ] || e2e_fail "no drawings folder in $HOME/Documents"
e2e_stop_program
