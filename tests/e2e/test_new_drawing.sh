#!/usr/bin/env bash
# A new drawing from the start dialog through the players page and the
# playfield page to the main window, with the keyboard and the mouse; then the
# drawing file holds the banner and the settings chosen on the way.
source "${E2E_LIB:-$(dirname "$0")/lib.sh}" "$@"

export TACTIFORM_SPLASH_MS=300
drawing="$E2E_TMP/drawings/new play.rzf"
mkdir -p "$(dirname "$drawing")"

# Waits until window $1 is no longer visible.
wait_closed() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while e2e_visible_windows '.' | grep -qx "$1"; do
        [ "$SECONDS" -le "$deadline" ] || e2e_fail "window $1 did not close"
        e2e_program_running || e2e_fail "the program ended"
        sleep 0.1
    done
}

# Waits for a visible window other than $1 whose name matches $2 (the pages
# are named exactly "Tactiform") and prints its id.
wait_next_page() {
    local deadline=$((SECONDS + E2E_TIMEOUT)) id
    while [ "$SECONDS" -le "$deadline" ]; do
        id=$(e2e_visible_windows "${2:-^Tactiform\$}" | grep -vx "${1:-none}" | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        e2e_program_running || e2e_fail "the program ended before the next page"
        sleep 0.1
    done
    e2e_fail "no next page; visible windows: $(e2e_window_names | tr '\n' '|')"
}

# Value of a key in a section of the drawing (sections and keys in any case).
value() { e2e_ini_get "$drawing" "$1" "$2"; }

# Waits until the key holds the value: the window may still be saving.
expect() { e2e_expect_value "$drawing" "$@"; }

e2e_start_program

# The start dialog follows the splash. "New File" sits in the dialog's frame
# of options; Next stands below the language list.
start=$(e2e_wait_window "$E2E_START_TITLE")
e2e_click "$start" 35 133
e2e_start_dialog_next "$start"

save=$(e2e_wait_window '^Select new game$')
e2e_type "$save" "$drawing"
e2e_key "$save" Return
wait_closed "$start"
[ -f "$drawing" ] || e2e_fail "the new drawing file was not made"
# Until the players page's Next, the file holds exactly the banner.
printf '       Tactiform        \r\n  www.tactiform.example \r\n GX  Script  Generator  \r\n\r\n========================\r\n\r\n' |
    cmp -s - "$drawing" || e2e_fail "the new file is not exactly the banner"

# Players page: the focus starts on offense slot 0. Untick it, give it the
# label "PG" (the box selects its text on Tab), tick it again. Enter typed
# there leaves the page where it is; Next, the last control before slot 0
# in the Tab order, goes on with Enter.
players=$(wait_next_page)
e2e_key "$players" space Tab
e2e_type "$players" "PG"
e2e_key "$players" Return
e2e_wait_idle "$players"
e2e_visible_windows '' | grep -qx "$players" || e2e_fail "Enter in a label box left the players page"
e2e_key "$players" shift+Tab space
e2e_key "$players" shift+Tab Return
wait_closed "$players"

# Playfield page: the focus starts on "|<"; Tab leads to "<" and ">": two
# presses of ">" give court 3. Back over "<" and "|<" is Next.
playfield=$(wait_next_page "$players")
e2e_key "$playfield" Tab Tab space space
e2e_key "$playfield" shift+Tab shift+Tab shift+Tab Return
wait_closed "$playfield"

# The main window opens on the drawing, whatever its title says.
main=$(wait_next_page "$playfield" '.')
e2e_wait_painted "$main"
e2e_program_running || e2e_fail "the program ended after the main window opened"
e2e_log "main window: '$(e2e_window_name "$main")'"

expect Config colorOff 16711680
expect Config colorDef 255
expect Config colorOffFont 16777215
expect Config line 1
expect Config font "Arial,238,"
expect Config txtOff0 PG
expect Config txtOff11 12
expect Config txtDef11 12
expect Config court 3
expect Config courtColor 16777215
expect Config courtTexture 1
expect Config useTexture 0
expect Config txtTitle "Your Title here..."
expect Config txtHead "your comment here..."
expect Frame1 frame 1
[ -n "$(value Frame1 off11)" ] || e2e_fail "offense player 11 has no position"
[ -n "$(value Frame1 def11)" ] || e2e_fail "defense player 11 has no position"
[ -z "$(value Config bodyType)" ] || e2e_fail "bodyType written for round tokens"
grep -q '^\[Config\]' "$drawing" || e2e_fail "no Config section"

e2e_stop_program
e2e_log "new drawing walked through: $(grep -c '=' "$drawing") keys"
