#!/usr/bin/env bash
# Installs the two Debian packages, turnwise-calc and turnwise, with apt as a
# user would, checks what they put on the system, then removes them and
# checks that nothing of them is left.
#
#   packaging/check-deb.sh [CALC.deb GUI.deb]
#       on this system. Changes the system: run it as root on a machine (or
#       container) meant for it.
#   packaging/check-deb.sh --pristine ROOT.tar [CALC.deb GUI.deb]
#       in a copy of a pristine Debian 12 system (debootstrap's minbase, kept
#       as the tar file ROOT.tar; made there first when it does not exist),
#       installed with --no-install-recommends: turnwise-calc first and alone
#       must work and bring no other package, then turnwise must work with the
#       packages it depends on and nothing else. The window runs under Xvfb
#       on this machine, its About box is opened with xdotool and the logo's
#       pixels are read from a window dump. Needs root (chroot and mounts);
#       installs debootstrap, xvfb, xdotool and x11-apps here where missing.
#
# The packages default to the two ./dev package made; given, they may come in
# either order.
set -euo pipefail
cd "$(dirname "$0")/.."
pristine=""
if [ "${1:-}" = "--pristine" ]; then
  [ $# -ge 2 ] || { echo "check-deb: --pristine needs the root's tar file" >&2; exit 2; }
  pristine="$(realpath -m "$2")"
  shift 2
fi
if [ $# -eq 0 ]; then
  for deb in build/release/turnwise-calc_*.deb build/release/turnwise_*.deb; do
    if [ -f "$deb" ]; then set -- "$@" "$deb"; fi
  done
fi
calc_deb=""
gui_deb=""
for deb in "$@"; do
  [ -f "$deb" ] || { echo "check-deb: no package $deb" >&2; exit 2; }
  case "$(dpkg-deb -f "$deb" Package)" in
    turnwise-calc) calc_deb="$(realpath "$deb")" ;;
    turnwise) gui_deb="$(realpath "$deb")" ;;
    *) echo "check-deb: $deb is neither turnwise-calc nor turnwise" >&2; exit 2 ;;
  esac
done
if [ -z "$calc_deb" ] || [ -z "$gui_deb" ]; then
  echo "check-deb: needs both packages, turnwise-calc and turnwise; run ./dev package first" >&2
  exit 2
fi

fail() { echo "check-deb: $*" >&2; exit 1; }

# The command line must come without the window system.
if dpkg-deb -f "$calc_deb" Depends | grep -qi 'qt\|libx11\|libgl'; then
  fail "turnwise-calc depends on window libraries: $(dpkg-deb -f "$calc_deb" Depends)"
fi

if [ -n "$pristine" ]; then
  exec packaging/check-deb-pristine.sh "$pristine" "$calc_deb" "$gui_deb"
fi

echo "check-deb: installing $calc_deb and $gui_deb"
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
  "$calc_deb" "$gui_deb" >/dev/null
files=$(dpkg -L turnwise-calc turnwise | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
dpkg -L turnwise-calc | grep -qx /usr/bin/turnwise-calc || fail "turnwise-calc is not in its own package"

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

DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq \
  turnwise turnwise-calc >/dev/null
left=$(echo "$files" | while read -r f; do if [ -e "$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || fail "left behind after removal: $left"
for package in turnwise turnwise-calc; do
  if dpkg -s "$package" >/dev/null 2>&1; then fail "$package is still installed"; fi
done
echo "check-deb: removed cleanly"
