# shellcheck shell=bash disable=SC2034 # root, child and status are for the tests
# Sourced by the tests of scripts/: a temporary folder ($tmp) with stub
# programs first on PATH ($tmp/bin), checks that count failures, and bounded
# waits. The stubs write their process ids to a "pids" file in a folder
# under $tmp; when the test ends, failed or interrupted, whatever of theirs
# or of the shells it started still runs is killed and the folder removed.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/vxscripts.XXXXXX")" || exit 1
mkdir "$tmp/bin"
export PATH="$tmp/bin:$PATH"
failures=0
children=()

# True while the process runs (a zombie has ended).
alive() {
  local stat
  [[ "$1" =~ ^[0-9]+$ ]] || return 1
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ]
}

ended() {
  ! alive "$1"
}

# wait_for SECONDS COMMAND... : true once COMMAND is, within that time.
wait_for() {
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
    sleep 0.05
  done
}

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# check_eq WHAT EXPECTED ACTUAL
check_eq() {
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

# check_ended WHAT PID : the process is gone within a few seconds.
check_ended() {
  wait_for 5 ended "$2" || fail "$1: process $2 still runs"
}

# start COMMAND... : runs it in the background as a child to clean up; its
# process id in $child. It gets a process group of its own (job control), so
# the signals sent to it are not ignored and a group kill reaches its own
# children.
start() {
  set -m
  "$@" &
  child=$!
  set +m
  children+=("$child")
}

# finish SECONDS : waits that long for $child to end and sets $status (or
# fails, and kills it).
finish() {
  status=
  if wait_for "$1" ended "$child"; then
    wait "$child" 2>/dev/null
    status=$?
  else
    fail "the shell under test did not end in $1 s"
    kill -KILL -- "-$child" 2>/dev/null
  fi
}

vx_test_cleanup() {
  local pid
  for pid in "${children[@]}" $(cat "$tmp"/*/pids 2>/dev/null); do
    alive "$pid" && kill -KILL -- "-$pid" "$pid" 2>/dev/null
  done
  rm -rf "$tmp"
}
trap vx_test_cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The result of the whole test.
summary() {
  if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
