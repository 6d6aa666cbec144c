#!/usr/bin/env bash
# Saved drawings open from the start dialog: a proper one and a damaged one
# (wild values, still text) each open a window of the program without a crash;
# a file holding binary data and a picture renamed are no drawings: they are
# refused with a message and the start dialog stays. Opening or refusing
# changes nothing in the file.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

export TACTIFORM_SPLASH_MS=300

open_drawing() {
    local name=$1
    local drawing start dialog
    drawing=$(e2e_fixture "startup/$name")

    e2e_start_program
    e2e_choose_saved_drawing "$drawing"
    start=$E2E_START_DIALOG
    dialog=$E2E_FILE_DIALOG

    # The start dialog closes and another window of the program shows the
    # drawing, whatever its title says.
    local deadline=$((SECONDS + E2E_TIMEOUT)) main=""
    while [ "$SECONDS" -le "$deadline" ]; do
        e2e_program_running || e2e_fail "$name: the program ended while opening the drawing"
        if ! e2e_visible_windows '.' | grep -qx "$start"; then
            main=$(e2e_visible_windows '.' | grep -vx "$dialog" | head -n 1 || true)
            [ -n "$main" ] && break
        fi
        sleep 0.1
    done
    [ -n "$main" ] || e2e_fail "$name: no window after the start dialog; visible: $(e2e_window_names | tr '\n' '|')"
    # The window paints what it opened; a crash on the way to that shows here.
    e2e_wait_painted "$main"
    e2e_program_running || e2e_fail "$name: the program ended after opening the drawing"
    cmp -s "$E2E_DATA/startup/$name" "$drawing" || e2e_fail "$name: opening changed the file"
    e2e_log "$name: opened in '$(e2e_window_name "$main")'"
    e2e_stop_program
}

refuse_drawing() {
    local name=$1
    local drawing start
    drawing=$(e2e_fixture "startup/$name")

    e2e_start_program
    e2e_choose_saved_drawing "$drawing"
    start=$E2E_START_DIALOG

    # The message names the file; the start dialog stays behind it.
    local message
    message=$(e2e_wait_window '^Tactiform$')
    e2e_window_shot "$message" "$E2E_TMP/refused-$name.png"
    e2e_visible_windows '.' | grep -qx "$start" || e2e_fail "$name: the start dialog closed"
    e2e_key "$message" Return
    e2e_wait_window_closed "$message"
    # The start dialog still answers: its Next opens the file dialog again, so
    # the program has handled everything that followed the refusal, and no
    # drawing window came of it.
    e2e_program_running || e2e_fail "$name: the program ended after refusing the file"
    e2e_visible_windows '.' | grep -qx "$start" || e2e_fail "$name: the start dialog is gone"
    e2e_start_dialog_next "$start"
    e2e_wait_window '^Select existing game$' >/dev/null
    [ -z "$(e2e_visible_windows '^Tactiform$')" ] || e2e_fail "$name: a drawing window opened"
    cmp -s "$E2E_DATA/startup/$name" "$drawing" || e2e_fail "$name: refusing changed the file"
    e2e_log "$name: refused"
    e2e_stop_program
}

open_drawing saved.rzf
open_drawing damaged_text.rzf
refuse_drawing damaged.rzf
refuse_drawing not_a_drawing.rzf
