#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher, made from its template with a stand-in program that reports
# where and with what it was started: a new folder gets the lists; a folder
# that cannot be made or written still starts the program, silently, with the
# folder named, so the window can explain.
#
#   launcher_test.sh TEMPLATE DATA_DIR
set -euo pipefail
template=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

cat >"$work/program" <<'STUB'
#!/bin/sh
echo "$PWD|$*"
STUB
chmod +x "$work/program"
sed -e "s|@CORVELLA_DATA_DIR@|$data|" -e "s|@CORVELLA_PROGRAM@|$work/program|" \
  -e "s|@CORVELLA_VERSION_TEXT@|0|" "$template" >"$work/corvella-start"
chmod +x "$work/corvella-start"

# A new folder, named relative to where the launcher is called.
out=$(cd "$work" && ./corvella-start new 2>"$work/err")
[ "$out" = "$work/new|$work/new" ] || fail "new folder: started as \"$out\""
cmp -s "$data/symbols.txt" "$work/new/symbols.txt" || fail "symbols.txt not copied"
cmp -s "$data/commands.txt" "$work/new/commands.txt" || fail "commands.txt not copied"
[ ! -s "$work/err" ] || fail "new folder: said $(cat "$work/err")"

# A user's own list stays.
echo mine >"$work/new/symbols.txt"
"$work/corvella-start" "$work/new" >/dev/null
[ "$(cat "$work/new/symbols.txt")" = mine ] || fail "the user's symbols.txt was replaced"

# A folder that cannot be made (its parent is a plain file): no error from the
# launcher, and the program is started with the folder it should have used.
touch "$work/plain"
out=$("$work/corvella-start" "$work/plain/sub" 2>"$work/err") || fail "launcher failed"
[ "${out#*|}" = "$work/plain/sub" ] || fail "unmade folder: started as \"$out\""
[ ! -s "$work/err" ] || fail "unmade folder: said $(cat "$work/err")"

exit $status
