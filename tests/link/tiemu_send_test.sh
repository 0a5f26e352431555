#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# corvella-build --send, --list and --receive against a real link: PedroM,
# the free calculator system Debian ships with the TiEmu emulator, runs in
# tiemu (started by scripts/start-emulator) under its own Xvfb, on the
# emulator's virtual cable.
#
#   tiemu_send_test.sh send CORVELLA_BUILD CALC_PEER WORKED_EXAMPLE.dat
#     sends the worked example in each of the three forms, checks with the
#     link libraries (calc_peer) that each arrived under its name and folder
#     with the exported file's data bytes, then the replace question: a taken
#     name is refused without --replace and replaced with it.
#   tiemu_send_test.sh receive CORVELLA_BUILD CALC_PEER WORKED_EXAMPLE.dat REAL.89p REAL.txt
#     sends the three forms, lists them and receives each back as the bar
#     Import reads from the exported file; puts the real tokenized program
#     REAL.89p on the calculator with the link libraries, receives it as
#     the file it was and as the text its editor shows (REAL.txt).
#   tiemu_send_test.sh no-calculator CORVELLA_BUILD "" WORKED_EXAMPLE.dat
#     sends, lists and receives with nobody on the virtual cable: a clear
#     message within a few seconds, status 1.
#   tiemu_send_test.sh broken-link CORVELLA_BUILD CALC_PEER
#     stops the emulator while a large program is on its way: the message
#     says the link broke, status 1.
#
# The virtual cable has fixed names in /tmp (two FIFOs and a shared memory
# segment), so as root the test runs in its own mount and IPC namespaces with
# a private /tmp; otherwise it cleans the names before and after itself. What
# the test needs from the real /tmp (a clone or a build there: this script,
# the programs, the data) is bound back at its own place in the private one.
# Its own network namespace too: with a private /tmp its X server would take a
# display number another test's X server holds, and X clients reach a display
# by an abstract socket name first, which only a network namespace keeps apart.
# Everything it starts is killed on exit, and each process is bounded by
# `timeout` in case this script itself is killed.
set -euo pipefail

