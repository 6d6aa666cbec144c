#!/usr/bin/env bash
# scripts/deps.sh installs only what is missing, and both of its apt-get calls
# wait for the package locks instead of failing when another apt-get holds
# them. The package tools are stand-ins on PATH that record their arguments.
set -euo pipefail

ROOT=${1:?the source folder}
TMP=$(mktemp -d "${TMPDIR:-/tmp}/tactiform-deps.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/bin"

fail() {
    echo "test_deps: FAIL: $*" >&2
    exit 1
}

# dpkg-query: every package but cmake is missing.
cat >"$TMP/bin/dpkg-query" <<'SH'
#!/usr/bin/env bash
[ "${!#}" = cmake ] && printf 'install ok installed' && exit 0
exit 1
SH
# apt-get and sudo: one line of arguments per call.
cat >"$TMP/bin/apt-get" <<SH
#!/usr/bin/env bash
echo "\$*" >>"$TMP/apt.log"
SH
cat >"$TMP/bin/sudo" <<'SH'
#!/usr/bin/env bash
exec "$@"
SH
chmod +x "$TMP/bin/"*

PATH="$TMP/bin:$PATH" bash -c "source '$ROOT/scripts/deps.sh' && ensure_packages" >/dev/null

[ -s "$TMP/apt.log" ] || fail "apt-get was not called"
[ "$(wc -l <"$TMP/apt.log")" -eq 2 ] || fail "expected update and install, got: $(cat "$TMP/apt.log")"
while read -r line; do
    case " $line " in
    *" -o DPkg::Lock::Timeout=300 "*) ;;
    *) fail "apt-get does not wait for the lock: $line" ;;
    esac
done <"$TMP/apt.log"
grep -q ' update' "$TMP/apt.log" || fail "no update: $(cat "$TMP/apt.log")"
install=$(grep ' install ' "$TMP/apt.log") || fail "no install: $(cat "$TMP/apt.log")"
case " $install " in
*" cmake "*) fail "installs cmake, which is there: $install" ;;
esac
case " $install " in
*" ninja-build "*) ;;
*) fail "does not install the missing ninja-build: $install" ;;
esac
echo "test_deps: ok"
