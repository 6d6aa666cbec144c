#!/usr/bin/env bash
# Saved drawings open from the start dialog: a proper one, a damaged one and a
# file that is no drawing at all. Each opens a window of the program without
# a crash, and opening changes nothing in the file.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

export TACTIFORM_SPLASH_MS=300

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

open_drawing() {
    local name=$1
    local drawing="$E2E_TMP/drawings/$name"
    mkdir -p "$(dirname "$drawing")"
    cp "$E2E_DATA/startup/$name" "$drawing"

    e2e_start_program
    # "Saved File" is chosen when the dialog opens; Next goes on.
    local start
    start=$(e2e_wait_window '^Tactiform - Basketball$')
    e2e_start_dialog_next "$start"
    local dialog
    dialog=$(e2e_wait_window '^Select existing game$')
    e2e_type "$dialog" "$drawing"
    e2e_key "$dialog" Return

    # The start dialog closes and another window of the program shows the
    # drawing, whatever its title says.
    local deadline=$((SECONDS + E2E_TIMEOUT)) main=""
    while [ "$SECONDS" -le "$deadline" ]; do
        e2e_program_running || e2e_fail "$name: the program ended while opening the drawing"
        if ! visible '.' | grep -qx "$start"; then
            main=$(visible '.' | grep -vx "$dialog" | head -n 1 || true)
            [ -n "$main" ] && break
        fi
        sleep 0.1
    done
    [ -n "$main" ] || e2e_fail "$name: no window after the start dialog; visible: $(e2e_window_names | tr '\n' '|')"
    sleep 1
    e2e_program_running || e2e_fail "$name: the program ended after opening the drawing"
    cmp -s "$E2E_DATA/startup/$name" "$drawing" || e2e_fail "$name: opening changed the file"
    e2e_log "$name: opened in '$(e2e_window_name "$main")'"
    e2e_stop_program
}

open_drawing saved.rzf
open_drawing damaged.rzf
open_drawing not_a_drawing.rzf
