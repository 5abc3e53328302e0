#!/usr/bin/env bash
# Installs the two packages with --no-install-recommends into a fresh copy of
# a pristine Debian 12 root: turnwise-calc first and alone, which must work
# and bring no other package (it needs no window system), then turnwise,
# whose window must work with what its dependencies brought. Then removes
# both and their dependencies and checks that the root is as it was. Run by
# check-deb.sh --pristine.
#
#   packaging/check-deb-pristine.sh ROOT.tar CALC.deb GUI.deb
#
# ROOT.tar is a tar of `debootstrap --variant=minbase bookworm`; it is made
# when missing and kept for the next run. The copy is unpacked into a
# temporary folder and removed at the end. The window runs in the root under
# an Xvfb of this machine (its socket folder is mounted into the root); the
# About box is opened with its mnemonic (Alt+A, typed by xdotool) and dumped
# with xwd, and the logo's lettering colour is counted in the dump (saved as
# a PNG where TURNWISE_PRISTINE_SCREENSHOT names one).
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 3 ] || { echo "usage: check-deb-pristine.sh ROOT.tar CALC.deb GUI.deb" >&2; exit 2; }
tarball="$1"
calc_deb="$(realpath "$2")"
gui_deb="$(realpath "$3")"
[ "$(id -u)" -eq 0 ] || { echo "check-deb: the pristine check needs root" >&2; exit 2; }

# The logo's lettering colour (res/icons/logo-up.svg), found in no other
# picture of the About box; at scale 1 its letters have several hundred
# pixels of exactly this colour.
logo_colour=1c4fb8
logo_pixels_at_least=200

started=$SECONDS
phase_started=$SECONDS
say() { echo "check-deb: $*"; }
fail() { echo "check-deb: $*" >&2; exit 1; }
# phase NAME: says how long the phase that just ended took.
phase() {
  say "$1 ($((SECONDS - phase_started)) s)"
  phase_started=$SECONDS
}

