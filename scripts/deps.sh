#!/usr/bin/env bash
# Installs the Debian packages a command needs: only the missing ones, without what they merely
# recommend, with a line per stage of apt's work (the package lists, the download, unpacking
# and setting up) instead of apt's hundreds.
# Usage: scripts/deps.sh play|test|bench|fuzz|package
set -euo pipefail

build=(cmake g++ make pkg-config libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libvorbis-dev libzstd-dev nlohmann-json3-dev)
# The game draws its text with these, read at their Debian paths: its own font, then DejaVu
# (Cyrillic, Greek) and Droid Sans Fallback (Chinese, Japanese, Korean; 1.8 MB) for the rest.
fonts=(fonts-league-spartan fonts-dejavu-core fonts-droid-fallback)
# The tests, and the validators of the menu entry and the metainfo.
tests=(libgtest-dev libgmock-dev desktop-file-utils appstream)
case "${1:-}" in
  play) packages=("${build[@]}" "${fonts[@]}") ;;
  test) packages=("${build[@]}" "${fonts[@]}" "${tests[@]}") ;;
  # The start benchmark opens windows on a virtual display when there is none.
  bench) packages=("${build[@]}" "${fonts[@]}" libbenchmark-dev xvfb xauth) ;;
  fuzz) packages=("${build[@]}" "${fonts[@]}" clang libclang-rt-14-dev) ;;
  # cpack reads the binary's libraries with dpkg-shlibdeps and file.
  package) packages=("${build[@]}" "${fonts[@]}" "${tests[@]}" dpkg-dev file) ;;
  *) echo "usage: scripts/deps.sh play|test|bench|fuzz|package" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "deps: not a Debian system; make sure these are installed: ${packages[*]}" >&2
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || {
    echo "deps: missing ${missing[*]}; as root: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  }
  sudo=(sudo)
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Runs apt-get with ARGS, turning its status lines into one line per tenth of each stage (the
# download named FETCHING); its own output goes to the log.
# Usage: apt_get FETCHING ARGS...
apt_get() {
  local fetching=$1 status
  shift
  set +e
  { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 "$@" \
      3>&1 1>>"$log" 2>&1; } |
    awk -F: -v fetching="$fetching" '
      $1 == "dlstatus" { stage = fetching }
      $1 == "pmstatus" { stage = "unpacking and setting up" }
      stage != "" {
        if (stage != last) { last = stage; shown = -1 }
        tenth = int($3 / 10) * 10
        if (tenth > shown) { shown = tenth; printf "deps: %s %d%%\n", stage, tenth > "/dev/stderr"; fflush("/dev/stderr") }
      }'
  status=${PIPESTATUS[0]}
  set -e
  return "$status"
}

failed() {
  echo "deps: apt-get failed:" >&2
  tail -n 15 "$log" | sed 's/^/deps:   /' >&2
  exit 1
}

update_lists() {
  apt_get "updating the package lists" update
}

started=$SECONDS
echo "deps: installing ${missing[*]} (and what they depend on, no recommends)" >&2
updated=no
# Lists that offer no version of a package (a fresh system may have none) are read anew first.
if [ "$(apt-cache policy "${missing[@]}" 2>/dev/null | grep -c 'Candidate: [^(]')" -lt ${#missing[@]} ]; then
  update_lists || failed
  updated=yes
fi
if ! apt_get downloading install -y --no-install-recommends "${missing[@]}"; then
  # Old lists may name versions the mirror no longer has.
  [ "$updated" = no ] || failed
  update_lists || failed
  apt_get downloading install -y --no-install-recommends "${missing[@]}" || failed
fi
installed=$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' "$log" | tail -1)
fetched=$(sed -n 's/^Need to get \([^ ]* [^ ]*\)\( of archives\|\/\).*/\1/p' "$log" | tail -1)
echo "deps: installed ${installed:-the} packages${fetched:+ ($fetched downloaded)} in $((SECONDS - started)) s" >&2
