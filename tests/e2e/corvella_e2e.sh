#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real corvella under its own Xvfb and drives it from outside, as a
# user would, with xdotool: typing, Tab, shortcuts, clicks at the controls'
# places and the menu bar, and the real question boxes. The clipboard is read
# with xclip, the saved files from disk, and both are compared with the
# hand-written bytes in expected/.
#
# Two screens: 1280x1024 (the palette windows open beside the main window)
# and 800x600 (the palettes are panels inside it). On the small screen a bar
# is also exported through the Calculator menu, its dialog and the file
# dialog, the file is read with the link program's libraries (READER), and
# imported back. A screenshot of each step worth a look goes to SCREENS.
#
# usage: corvella_e2e.sh CORVELLA DATA_DIR SCREENS READER CLOSE_WINDOW
#   CORVELLA      the corvella program
#   DATA_DIR      the folder holding the shipped symbols.txt and commands.txt
#   SCREENS       where the PNG screenshots are written (made when missing)
#   READER        a program that prints what libtifiles reads from a
#                 calculator file (tests/peer/tifiles_read.cpp)
#   CLOSE_WINDOW  the helper that asks a window to close, as a window
#                 manager's close button does (close_window.cpp)
set -euo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 CORVELLA DATA_DIR SCREENS READER CLOSE_WINDOW" >&2
  exit 2
fi
corvella=$(readlink -f -- "$1")
data=$(readlink -f -- "$2")
screens=$3
reader=$(readlink -f -- "$4")
close_window=$(readlink -f -- "$5")
here=$(dirname -- "$(readlink -f -- "$0")")
expected=$here/expected

for tool in Xvfb xdotool xclip xwininfo xprop import convert timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/install-deps installs it)" >&2
    exit 1
  fi
done