if [ -z "${CORVELLA_TIEMU_PRIVATE:-}" ] && [ "$(id -u)" -eq 0 ] &&
  unshare -m -i -n --propagation private true 2>/dev/null; then
  export CORVELLA_TIEMU_PRIVATE=1
  # The real /tmp stays open as descriptor 9 while the private one covers it;
  # mount must not resolve /proc/self/fd/9 to the name /tmp.
  exec unshare -m -i -n --propagation private bash -c '
    exec 9</tmp
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    for path in "$0" "$@" "$PWD"; do
      case $path in /tmp/?*) ;; *) continue ;; esac
      top=${path#/tmp/}
      top=${top%%/*}
      [ -e "/tmp/$top" ] || [ ! -e "/proc/self/fd/9/$top" ] && continue
      if [ -d "/proc/self/fd/9/$top" ]; then mkdir "/tmp/$top"; else touch "/tmp/$top"; fi
      mount --no-canonicalize --bind "/proc/self/fd/9/$top" "/tmp/$top"
    done
    exec 9<&-
    exec "$0" "$@"' "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
# For a sanitizer build: the link library's own leak is not ours; it shows
# only with the slow unwinder, which sees through the library.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"

mode=$1
tool=$2
peer=${3:-}
example=${4:-}
real_program=${5:-}
real_text=${6:-}
start_emulator=$here/../../scripts/start-emulator
limit=120 # seconds any process of this test may live

work=$(mktemp -d)
to_pc=/tmp/.vlc_1_0
from_pc=/tmp/.vlc_0_1
# The key libticables derives with ftok("/tmp", 0x1234).
read -r tmp_dev tmp_ino < <(stat -c '%d %i' /tmp)
shm_key=$(printf '0x%08x' $(((0x34 << 24) | ((tmp_dev & 0xff) << 16) | (tmp_ino & 0xffff))))
pids=()

clear_cable() {
  rm -f "$to_pc" "$from_pc"
  ipcrm -M "$shm_key" 2>/dev/null || true
}

cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  clear_cable
  if [ "$status" -ne 0 ] && [ -f "$work/tiemu.log" ]; then
    echo "--- tiemu's output"
    tail -n 20 "$work/tiemu.log"
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*"
  exit 1
}

clear_cable

if [ "$mode" = no-calculator ]; then
  status=0
  "$tool" --send --cable tiemu --name alg "$example" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "exit status $status with no calculator; stderr: $(cat "$work/err")"
  expected="No calculator answers on TiEmu virtual cable port 2: is it connected and switched on?"
  grep -qF "$expected" "$work/err" || fail "stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "stdout: $(cat "$work/out")"
  echo "no calculator: $(cat "$work/err")"
  # The list and the receive say the same, within a few seconds.
  for command in "--list" "--receive main\\alg --keep $work/alg.89p"; do
    status=0
    started=$(date +%s%N)
    # shellcheck disable=SC2086 # the command's words
    "$tool" $command --cable tiemu >"$work/out" 2>"$work/err" || status=$?
    took=$((($(date +%s%N) - started) / 1000000))
    [ "$status" -eq 1 ] || fail "$command: exit status $status with no calculator"
    grep -qF "$expected" "$work/err" || fail "$command: stderr: $(cat "$work/err")"
    [ ! -s "$work/out" ] && [ ! -e "$work/alg.89p" ] || fail "$command wrote something"
    [ "$took" -lt 5000 ] || fail "$command took $took ms to say there is no calculator"
    echo "no calculator, $command: $took ms"
  done
  exit 0
fi

export HOME=$work/home
mkdir -p "$HOME"
timeout -k 5 "$limit" Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")

started=$(date +%s%N)
# TiEmu now and then loses its first connection to a new X server (X error 11,
# seen on a loaded machine) and exits at once: a second start is given then.
for attempt in 1 2; do
  rm -f "$work/tiemu.pid"
  timeout -k 5 "$limit" "$start_emulator" --home "$HOME" --pid-file "$work/tiemu.pid" \
    >"$work/tiemu.log" 2>&1 &
  starter=$!
  pids+=($starter)
  tiemu_pid=
  for _ in $(seq 1 300); do
    tiemu_pid=$(cat "$work/tiemu.pid" 2>/dev/null || true)
    [ -n "$tiemu_pid" ] && ls -l "/proc/$tiemu_pid/fd" 2>/dev/null | grep -q vlc_1_0 && break 2
    kill -0 "$starter" 2>/dev/null || break
    sleep 0.1
  done
  [ "$attempt" = 1 ] && ! kill -0 "$starter" 2>/dev/null && echo "tiemu ended at its start; starting it again" && continue
  break
done
[ -n "$tiemu_pid" ] && ls -l "/proc/$tiemu_pid/fd" 2>/dev/null | grep -q vlc_1_0 ||
  fail "tiemu did not open the cable"
ready=
for _ in $(seq 1 60); do
  if "$peer" ready 2>"$work/ready.err"; then
    ready=1
    break
  fi
  sleep 0.25
done
[ -n "$ready" ] || fail "PedroM did not answer on the virtual cable: $(grep -v "^$" "$work/ready.err" | tail -n 3)"
# PedroM answers before its shell is up.
sleep 3
echo "emulator ready after $((($(date +%s%N) - started) / 1000000)) ms"

if [ "$mode" = broken-link ]; then
  # A bar of 48 KB, which takes the emulator about 3 s to take in: the
  # emulator is stopped while the program is on its way.
  pad=$(printf '%070d' 0 | tr 0 x)
  {
    printf ':():Prgm:[['
    for m in 1 2 3 4 5 6 7 8; do printf '%s"M%d"' "$([ "$m" = 1 ] || echo ,)" "$m"; done
    printf ']'
    for i in 1 2 3 4 5 6 7 8 9 10; do
      printf '['
      for m in 1 2 3 4 5 6 7 8; do
        [ "$m" = 1 ] || printf ','
        printf '"I%d%d' "$m" "$i"
        for d in 1 2 3 4 5 6 7 8; do printf '\xa8d%d%s' "$d" "$pad"; done
        printf '"'
      done
      printf ']'
    done
    printf ']\xbbtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm'
  } >"$work/big.txt"
  "$tool" --import "$work/big.txt" --save "$work/big.dat" || fail "the large bar was not imported"
  status=0
  "$tool" --send --cable tiemu --name big "$work/big.dat" >"$work/out" 2>"$work/err" &
  sender=$!
  sleep 2 # the sender is then past its checks, waiting for the calculator
  kill "$tiemu_pid"
  wait "$sender" || status=$?
  [ "$status" -eq 1 ] || fail "exit status $status when the link broke; stderr: $(cat "$work/err")"
  grep -qF "The link broke while main\big was being sent" "$work/err" ||
    fail "stderr: $(cat "$work/err")"
  echo "broken link: $(cat "$work/err")"
  exit 0
fi

peer_data() { "$peer" data "$1" | od -An -tx1 -v; }

# check_arrived FILE FOLDER NAME: the directory list shows the program, and
# reading it back gives the exported file's data bytes.
check_arrived() {
  local file=$1 folder=$2 name=$3
  "$peer" dirlist >"$work/dirlist" || fail "no directory list"
  grep -q "^$folder\\\\$name type=0x12 " "$work/dirlist" ||
    fail "$folder\\$name is not on the calculator: $(cat "$work/dirlist")"
  rm -f "$work/back.89p"
  "$peer" recv "$folder" "$name" "$work/back.89p" || fail "could not read $folder\\$name back"
  [ "$(peer_data "$file")" = "$(peer_data "$work/back.89p")" ] ||
    fail "$folder\\$name came back with other bytes than $file holds"
}

# send FORM NAME FOLDER [OPTION]: corvella-build --send, expected to succeed.
send() {
  local form=$1 name=$2 folder=$3
  shift 3
  "$tool" --form "$form" --send --cable tiemu --name "$name" ${folder:+--folder "$folder"} "$@" \
    "$example" >"$work/out" 2>"$work/err" ||
    fail "send of $form as $name: $(cat "$work/err")"
  grep -q '^Sent ' "$work/out" || fail "no report of the send: $(cat "$work/out")"
}

if [ "$mode" = receive ]; then
  # The three forms, listed and received back: each gives the bar Import
  # reads from the file Export writes.
  send matrix menus corvtest
  send std stdbar ""
  send eqw eqwprgm1 eqwtest
  "$tool" --list --cable tiemu >"$work/list" 2>"$work/err" || fail "--list: $(cat "$work/err")"
  for form_path in matrix:corvtest\\menus std:main\\stdbar eqw:eqwtest\\eqwprgm1; do
    form=${form_path%%:*}
    path=${form_path#*:}
    "$tool" --form "$form" --export "$work/$form.89p" --name x "$example"
    "$tool" --import "$work/$form.89p" --save "$work/$form.want.dat"
    size=$("$peer" data "$work/$form.89p" | wc -c)
    grep -qxF "$path program $size" "$work/list" || fail "--list has no \"$path program $size\": $(cat "$work/list")"
    started=$(date +%s%N)
    "$tool" --receive "$path" --cable tiemu --save "$work/$form.got.dat" >"$work/out" 2>"$work/err" ||
      fail "--receive $path: $(cat "$work/err")"
    echo "received $path in $((($(date +%s%N) - started) / 1000000)) ms: $(cat "$work/out")"
    grep -qF "Received $path from the TI-89 on TiEmu virtual cable port 2 (text, " "$work/out" ||
      fail "no report of the receive: $(cat "$work/out")"
    cmp -s "$work/$form.want.dat" "$work/$form.got.dat" ||
      fail "$path came back as another bar than Import reads from its file"
  done
  echo "three forms listed and received back as the same bars"

  # The real program, archived and signed for the TI-92 Plus, goes on as a
  # plain TI-89 variable: PedroM keeps no archive.
  cp "$real_program" "$work/real.89p"
  chmod u+w "$work/real.89p"
  printf '**TI89**' | dd of="$work/real.89p" conv=notrunc status=none
  printf '\0' | dd of="$work/real.89p" bs=1 seek=$((0x49)) conv=notrunc status=none
  "$peer" send "$work/real.89p" || fail "the real program could not be put on the calculator"
  "$tool" --list --cable tiemu >"$work/list" 2>"$work/err" || fail "--list: $(cat "$work/err")"
  size=$("$peer" data "$work/real.89p" | wc -c)
  grep -qxF "sgs\\sgscas program $size" "$work/list" || fail "--list: $(cat "$work/list")"
  started=$(date +%s%N)
  "$tool" --receive 'SGS\sgscas' --cable tiemu --keep "$work/kept.89p" >"$work/out" 2>"$work/err" ||
    fail "--receive --keep: $(cat "$work/err")"
  echo "received the real program in $((($(date +%s%N) - started) / 1000000)) ms: $(cat "$work/out")"
  grep -qF "(tokenized, " "$work/out" || fail "not reported tokenized: $(cat "$work/out")"
  [ "$(peer_data "$work/real.89p")" = "$(peer_data "$work/kept.89p")" ] ||
    fail "the real program came back with other bytes"

  # As text: the editor's lines. REAL.txt is that text as the archive's author
  # made it UTF-8: Windows-1252 for each code, and eight calculator characters
  # replaced by hand; undone here.
  "$tool" --receive 'sgs\sgscas' --cable tiemu --text >"$work/real.txt" 2>"$work/err" ||
    fail "--receive --text: $(cat "$work/err")"
  perl -e 'use utf8;
    my %byHand = ("▶", 0x12, "←", 0x15, "→", 0x16, "↑", 0x17, "↓", 0x18, "≠", 0x9D, "ϴ", 0x88,
      "√", 0xA8);
    my @cp1252 = split //, "€\x{81}‚ƒ„…†‡ˆ‰Š‹Œ\x{8D}Ž\x{8F}\x{90}‘’“”•–—˜™š›œ\x{9D}žŸ";
    my %code = %byHand;
    $code{$cp1252[$_]} //= 0x80 + $_ for 0 .. $#cp1252;
    binmode STDIN, ":utf8"; binmode STDOUT, ":raw"; local $/;
    print map { chr($code{$_} // ord($_)) } split //, <STDIN>; print "\n";' \
    <"$real_text" >"$work/real.want.txt"
  cmp -s "$work/real.want.txt" "$work/real.txt" ||
    fail "--receive --text is not the editor's text: $(diff <(od -c "$work/real.want.txt") <(od -c "$work/real.txt") | head -n 5)"
  echo "the real program received as its $(wc -l <"$work/real.txt") lines of text"

  # What cannot be received or imported writes nothing.
  status=0
  "$tool" --receive 'main\nothere' --cable tiemu --save "$work/no.dat" >"$work/out" 2>"$work/err" ||
    status=$?
  [ "$status" -eq 1 ] && grep -qF 'holds no variable main\nothere.' "$work/err" ||
    fail "a missing variable: status $status, stderr: $(cat "$work/err")"
  [ ! -e "$work/no.dat" ] || fail "a missing variable wrote a file"
  echo "receive: $(cat "$work/err")"
  exit 0
fi

# The three forms, under names and folders of their own; upper case in a
# name arrives in lower case, and no folder means main.
send matrix menus corvtest
send std StdBar ""
send eqw eqwprgm1 eqwtest
for form in matrix std eqw; do
  "$tool" --form "$form" --export "$work/$form.89p" --name x "$example"
done
check_arrived "$work/matrix.89p" corvtest menus
check_arrived "$work/std.89p" main stdbar
check_arrived "$work/eqw.89p" eqwtest eqwprgm1
echo "three forms arrived whole"

# A taken name: refused without --replace, and the program there is kept.
status=0
"$tool" --form matrix --send --cable tiemu --name stdbar "$example" >"$work/out" 2>"$work/err" ||
  status=$?
[ "$status" -eq 1 ] || fail "a taken name without --replace: status $status"
grep -qF 'The calculator already holds main\stdbar' "$work/err" || fail "stderr: $(cat "$work/err")"
grep -qF -- '--replace' "$work/err" || fail "stderr does not name --replace: $(cat "$work/err")"
check_arrived "$work/std.89p" main stdbar
# With --replace the new program takes its place.
send matrix stdbar "" --replace
check_arrived "$work/matrix.89p" main stdbar
echo "replace question: refused without --replace, replaced with it"
