#!/usr/bin/env bash
# vx_start_xvfb waits for a whole line with the display number, however late
# within its deadline, and says why when none comes; Xvfb never outlives the
# shell, and the number's file goes. Xvfb is a stub that behaves as
# VX_TEST_XVFB says.
# shellcheck source=tests/scripts/assert.sh
source "$(dirname "${BASH_SOURCE[0]}")/assert.sh"

cat >"$tmp/bin/Xvfb" <<'STUB'
#!/bin/sh
echo $$ >>"$VX_TEST_DIR/pids"
case "$VX_TEST_XVFB" in
  late) sleep 1.5; echo 7 >&3 ;;
  partial) printf 4 >&3; sleep 1; echo 2 >&3 ;;
  silent) ;;
  dies) echo "Fatal server error: no screens found" >&2; exit 1 ;;
esac
exec sleep 300
STUB
chmod +x "$tmp/bin/Xvfb"

# The shell under test, as scripts/run uses it; a program started after it
# stands for the editor.
# shellcheck disable=SC2016 # expanded by that shell
caller='
  set -euo pipefail
  source "$VX_ROOT/scripts/xvfb"
  vx_start_xvfb "$VX_TEST_DIR/xvfb.log" || exit 1
  sh -c "echo \"editor on \$DISPLAY\""
'

trim() {
  local s="${1#"${1%%[! ]*}"}"
  echo "${s%"${s##*[! ]}"}"
}

# A deadline of "-" leaves VX_XVFB_WAIT unset, and one that is no number
# counts as unset: 30 s.
#  Xvfb   |deadline|status|output        |error output
rows=(
  "late   |-       |0     |editor on :7  |"
  "late   |soon    |0     |editor on :7  |"
  "partial|-       |0     |editor on :42 |"
  "silent |1       |1     |              |Xvfb gave no display number in 1 s; the editor does not start. Its log (DIR/xvfb.log):"
  "dies   |-       |1     |              |Xvfb ended without starting; the editor does not start. Its log (DIR/xvfb.log):
Fatal server error: no screens found"
)
n=0
for row in "${rows[@]}"; do
  IFS='|' read -r -d '' xvfb deadline expected out err <<<"$row"
  xvfb="$(trim "$xvfb")" deadline="$(trim "$deadline")" expected="$(trim "$expected")"
  out="$(trim "$out")" err="${err%$'\n'}"
  what="Xvfb $xvfb, deadline $deadline"
  dir="$tmp/$((n += 1))"
  mkdir "$dir"
  if [ "$deadline" = - ]; then
    VX_ROOT="$root" VX_TEST_DIR="$dir" VX_TEST_XVFB="$xvfb" \
      start env -u VX_XVFB_WAIT bash -c "$caller" >"$dir/out" 2>"$dir/err"
  else
    VX_ROOT="$root" VX_TEST_DIR="$dir" VX_TEST_XVFB="$xvfb" VX_XVFB_WAIT="$deadline" \
      start bash -c "$caller" >"$dir/out" 2>"$dir/err"
  fi
  finish 20
  check_eq "$what: exit status" "$expected" "$status"
  check_eq "$what: output" "$out" "$(cat "$dir/out")"
  check_eq "$what: error output" "${err//DIR/$dir}" "$(cat "$dir/err")"
  check_ended "$what: Xvfb" "$(head -n1 "$dir/pids")"
  check_eq "$what: number files left" "" "$(find "$dir" -name 'xvfb-display.*')"
done

summary
