#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from an already built tree into a temporary folder (nothing
# is installed) and checks it: its contents and dependencies, lintian with no
# error or warning, the AppStream metadata and the desktop entry, the
# changelog's version, and --version of each program run from the package
# without a display. The product must not depend on the GPL libraries that
# only the tests link, and must depend on the link libraries it sends with.
#
#   check_package.sh BUILD_DIR VERSION SHOWN_VERSION
set -euo pipefail
build=$1
version=$2
shown_version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
deb=$(ls "$out"/*.deb)
status=0
fail() {
  echo "$*"
  status=1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/corvella ./usr/bin/corvella-build ./usr/bin/corvella-start \
  ./usr/share/corvella/symbols.txt ./usr/share/corvella/commands.txt \
  ./usr/share/applications/corvella.desktop \
  ./usr/share/icons/hicolor/scalable/apps/corvella.svg \
  ./usr/share/metainfo/org.example.corvella.metainfo.xml \
  ./usr/share/man/man1/corvella.1.gz ./usr/share/man/man1/corvella-build.1.gz \
  ./usr/share/man/man1/corvella-start.1.gz \
  ./usr/share/doc/corvella/changelog.gz ./usr/share/doc/corvella/copyright; do
  grep -qx "$path" <<<"$contents" || fail "missing from the package: $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
# The link libraries (GPL-2+) come from the programs' own links, through dpkg-shlibdeps.
for dependency in libqt6widgets6 libc6 fonts-dejavu-core libticalcs2- libticables2-; do
  grep -q "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
# libtifiles and libticonv (GPL) are test peers only; the product never links them.
grep -Eq 'libtifiles|libticonv' <<<"$depends" && fail "the package depends on a test-only library: $depends"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "package version $(dpkg-deb -f "$deb" Version), project version $version"

root=$out/root
dpkg-deb -x "$deb" "$root"
launcher=$root/usr/bin/corvella-start
grep -qx 'data="$here/../share/corvella"' "$launcher" || fail "launcher misses the lists"
grep -qx 'program="$here/corvella"' "$launcher" || fail "launcher misses the program"

# Each program answers --version with the version the window shows, with no display.
for program in corvella corvella-build corvella-start; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version) ||
    fail "$program --version failed"
  [ "$answer" = "$program $shown_version" ] || fail "$program --version printed \"$answer\""
done

# The newest changelog entry is this version.
newest=$(gzip -dc "$root/usr/share/doc/corvella/changelog.gz" | head -n 1)
[[ $newest == "corvella ($version) "* ]] || fail "the newest changelog entry is not $version: $newest"

# lintian (it warns on standard error when run as root, as CI does; only its
# tags count). No tag is overridden.
if ! lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>"$out/lintian.err" ||
  grep -q '^[EW]:' "$out/lintian.log"; then
  cat "$out/lintian.log" "$out/lintian.err"
  fail "lintian reports errors or warnings"
fi

# Warnings fail appstreamcli too; validate-tree also matches the metadata
# with the desktop entry it names.
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.corvella.metainfo.xml" \
  >"$out/appstream.log" 2>&1 || {
  cat "$out/appstream.log"
  fail "AppStream metadata invalid"
}
appstreamcli validate-tree --no-net "$root" >"$out/appstream-tree.log" 2>&1 || {
  cat "$out/appstream-tree.log"
  fail "AppStream metadata does not match the installed tree"
}

# desktop-file-validate fails on errors; its warnings are failures here too.
desktop=$root/usr/share/applications/corvella.desktop
if ! desktop-file-validate "$desktop" >"$out/desktop.log" 2>&1 ||
  grep -q 'warning:' "$out/desktop.log"; then
  cat "$out/desktop.log"
  fail "the desktop entry is invalid"
fi

[ $status -eq 0 ] && echo "package $(basename "$deb") is complete and lintian is silent"
exit $status
