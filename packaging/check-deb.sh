#!/usr/bin/env bash
# Installs the Debian package with apt as a user would, checks what it put on
# the system, then removes it and checks that nothing of it is left. Changes
# the system: run it as root on a machine (or container) meant for it.
#
#   packaging/check-deb.sh [PACKAGE.deb]   (default: the one ./dev package made)
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(ls build/release/turnwise_*.deb 2>/dev/null | head -n 1)}"
[ -f "$deb" ] || { echo "check-deb: no package; run ./dev package first" >&2; exit 2; }
deb="$(realpath "$deb")"

fail() { echo "check-deb: $*" >&2; exit 1; }

echo "check-deb: installing $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg -L turnwise | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)

for program in /usr/bin/Turnwise /usr/bin/turnwise-calc; do
  [ -x "$program" ] || fail "$program is missing"
  if ldd "$program" | grep -q "not found"; then fail "$program misses a library"; fi
done
[ "$(/usr/bin/turnwise-calc cross '1 2 3' '4 5 6')" = "-3 6 -3" ] || fail "turnwise-calc gives a wrong answer"
desktop=/usr/share/applications/org.quillfen.Turnwise.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qx "Name=Turnwise" "$desktop" || fail "the desktop entry has no Name=Turnwise"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16x16 32x32 48x48 128x128 256x256; do
  [ -f "/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
appstreamcli validate --no-net /usr/share/metainfo/org.quillfen.Turnwise.metainfo.xml >/dev/null ||
  fail "the metainfo does not validate"
ls /usr/share/man/man1/turnwise-calc.1* /usr/share/man/man1/Turnwise.1* >/dev/null || fail "a man page is missing"
[ -f /usr/share/doc/turnwise/help/index.html ] || fail "the user guide is missing"
echo "check-deb: installed $(echo "$files" | wc -l) files; programs, menu entry, icons, metainfo, man pages and guide are in place"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq turnwise >/dev/null
left=$(echo "$files" | while read -r f; do if [ -e "$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || fail "left behind after removal: $left"
if dpkg -s turnwise >/dev/null 2>&1; then fail "still installed"; fi
echo "check-deb: removed cleanly"