# Tools of this machine, installed where missing; waits for another package
# manager's locks.
host_tools=()
command -v debootstrap >/dev/null || host_tools+=(debootstrap)
command -v Xvfb >/dev/null || host_tools+=(xvfb)
command -v xdotool >/dev/null || host_tools+=(xdotool)
command -v xwd >/dev/null || host_tools+=(x11-apps)
command -v python3 >/dev/null || host_tools+=(python3)
if [ ${#host_tools[@]} -gt 0 ]; then
  say "installing ${host_tools[*]} on this machine"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${host_tools[@]}" >/dev/null
fi

work="$(mktemp -d /var/tmp/turnwise-pristine.XXXXXX)"
root="$work/root"
mounts=()
xvfb_pid=""
program_pid=""

# ended PID: whether child PID has ended (gone, or a zombie not yet waited for).
ended() {
  [ ! -e "/proc/$1/stat" ] || [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" = Z ]
}
# stop PID: SIGTERM, then waits until it has ended (SIGKILL after ten seconds);
# its exit status is left in stopped_status.
stop() {
  local pid="$1" i
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 100; i++)); do
    ended "$pid" && break
    sleep 0.1
  done
  ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
  stopped_status=0
  wait "$pid" 2>/dev/null || stopped_status=$?
}
# The program is stopped, and has ended, before the mounts go and the root is
# removed; the mounts are undone in reverse order.
cleanup() {
  local i
  [ -z "$program_pid" ] || stop "$program_pid"
  [ -z "$xvfb_pid" ] || stop "$xvfb_pid"
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" 2>/dev/null || true; done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "${mounts[i]}"; then
      echo "check-deb: ${mounts[i]} is still mounted; $work is left in place" >&2
      return
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT

# mount_in_root WHAT WHERE [OPTIONS...]: mounts and remembers it for cleanup.
mount_in_root() {
  local what="$1" where="$root$2"
  shift 2
  mkdir -p "$where"
  mount "$@" "$what" "$where"
  mounts+=("$where")
}

# installed_packages: the names of the packages installed in the root.
installed_packages() {
  in_root dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' |
    sort
}

# in_root COMMAND...: runs COMMAND in the root with a clean environment.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# apt_in_root ARGS...: apt-get in the root, quiet unless it fails.
apt_in_root() {
  if ! in_root apt-get -o DPkg::Lock::Timeout=600 -qq "$@" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get $* failed in the root"
  fi
}

# 1. The pristine root: made once, then unpacked afresh for every run.
if [ ! -f "$tarball" ]; then
  say "making the pristine root $tarball with debootstrap (minbase, bookworm)"
  mkdir -p "$(dirname "$tarball")"
  debootstrap --variant=minbase bookworm "$work/made" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
  tar --numeric-owner -cpf "$tarball.part" -C "$work/made" .
  mv "$tarball.part" "$tarball"
  rm -rf "$work/made"
  phase "made the pristine root"
fi
mkdir "$root"
tar --numeric-owner -xpf "$tarball" -C "$root"
[ "$(cut -d. -f1 "$root/etc/debian_version")" = 12 ] || fail "$tarball is not a Debian 12 root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_in_root proc /proc -t proc
mount_in_root /dev/pts /dev/pts --bind
installed_packages >"$work/packages.before"
phase "unpacked a pristine root with $(wc -l <"$work/packages.before") packages"

# files_of PACKAGE: the files (not folders) PACKAGE installed in the root.
files_of() {
  in_root dpkg -L "$1" | while read -r f; do if [ -f "$root$f" ]; then echo "$f"; fi; done
}

# 2. The command-line calculator alone, installed as a user would, without
# recommended packages: what it depends on is in every Debian system.
cp "$calc_deb" "$root/tmp/turnwise-calc.deb"
cp "$gui_deb" "$root/tmp/turnwise.deb"
apt_in_root update
apt_in_root install -y --no-install-recommends /tmp/turnwise-calc.deb
installed_packages >"$work/packages.calc"
added=$(comm -13 "$work/packages.before" "$work/packages.calc")
[ "$added" = turnwise-calc ] || fail "turnwise-calc brought other packages: $(echo "$added" | paste -sd' ' -)"
files=$(files_of turnwise-calc)
say "turnwise-calc depends on: $(in_root dpkg-query -W -f='${Depends}' turnwise-calc)"
answer=$(in_root turnwise-calc cross '1 2 3' '4 5 6') || fail "turnwise-calc failed"
[ "$answer" = "-3 6 -3" ] || fail "turnwise-calc cross '1 2 3' '4 5 6' gives '$answer'"
say "turnwise-calc cross '1 2 3' '4 5 6' gives $answer"
phase "installed turnwise-calc alone ($(echo "$files" | wc -l) files, no other package)"

# 3. The window program, installed as a user would, without recommended
# packages.
apt_in_root install -y --no-install-recommends /tmp/turnwise.deb
installed_packages >"$work/packages.installed"
added=$(comm -13 "$work/packages.calc" "$work/packages.installed")
gui_files=$(files_of turnwise)
files=$(printf '%s\n%s\n' "$files" "$gui_files")
say "turnwise depends on: $(in_root dpkg-query -W -f='${Depends}' turnwise)"
phase "installed turnwise: $(echo "$added" | wc -l) packages ($(echo "$gui_files" | wc -l) files of turnwise)"

# 4. The window, with its About box, under an Xvfb of this machine.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
display=":$(tr -d '[:space:]' <"$work/display")"
mount_in_root /tmp/.X11-unix /tmp/.X11-unix --bind
mkdir -m 700 -p "$root/tmp/runtime"
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$display" \
  XDG_CONFIG_HOME=/tmp/config XDG_RUNTIME_DIR=/tmp/runtime /usr/bin/Turnwise \
  >"$work/program.log" 2>&1 &
program_pid=$!
export DISPLAY="$display"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Turnwise$' | head -n 1) ||
  { cat "$work/program.log" >&2; fail "the window did not appear"; }
xdotool windowfocus --sync "$window"
xdotool key alt+a
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^About Turnwise$' | head -n 1) ||
  { cat "$work/program.log" >&2; fail "Alt+A opened no About box"; }
sleep 1 # let it draw
xwd -id "$about" -silent >"$work/about.xwd"
screenshot="${TURNWISE_PRISTINE_SCREENSHOT:-$work/about.png}"
logo_pixels=$(python3 packaging/xwd_colour.py "$work/about.xwd" "$logo_colour" "$screenshot")
plugins=$(grep -o '/plugins/[^ ]*' "/proc/$program_pid/maps" | sed 's|.*/plugins/||' | sort -u |
  paste -sd' ' -)
say "Qt plugins loaded: $plugins"
xdotool key Escape
stop "$program_pid"
program_pid=""
if [ -s "$work/program.log" ]; then
  say "the program said:"
  sed 's/^/  /' "$work/program.log"
fi
[ "$logo_pixels" -ge "$logo_pixels_at_least" ] ||
  fail "the About box's logo is not drawn ($logo_pixels pixels of #$logo_colour)"
[ "$stopped_status" -eq 0 ] || fail "the program ended with status $stopped_status on SIGTERM"
[ -s "$root/tmp/config/quillfen/Turnwise.conf" ] || fail "the program saved no settings on SIGTERM"
rm -rf "$root/tmp/config" "$root/tmp/runtime" "$root/tmp/turnwise.deb" "$root/tmp/turnwise-calc.deb"
phase "the window opened its About box with the logo drawn ($logo_pixels pixels of #$logo_colour)"

# 5. Remove the packages and what they brought; nothing of either may be
# left.
apt_in_root remove -y turnwise turnwise-calc
apt_in_root autoremove -y --purge
left=$(echo "$files" | while read -r f; do if [ -e "$root$f" ]; then echo "$f"; fi; done)
[ -z "$left" ] || fail "left behind after removal: $left"
installed_packages >"$work/packages.after"
diff -u "$work/packages.before" "$work/packages.after" >&2 ||
  fail "the root's packages differ from the pristine ones after removal"
phase "removed both packages and their dependencies; the packages are the pristine ones"
say "passed in $((SECONDS - started)) s"
