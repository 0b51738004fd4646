#!/usr/bin/env bash
# A signal while vx_start_jack waits for a server stops that server, then
# reaches the caller's own trap (or ends the shell, where there is none). The
# server is a stub that never answers.
# shellcheck source=tests/scripts/assert.sh
source "$(dirname "${BASH_SOURCE[0]}")/assert.sh"

cat >"$tmp/bin/jackd" <<'STUB'
#!/bin/sh
echo $$ >>"$VX_TEST_DIR/pids"
exec sleep 300
STUB
# No server answers under any name.
cat >"$tmp/bin/jack_lsp" <<'STUB'
#!/bin/sh
echo "$JACK_DEFAULT_SERVER" >>"$VX_TEST_DIR/lsp"
exit 1
STUB
chmod +x "$tmp/bin/jackd" "$tmp/bin/jack_lsp"

# Names of our own, so that no other run's lock is in the way; their locks
# go with the test.
prefix="vxscripts$$"
lock_cleanup() {
  rm -f "/tmp/vxjack-$(id -u)-$prefix-"*.lock
  vx_test_cleanup
}
trap lock_cleanup EXIT

# The shell under test: $1 is "trap" when it has traps of its own, which
# write the signal's name and exit 3.
# shellcheck disable=SC2016 # expanded by that shell
caller='
  set -euo pipefail
  source "$VX_ROOT/scripts/jackserver"
  if [ "$1" = trap ]; then
    for sig in INT TERM HUP; do
      trap "echo $sig >\"\$VX_TEST_DIR/caller-trap\"; exit 3" "$sig"
    done
  fi
  vx_start_jack "$VX_PREFIX" "$VX_TEST_DIR" --no-realtime -d dummy
  echo "started"
'

# The stub runs, and jack_lsp was asked again after its start: the shell is
# in the wait, its trap set.
waiting() {
  [ -s "$dir/pids" ] && [ "$(wc -l <"$dir/lsp")" -ge 2 ]
}

#   signal  caller's trap  exit status
rows=(
  "TERM     trap           3"
  "INT      trap           3"
  "HUP      trap           3"
  "TERM     none           143"
  "INT      none           130"
)
n=0
for row in "${rows[@]}"; do
  read -r sig traps expected <<<"$row"
  what="$sig, caller's trap: $traps"
  dir="$tmp/$((n += 1))"
  mkdir "$dir"
  : >"$dir/lsp"
  VX_ROOT="$root" VX_TEST_DIR="$dir" VX_PREFIX="$prefix" \
    start bash -c "$caller" caller "$traps" >"$dir/out" 2>&1
  if ! wait_for 10 waiting; then
    fail "$what: the shell never waited for the stub server"
    continue
  fi
  stub="$(head -n1 "$dir/pids")"
  kill -"$sig" "$child"
  finish 10
  check_eq "$what: exit status" "$expected" "$status"
  check_ended "$what: the stub server" "$stub"
  if [ "$traps" = trap ]; then
    check_eq "$what: the caller's trap" "$sig" "$(cat "$dir/caller-trap" 2>/dev/null)"
  fi
  check_eq "$what: servers started" 1 "$(wc -l <"$dir/pids")"
done

summary
