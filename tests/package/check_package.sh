#!/usr/bin/env bash
# Builds the .deb from an already built tree into a temporary folder (nothing
# is installed) and checks that it holds the programs, the launcher, the
# shipped lists, the desktop entry and the icon, and depends on Qt but not on
# the libraries only the tests link.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
status=0
for path in ./usr/bin/corvella ./usr/bin/corvella-build ./usr/bin/corvella-start \
  ./usr/share/corvella/symbols.txt ./usr/share/corvella/commands.txt \
  ./usr/share/applications/corvella.desktop \
  ./usr/share/icons/hicolor/scalable/apps/corvella.svg; do
  if ! grep -qx "$path" <<<"$contents"; then
    echo "missing from the package: $path"
    status=1
  fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libc6 fonts-dejavu-core; do
  if ! grep -q "$dependency" <<<"$depends"; then
    echo "the package does not depend on $dependency: $depends"
    status=1
  fi
done
# libtifiles and libticonv (GPL) are test peers only; the product never links them.
if grep -Eq 'libtifiles|libticonv' <<<"$depends"; then
  echo "the package depends on a test-only library: $depends"
  status=1
fi
launcher=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/corvella-start)
grep -qx 'data="$here/../share/corvella"' <<<"$launcher" || { echo "launcher misses the lists"; status=1; }
grep -qx 'program="$here/corvella"' <<<"$launcher" || { echo "launcher misses the program"; status=1; }
[ $status -eq 0 ] && echo "package $(basename "$deb") is complete"
exit $status
