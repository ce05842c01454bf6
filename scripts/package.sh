#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree (what git tracks, and new files it does not
# ignore), so the tree itself stays clean, then checks it: lintian reports no error, the installed
# metainfo is valid AppStream and the manual page reads without a warning. The package's own build
# plays a new farm with the installed program. The .deb files land in build/package/.
#
# Not part of the test suite: it is a second whole build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --package
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 4 )) && jobs=4

out=$PWD/build/package
rm -rf "$out"
mkdir -p "$out/tillhaven"
git ls-files -co --exclude-standard -z | tar --null -cf - -T - | tar -xf - -C "$out/tillhaven"
(cd "$out/tillhaven" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "FAILED: dpkg-buildpackage (the whole log: $out/build.log)" >&2
  exit 1
}

changes=$(ls "$out"/tillhaven_*.changes)
lintian --fail-on error "$changes" | tee "$out/lintian.log"

deb=$(ls "$out"/tillhaven_*_*.deb | grep -v dbgsym)
mkdir -p "$out/root"
dpkg-deb -x "$deb" "$out/root"
appstreamcli validate --no-net "$out"/root/usr/share/metainfo/*.metainfo.xml
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$out/root/usr/share/man/man6/tillhaven.6.gz" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || { echo "FAILED: the manual page: $warnings" >&2; exit 1; }
echo "built $deb: lintian reports no error, the metainfo and the manual page are valid"
