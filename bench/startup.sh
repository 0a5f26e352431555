#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (process start to its window shown) and peak memory of
# corvella against a minimal Qt Widgets program that shows one empty window,
# both measured as whole processes under Xvfb, alternating, RUNS times each.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (default: build-bench, 15)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
runs=${2:-15}
corvella=$build/src/app/corvella
minimal=$build/bench/minimal_window
for program in "$corvella" "$minimal"; do
  [ -x "$program" ] || { echo "missing $program: build with -DCORVELLA_BENCH=ON" >&2; exit 1; }
done

work=$(mktemp -d)
# A display number that no other X server holds.
number=$((90 + RANDOM % 100))
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=:$number
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb did not start on $display" >&2; exit 1; }

# Corvella runs in a working folder with the shipped lists, as a user's would.
mkdir -p "$work/corvella"
cp data/symbols.txt data/commands.txt "$work/corvella/"

# Corvella's title names the open file, if any, and marks unsaved changes
# with a *; at start it has neither.
corvella_title='(.+ - )?Corvella Version 2\.0 beta\*?'

# One run: prints "<milliseconds to the window shown> <peak resident KiB>
# <CPU milliseconds to the window shown>". The CPU time (all threads, from the
# scheduler's own count) is steadier than the wall time on a busy machine.
measure() {
  local program=$1 title=$2 folder=$3 pid start now hwm cpu
  start=$(date +%s%N)
  (cd "$folder" && exec "$program") >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$program exited early" >&2; return 1; }
    sleep 0.005
  done
  now=$(date +%s%N)
  cpu=$(cat /proc/"$pid"/task/*/schedstat | awk '{ns += $1} END {print int(ns / 1000000)}')
  sleep 0.5  # let it settle before reading its peak memory
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((now - start) / 1000000)) $hwm $cpu"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

: >"$work/corvella.txt"
: >"$work/minimal.txt"
for _ in $(seq "$runs"); do
  measure "$PWD/$corvella" "$corvella_title" "$work/corvella" >>"$work/corvella.txt"
  measure "$PWD/$minimal" "Minimal Window" "$work" >>"$work/minimal.txt"
done

c_ms=$(cut -d' ' -f1 "$work/corvella.txt" | median)
m_ms=$(cut -d' ' -f1 "$work/minimal.txt" | median)
c_kb=$(cut -d' ' -f2 "$work/corvella.txt" | median)
m_kb=$(cut -d' ' -f2 "$work/minimal.txt" | median)
c_cpu=$(cut -d' ' -f3 "$work/corvella.txt" | median)
m_cpu=$(cut -d' ' -f3 "$work/minimal.txt" | median)
printf '%-22s %10s %10s %8s %6s\n' "median of $runs runs" corvella minimal ratio goal
printf '%-22s %8s ms %8s ms %7.2fx %5.1fx\n' "start-up to window" "$c_ms" "$m_ms" \
  "$(awk "BEGIN {print $c_ms / $m_ms}")" 1.3
printf '%-22s %7s KiB %7s KiB %7.2fx %5.1fx\n' "peak memory" "$c_kb" "$m_kb" \
  "$(awk "BEGIN {print $c_kb / $m_kb}")" 1.3
printf '%-22s %8s ms %8s ms %7.2fx\n' "CPU time to window" "$c_cpu" "$m_cpu" \
  "$(awk "BEGIN {print $c_cpu / ($m_cpu > 0 ? $m_cpu : 1)}")"