mkdir -p -- "$screens"
screens=$(readlink -f -- "$screens")
rm -f -- "$screens"/*.png
tmp=$(mktemp -d "${TMPDIR:-/tmp}/corvella-e2e.XXXXXX")
started=$SECONDS

xvfb_pid=""
app_pid=""
sentinel_pids=()

stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

stop_all() {
  stop "$app_pid"
  app_pid=""
  for pid in "${sentinel_pids[@]}"; do stop "$pid"; done
  sentinel_pids=()
  stop "$xvfb_pid"
  xvfb_pid=""
}

cleanup() {
  local status=$?
  stop_all
  if [ "$status" -ne 0 ] && [ -f "$tmp/corvella.log" ] && [ -s "$tmp/corvella.log" ]; then
    echo "--- corvella's output:" >&2
    cat "$tmp/corvella.log" >&2
  fi
  rm -rf -- "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*" >&2
  shot "failed" || true
  exit 1
}

step() { printf '%4ds  %s\n' $((SECONDS - started)) "$*"; }

# Runs a check until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The bytes written in an expected/ file: lines starting with # are notes,
# the other lines are joined, and \xNN, \r, \n and \\ are escapes.
expected_bytes() {
  printf '%b' "$(grep -v '^#' "$expected/$1" | tr -d '\n')"
}

# Twips to pixels, rounded as the program rounds.
px() { echo $((($1 + 7) / 15)); }

# --- the X server and the program

start_screen() {
  local width=$1 height=$2
  rm -f "$tmp/display"
  # Xvfb picks a free display itself and writes its number when ready.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -dpi 96 -nolisten tcp -noreset \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for 20 test -s "$tmp/display" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  export DISPLAY=":$(head -n1 "$tmp/display")"
  step "Xvfb ${width}x${height} on $DISPLAY"
}

start_corvella() {
  rm -rf "$tmp/work"
  mkdir -p "$tmp/work" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  cp -- "$data/symbols.txt" "$data/commands.txt" "$tmp/work/"
  (
    cd "$tmp/work"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
    # For a sanitizer build: what the desktop libraries do is not ours.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$here/asan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" XDG_CACHE_HOME="$tmp/cache" \
      XDG_CONFIG_HOME="$tmp/config" exec "$corvella"
  ) >>"$tmp/corvella.log" 2>&1 &
  app_pid=$!
  main=$(window_of "$main_title") || fail "the main window did not appear"
  geometry "$main" main
  [ "$main_x,$main_y" = "0,0" ] || fail "main window opened at $main_x,$main_y, not 0,0"
  [ "$main_w" -eq "$(px 9210)" ] || fail "main window is $main_w pixels wide, not $(px 9210)"
  # The client area is 9210 x 6405 twips of light yellow, with the menu bar
  # above it; below it the problems pane (a list 1200 twips high under its
  # title) and the status line.
  wait_for 10 learn_client_top || fail "found no light yellow client area below the menu bar"
  local below=$((main_h - menubar - $(px 6405) - $(px 1200)))
  [ "$menubar" -ge 10 ] && [ "$menubar" -le 40 ] ||
    fail "the client area starts $menubar pixels down: a menu bar of $menubar pixels?"
  [ "$below" -ge 20 ] && [ "$below" -le 80 ] ||
    fail "main window is $main_h pixels high: a pane title and status line of $below pixels?"
  step "corvella started: main window ${main_w}x${main_h} at $main_x,$main_y"
}

# Sets menubar to the height of the menu bar: the first row, going down the
# main window's left edge, of the client area's light yellow (#FFFFC0).
learn_client_top() {
  timeout 10 import -window "$main" "$tmp/main.png" 2>/dev/null || return 1
  menubar=$(convert "$tmp/main.png" -crop 1x60+5+0 +repage txt:- |
    awk -F'[,:]' '/#FFFFC0/ {print $2; exit}')
  [ -n "$menubar" ]
}

# File > Exit; with unsaved changes, the question is answered with the key given.
quit_corvella() {
  choose_from_menu 0 5 # File > Exit
  [ -z "${1:-}" ] || answer_question "$1"
  expect_ended "File > Exit"
  step "File > Exit ended corvella"
}

# Waits for corvella to end after what was done, with status 0.
expect_ended() {
  wait_for 10 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "$1 did not end corvella"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "corvella ended with status $status after $1"
}

# --- windows

# The main window's title: the open file, if any, and a * for unsaved changes.
main_title='(.+ - )?Corvella Version 2\.0 beta\*?'

# Prints the id of the visible top-level window of that title (a regular
# expression), waiting for it to appear.
find_window() {
  local id
  for id in $(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if xwininfo -root -children | grep -q "^ *$(printf '0x%x' "$id") "; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
window_of() {
  local deadline=$((SECONDS + 20)) id
  until id=$(find_window "$1"); do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  echo "$id"
}

# Sets NAME_x, NAME_y, NAME_w and NAME_h to the window's outer place and size:
# its own size plus whatever frame a window manager put around it.
geometry() {
  local id=$1 name=$2 left=0 right=0 top=0 bottom=0 extents
  eval "$(xdotool getwindowgeometry --shell "$id")"
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  if [ -n "$extents" ]; then IFS=, read -r left right top bottom <<<"$extents"; fi
  printf -v "${name}_x" %d $((X - left))
  printf -v "${name}_y" %d $((Y - top))
  printf -v "${name}_w" %d $((WIDTH + left + right))
  printf -v "${name}_h" %d $((HEIGHT + top + bottom))
}

shot() {
  [ -n "${DISPLAY:-}" ] || return 0
  timeout 10 import -window root "$screens/$1.png" 2>/dev/null
}

# --- the mouse and the keyboard

# Clicks the middle of a control of the main window's client area; the place
# and size are in twips.
click_control() {
  local left=$1 top=$2 width=$3 height=$4
  local x=$(($(px "$left") + $(px "$width") / 2))
  local y=$((menubar + $(px "$top") + $(px "$height") / 2))
  xdotool mousemove --window "$main" "$x" "$y" click 1
}
# A control inside a right-hand panel, which stands at 3960, 600.
click_in_panel() { click_control $((3960 + $1)) $((600 + $2)) "$3" "$4"; }

click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

main_has_focus() { [ "$(xdotool getwindowfocus)" = "$main" ]; }

# Clicks a field of the main window and waits until the keyboard goes there.
click_field() {
  click_control "$@"
  wait_for 5 main_has_focus || fail "the main window did not take the focus"
}

type_text() { xdotool type --delay 15 -- "$1"; }

title() { click_field 720 600 3015 285; }
item() { click_field 600 $((960 + 240 * ($1 - 1))) 3135 285; }
description() {
  if [ "$1" -eq 1 ]; then
    click_field 3960 960 5055 285
  else
    click_field 3960 $((1080 + 240 * ($1 - 1))) 5055 285
  fi
}
menu_plus() { click_control 2640 240 855 255; }
menu_minus() { click_control 1080 240 855 255; }
copy_button() { click_control 2160 6120 1455 255; }
program_option() {
  case $1 in
    0) click_control 4320 6120 1335 255 ;;
    1) click_control 5760 6120 1335 255 ;;
    2) click_control 7200 6120 1815 255 ;;
  esac
}

# The left edge of the open menu: a viewable override-redirect window whose
# top edge is the menu bar's lower edge, as Qt puts it under its menu bar
# entry.
open_menu_left() {
  local id info
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    if grep -q 'Map State: IsViewable' <<<"$info" &&
      grep -q 'Override Redirect State: yes' <<<"$info" &&
      grep -q "Absolute upper-left Y: *$((main_y + menubar))\$" <<<"$info"; then
      sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"
      return 0
    fi
  done
  return 1
}
popup_open() { open_menu_left >/dev/null; }
popup_left_is_not() { [ "$(open_menu_left)" != "$1" ]; }

# Finds where the menu bar's five menus (File, Edit, Menu, Calculator, Help)
# start: opens File with a click and walks right with the arrow key.
menu_left=()
learn_menu_bar() {
  menu_left=()
  xdotool mousemove --window "$main" 8 $((menubar / 2)) click 1
  wait_for 5 popup_open || fail "the File menu did not open"
  menu_left+=("$(open_menu_left)")
  local i
  for i in 1 2 3 4; do
    xdotool key Right
    wait_for 5 popup_left_is_not "${menu_left[i - 1]}" || fail "the arrow key opened no next menu"
    menu_left+=("$(open_menu_left)")
  done
  xdotool key Escape
  wait_for 5 eval '! popup_open' || fail "Escape did not close the menu"
  # The menu bar kept the keyboard; a second Escape gives it back.
  xdotool key Escape
  step "menus start at x = ${menu_left[*]}"
}

# Opens a menu by clicking its name in the menu bar and chooses an entry
# with the arrow keys: menu 0 is File, 1 Edit, 2 Menu, 3 Calculator, 4 Help;
# entry 1 is the first.
choose_from_menu() {
  local menu=$1 entry=$2 i
  xdotool mousemove --window "$main" $((menu_left[menu] - main_x + 8)) $((menubar / 2)) click 1
  wait_for 5 popup_open || fail "menu $menu did not open"
  for ((i = 0; i < entry; i++)); do xdotool key Down; done
  xdotool key Return
  wait_for 5 eval '! popup_open' || fail "the menu did not close"
}

# Answers the question box (titled "Corvella") with a key: a button's
# underlined letter, or Return for the default button. A screenshot of the
# box is taken first when a name is given.
answer_question() {
  local key=$1 box
  box=$(window_of Corvella) || fail "no question was asked"
  [ -z "${2:-}" ] || shot "$2"
  timeout 5 xdotool windowfocus --sync "$box" || fail "could not give the question the focus"
  xdotool key "$key"
  wait_for 5 eval '! find_window Corvella >/dev/null' || fail "the question did not close"
}

# The main window's title as the window system shows it.
main_title_is() { [ "$(xdotool getwindowname "$main")" = "$1" ]; }

# --- the clipboard

# Puts a text of our own on the clipboard, so the next check sees only what
# the program puts there afterwards.
sentinel=0
clear_clipboard() {
  sentinel=$((sentinel + 1))
  printf 'e2e sentinel %d' "$sentinel" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  sentinel_pids+=($!)
  wait_for 5 clipboard_is_sentinel || fail "could not take the clipboard"
}
clipboard_is_sentinel() {
  [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "e2e sentinel $sentinel" ]
}

read_target() {
  timeout 5 xclip -o -selection clipboard -t "$1" >"$2" 2>/dev/null
}
# Both clipboard targets match the expected bytes.
clipboard_holds() {
  read_target 'text/plain;charset=windows-1252' "$tmp/got.bytes" &&
    cmp -s "$tmp/got.bytes" "$tmp/want.bytes" &&
    read_target UTF8_STRING "$tmp/got.utf8" &&
    cmp -s "$tmp/got.utf8" "$tmp/want.utf8"
}

# The UTF-8 text of the characters the window shows for the bytes on standard
# input: the calculator's characters, written out here for the bytes this test
# uses (bytes 0x20-0x7E are themselves).
shown_utf8() {
  local bytes
  bytes=$(cat; echo x)
  bytes=${bytes%x}
  if [ -n "$(printf '%s' "$bytes" | LC_ALL=C tr -d '\040-\176\216\237\250\266\273\314\362\377')" ]; then
    echo "shown_utf8: a byte this test has no shown character for" >&2
    return 1
  fi
  printf '%s' "$bytes" | LC_ALL=C sed -e 's/\x8E/Σ/g' -e 's/\x9F/∠/g' -e 's/\xA8/©/g' \
    -e 's/\xB6/∂/g' -e 's/\xBB/→/g' -e 's/\xCC/Ì/g' -e 's/\xF2/ò/g' -e 's/\xFF/ÿ/g'
}

# Waits until the clipboard holds the bytes (a printf %b string), in its
# exact windows-1252 target and as the characters shown for them in UTF-8.
expect_clipboard() {
  local what=$1 bytes=$2
  printf '%b' "$bytes" >"$tmp/want.bytes"
  shown_utf8 <"$tmp/want.bytes" >"$tmp/want.utf8" ||
    fail "$what: the expected bytes have no UTF-8 form"
  if ! wait_for 5 clipboard_holds; then
    echo "$what: expected $(wc -c <"$tmp/want.bytes") bytes:" >&2
    od -An -c "$tmp/want.bytes" | head -20 >&2
    if read_target 'text/plain;charset=windows-1252' "$tmp/got.bytes"; then
      echo "the windows-1252 target gave $(wc -c <"$tmp/got.bytes") bytes:" >&2
      od -An -c "$tmp/got.bytes" | head -20 >&2
      cmp "$tmp/got.bytes" "$tmp/want.bytes" >&2 || true
    else
      echo "the clipboard has no windows-1252 target" >&2
    fi
    if read_target UTF8_STRING "$tmp/got.utf8"; then
      cmp "$tmp/got.utf8" "$tmp/want.utf8" >&2 || true
    fi
    fail "$what: the clipboard does not hold the expected text"
  fi
  step "clipboard ok: $what"
}

expect_clipboard_file() {
  expect_clipboard "$1" "$(grep -v '^#' "$expected/$2" | tr -d '\n')"
}

# --- the tall screen: palette windows, the whole bar, save and load

tall_screen() {
  start_screen 1280 1024
  start_corvella

  # Palette windows: each placed from the outer sizes of the windows before
  # it, beside and below the main window, and shown at its own client size
  # (twips / 15) with no frame, as there is no window manager.
  symbols=$(window_of Symbols) || fail "the Symbols window did not open"
  math=$(window_of 'Math Functions') || fail "the Math Functions window did not open"
  custom=$(window_of 'Custom Commands') || fail "the Custom Commands window did not open"
  commands=$(window_of Commands) || fail "the Commands window did not open"
  geometry "$symbols" sym
  geometry "$math" mth
  geometry "$custom" cus
  geometry "$commands" cmd
  # Symbols and Commands grow to show every row in their columns, as far as
  # the screen leaves room; Commands is as wide as the main window above it.
  [ "$sym_h" -ge "$(px 3450)" ] || fail "the Symbols window is $sym_h pixels high"
  [ "$cmd_h" -ge "$(px 3525)" ] && [ $((main_h + cmd_h)) -le 1024 ] ||
    fail "the Commands window is $cmd_h pixels high below a main window of $main_h"
  check_window Symbols "$sym_x,$sym_y ${sym_w}x$sym_h" "$main_w,0 $(px 4830)x$sym_h"
  check_window "Math Functions" "$mth_x,$mth_y ${mth_w}x$mth_h" \
    "$main_w,$sym_h $(px 4800)x$(px 2865)"
  check_window "Custom Commands" "$cus_x,$cus_y ${cus_w}x$cus_h" \
    "$main_w,$((sym_h + mth_h)) $(px 4830)x$(px 3525)"
  check_window Commands "$cmd_x,$cmd_y ${cmd_w}x$cmd_h" "0,$main_h ${main_w}x$cmd_h"
  shot tall-start
  # The two palettes whose characters a user must recognise, on their own.
  timeout 10 import -window "$symbols" "$screens/symbols-palette.png" 2>/dev/null ||
    fail "no screenshot of the Symbols window"
  timeout 10 import -window "$math" "$screens/math-palette.png" 2>/dev/null ||
    fail "no screenshot of the Math Functions window"

  timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the main window the focus"
  wait_for 5 main_has_focus || fail "the main window did not take the focus"
  learn_menu_bar
  title

  # Menu 1: the menu name, then Tab to the first entry; Tab from an entry
  # goes on to its descriptions, so the next entry is clicked.
  type_text "Alg"
  xdotool key Tab
  type_text "Solve"
  item 2
  type_text "Factor a polynomial"
  item 1
  description 1
  type_text "solve(x^2=4,x)"
  description 2
  type_text "x"
  # The symbol list runs its rows across 12 columns and on down the next
  # line; a user sees how many a line holds: the first cell of the second
  # line tells. A click inserts its symbol at the cursor of the field last
  # typed in (and copies it): this one is taken back with BackSpace.
  clear_clipboard
  symbol_cell 1 0
  wait_for 5 eval '! clipboard_is_sentinel' || fail "a click on the symbol list copied nothing"
  first=$(($(timeout 5 xclip -o -selection clipboard -t 'text/plain;charset=windows-1252' |
    od -An -tu1 | tr -d ' ') - 33))
  [ "$first" -eq 12 ] ||
    fail "the symbol window shows $first symbols a line, not 12: its 223 rows in 12 whole columns"
  description 2
  xdotool key End BackSpace
  clear_clipboard
  symbol_cell 17 5
  expect_clipboard "symbol 210 of the Symbols window" '\xF2'
  description 2
  xdotool key End
  type_text "r"

  # Menu 2, on the page after Menu +.
  menu_plus
  title
  type_text "Calc"
  xdotool key Tab
  type_text "Deriv"
  item 3
  type_text "Limit"
  item 1
  description 1
  clear_clipboard
  click_at "$math" $(($(px 360) + $(px 615) / 2)) $(($(px 120) + $(px 255) / 2)) # Symbols(36)
  expect_clipboard "math label 36 of the Math Functions window" '\xB6(\xFF,\xFF)'
  item 3
  description 1
  clear_clipboard
  symbol_cell 14 3
  expect_clipboard "symbol 172 of the Symbols window" '\xCC'
  # Straight back to the field after the symbol: the click lands in the main
  # window while the Symbols window is the active one.
  description 1
  xdotool key End
  type_text "=0"
  description 3
  clear_clipboard
  click_at "$math" $(($(px 360) + $(px 855) / 2)) $(($(px 600) + $(px 255) / 2)) # Symbols(33)
  expect_clipboard "math label 33 of the Math Functions window" '\x8E(\xFF,\xFF,\xFF)'

  # Stepping stores the page: back to menu 1, forward through menu 2 to the
  # empty page 3, once more (no further page), and back by the Menu menu.
  menu_minus
  menu_plus
  menu_plus
  menu_plus
  choose_from_menu 2 2 # Menu > Previous
  shot tall-typed

  clear_clipboard
  copy_button
  expect_clipboard_file "program text, Tavlo Toolbar" matrix.bytes
  program_option 1
  clear_clipboard
  copy_button
  expect_clipboard_file "program text, Std Toolbar" standard.bytes
  program_option 2
  clear_clipboard
  choose_from_menu 3 1 # Calculator > Copy to Clipboard
  expect_clipboard_file "program text, EQW Toolbar (from the Calculator menu)" eqw.bytes
  shot tall-eqw
  program_option 0
  clear_clipboard
  copy_button
  expect_clipboard_file "program text, Tavlo Toolbar again" matrix.bytes

  # Save, New Menu, Load.
  click_field 1200 4440 975 285 # FileNameTxt
  type_text "mybar"
  click_control 1200 4080 975 255 # SaveCmd
  wait_for 5 test -s "$tmp/work/mybar.dat" || fail "Save wrote no mybar.dat"
  expected_bytes bar.dat.bytes >"$tmp/want.dat"
  wait_for 5 cmp -s "$tmp/work/mybar.dat" "$tmp/want.dat" || {
    cmp "$tmp/work/mybar.dat" "$tmp/want.dat" >&2 || true
    fail "mybar.dat does not hold the expected bytes"
  }
  step "mybar.dat ok"

  click_control 2400 4440 975 255 # Command2, New Menu
  clear_clipboard
  copy_button
  # An empty bar has no program: Copy says so and leaves the clipboard alone.
  answer_question Return tall-no-program
  clipboard_is_sentinel || fail "Copy of an empty bar changed the clipboard"
  step "Copy of an empty bar refused, the clipboard kept"

  click_control 2400 4080 975 255 # Command1, Load
  shot tall-load-panel
  # The Load panel at 120, 3480: its file list holds mybar.dat alone.
  click_control $((120 + 240)) $((3480 + 240)) 1815 255 # first row of FileListing
  click_control $((120 + 2400)) $((3480 + 240)) 735 255 # CommandLoad
  clear_clipboard
  copy_button
  expect_clipboard_file "program text after loading mybar.dat" matrix.bytes
  shot tall-loaded

  # A command from the Commands window.
  clear_clipboard
  click_at "$commands" $(((cmd_w - 2) / 16)) 8
  expect_clipboard "first command of the Commands window" 'abs('
  clear_clipboard
  click_at "$math" $(($(px 360) + $(px 135) / 2)) $(($(px 840) + $(px 255) / 2)) # Symbols(40)
  expect_clipboard "math label 40 of the Math Functions window" '\xBB'

  quit_corvella
  stop_all
}

check_window() {
  [ "$2" = "$3" ] || fail "$1 window at $2, expected at $3"
  step "$1 window at $2"
}

# A cell of the Symbols window's list, by line and column: the list splits
# its width, less a scroll bar's room, into 12 equal columns, and the window
# is as high as its 19 lines. The click lands in the left third of the cell,
# whatever room the style gives the scroll bar.
symbol_cell() {
  local column_width=$(((sym_w - 2) / 12)) line_height=$(((sym_h - 3) / 19))
  click_at "$symbols" $((1 + column_width * $2 + column_width / 3)) \
    $((1 + line_height * $1 + line_height / 2))
}

# --- the small screen: panels instead of windows

# The blue of one pixel of a screenshot, 0 to 255. The description panel is
# light yellow (blue 192); the palette panels are a stronger yellow (blue
# 128, a little less where the style shades a group box).
blue_at() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255 * u.b + 0.5)]' info:
}

small_screen() {
  start_screen 800 600
  start_corvella
  timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the main window the focus"
  learn_menu_bar

  # The field typed last is part of a copy made at once, in every form.
  title
  type_text "Algebra"
  xdotool key Tab
  type_text "Solve"
  description 1
  type_text "solve(x^2=4,x)"
  clear_clipboard
  copy_button
  expect_clipboard "Copy right after typing a description, Tavlo Toolbar" \
    ':():Prgm:[["Algebra"]["Solve\xA8solve(x^2=4,x)\xA8\xA8\xA8\xA8\xA8\xA8\xA8"][""][""][""][""][""][""][""][""][""][""]]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm'
  program_option 2
  description 1
  xdotool key End
  type_text "+1"
  clear_clipboard
  copy_button
  expect_clipboard "Copy right after typing a description, EQW Toolbar" \
    ':():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:Title"Algebra":Item"Solve",a1:EndTBar:Return:Lbl a1:ins("solve(x^2=4,x)+1"):return:EndPrgm'
  program_option 1
  item 2
  type_text "Factor"
  clear_clipboard
  copy_button
  expect_clipboard "Copy right after typing an entry, Std Toolbar" \
    ':():Prgm:Custom:Title"Algebra":Item"Solve":Item"Factor":EndCustm:CustmOn:EndPrgm'
  program_option 0
  # The bar has unsaved changes: New Menu asks, and D discards them.
  click_control 2400 4440 975 255 # Command2, New Menu
  answer_question d small-new-menu-question
  wait_for 5 main_title_is "Corvella Version 2.0 beta" ||
    fail "after New Menu the title is $(xdotool getwindowname "$main")"
  shot small-start

  # A spot of the right-hand panel beside the list: light yellow while the
  # descriptions show, the palette panels' yellow once a palette shows.
  local spot_x=$(($(px 3960) + 5)) spot_y=$((menubar + $(px $((600 + 2480)))))
  local blue
  blue=$(blue_at "$screens/small-start.png" "$spot_x" "$spot_y")
  [ "$blue" -ge 176 ] || fail "the description panel does not show at start (blue $blue)"

  click_control 6000 120 975 255 # SymbolsCmd
  clear_clipboard
  click_in_panel 120 240 255 255 # first row of List1
  expect_clipboard "first row of the Symbols panel" '!'
  shot small-symbols
  blue=$(blue_at "$screens/small-symbols.png" "$spot_x" "$spot_y")
  [ "$blue" -le 144 ] || fail "the Symbols panel does not show (blue $blue)"
  # The palette hint Text2, below the panel, shows its text.
  local dark
  dark=$(convert "$screens/small-symbols.png" \
    -crop "$(px 5055)x$(px 435)+$(px 3960)+$((menubar + $(px 4440)))" +repage \
    -colorspace Gray -format '%[fx:minima.r < 0.5]' info:)
  [ "$dark" = 1 ] || fail "the palette hint does not show with the Symbols panel"

  click_control 6000 360 975 255 # CommandsCmd
  clear_clipboard
  click_in_panel 120 240 255 255 # first row of List2
  expect_clipboard "first row of the Commands panel" 'abs('

  click_control 5040 360 975 255 # Command7, Math
  clear_clipboard
  click_in_panel 360 $((120 + 240)) 615 255 # Symbols(36), 240 twips lower than in its window
  expect_clipboard "math label 36 of the Math panel" '\xB6(\xFF,\xFF)'
  shot small-math

  local name
  for name in Symbols 'Math Functions' 'Custom Commands' Commands; do
    if timeout 5 xdotool search --name "^$name\$" >/dev/null 2>&1; then
      fail "a $name window exists on the small screen"
    fi
  done
  step "no palette windows on the small screen"

  undo_redo_and_close
  stop_all
}

# The Tavlo form of a bar of one menu with at most one entry and no
# descriptions, as a printf %b string.
one_menu_matrix() {
  local row='[""]'
  [ -z "$2" ] || row="[\"$2$(printf '\\xA8%.0s' 1 2 3 4 5 6 7 8)\"]"
  printf '%s' ":():Prgm:[[\"$1\"]$row$(printf '[""]%.0s' $(seq 10))]\\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm"
}

# Ctrl+Z takes back the typing in the field being typed, then the bar's
# steps; Ctrl+Shift+Z makes a step again. Closing the window with unsaved
# changes asks; Return chooses Save, the file is written and the program ends.
undo_redo_and_close() {
  title
  type_text "Alg"
  xdotool key Tab
  type_text "Solve"
  xdotool key ctrl+z
  clear_clipboard
  copy_button
  expect_clipboard "Copy after Ctrl+Z in the entry being typed" "$(one_menu_matrix Alg '')"

  item 1
  type_text "Solve"
  xdotool key Tab
  wait_for 5 main_title_is "Corvella Version 2.0 beta*" ||
    fail "with unsaved changes the title is $(xdotool getwindowname "$main")"
  xdotool key ctrl+z
  clear_clipboard
  copy_button
  expect_clipboard "Copy after Ctrl+Z of the stored entry" "$(one_menu_matrix Alg '')"
  xdotool key ctrl+shift+z
  clear_clipboard
  copy_button
  expect_clipboard "Copy after Ctrl+Shift+Z" "$(one_menu_matrix Alg Solve)"

  click_field 1200 4440 975 285 # FileNameTxt
  type_text "closed"
  "$close_window" "$main" || fail "could not ask the main window to close"
  answer_question Return small-close-question
  expect_ended "closing after Save"
  {
    printf '"Alg"\r\n"Solve","","","","","","","",""\r\n'
    for _ in $(seq 9); do printf '"","","","","","","","",""\r\n'; done
  } >"$tmp/want-closed.dat"
  cmp "$tmp/work/closed.dat" "$tmp/want-closed.dat" >&2 ||
    fail "closed.dat does not hold the bar saved on closing"
  step "closing with unsaved changes saved closed.dat and ended corvella"
}

# --- calculator files: export through the menu and its dialogs, then import

dialog_gone() { ! find_window "$1" >/dev/null; }

calculator_files() {
  start_screen 800 600
  start_corvella
  timeout 5 xdotool windowfocus --sync "$main" || fail "could not give the main window the focus"
  learn_menu_bar

  title
  type_text "Alg"
  xdotool key Tab
  type_text "Solve"
  description 1
  type_text "solve(x=1,x)"
  click_field 1200 4440 975 285 # FileNameTxt
  type_text "MyAlg"

  # The export dialog proposes the file name field in lower case. Tab selects
  # the folder's text, the next Tab reaches the calculators, where the arrow
  # key moves on to the Voyage 200; Return is OK.
  choose_from_menu 3 2 # Calculator > Export Program File…
  window_of 'Export Program File' >/dev/null || fail "the export dialog did not open"
  shot export-dialog
  xdotool key Tab
  type_text "math"
  xdotool key Tab Right Right Return
  wait_for 5 dialog_gone 'Export Program File' || fail "OK did not close the export dialog"
  # The file dialog proposes myalg.v2p in the working folder; a name is typed
  # over it.
  window_of 'Save Program File' >/dev/null || fail "the file dialog did not open"
  shot export-file-dialog
  type_text "e2e.v2p"
  xdotool key Return
  wait_for 10 test -s "$tmp/work/e2e.v2p" || fail "the export wrote no e2e.v2p"
  wait_for 5 dialog_gone 'Save Program File' || fail "the file dialog did not close"
  shot exported
  "$reader" "$tmp/work/e2e.v2p" >"$tmp/peer.txt" || fail "libtifiles could not read e2e.v2p"
  grep -v '^#' "$expected/export.peer" >"$tmp/want.peer"
  diff -u "$tmp/want.peer" "$tmp/peer.txt" >&2 || fail "libtifiles read other than expected"
  [ "$(cd "$tmp/work" && LC_ALL=C ls -A | tr '\n' ' ')" = "commands.txt e2e.v2p symbols.txt " ] ||
    fail "the export left other files: $(ls -A "$tmp/work")"
  step "e2e.v2p ok: libtifiles reads the program as written"

  # Ctrl+E at once after typing into a field: the field claims the key for
  # the end of the line, the window takes it first. Escape leaves the dialog.
  title
  xdotool key End
  type_text "ebra"
  xdotool key ctrl+e
  window_of 'Export Program File' >/dev/null || fail "Ctrl+E in the menu name field opened no export dialog"
  shot export-ctrl-e
  xdotool key Escape
  wait_for 5 dialog_gone 'Export Program File' || fail "Escape did not close the export dialog"

  # Import the file back with another form chosen: the bar and its own form
  # come back. The bar typed here was never saved: the import asks first, and
  # D discards it.
  program_option 1
  choose_from_menu 3 5 # Calculator > Import Program… (after Send and Receive)
  answer_question d import-question
  window_of 'Import Program' >/dev/null || fail "the open dialog did not open"
  type_text "e2e.v2p"
  xdotool key Return
  wait_for 5 dialog_gone 'Import Program' || fail "the open dialog did not close"
  clear_clipboard
  copy_button
  expect_clipboard "program text after importing e2e.v2p" \
    ':():Prgm:[["Alg"]["Solve\xA8solve(x=1,x)\xA8\xA8\xA8\xA8\xA8\xA8\xA8"][""][""][""][""][""][""][""][""][""][""]]\xBBtemplib:convlib(templib):DelVar templib:DispHome:EndPrgm'
  shot imported

  # The imported bar is not saved either.
  quit_corvella d
  stop_all
}

tall_screen
small_screen
calculator_files
step "passed; screenshots in $screens"
