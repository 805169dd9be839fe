# Sourced by scripts/run and scripts/test: installs what is missing on a
# Debian 12 machine and configures and builds Quorvel in build/.
set -euo pipefail

QUORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUORVEL_BUILD="$QUORVEL_ROOT/build"

QUORVEL_PACKAGES=(
  g++ cmake ninja-build pkg-config dpkg-dev file
  libgtest-dev libbenchmark-dev libpng-dev libcli11-dev git
  qt6-base-dev qt6-base-dev-tools fonts-dejavu-core
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils imagemagick openbox scummvm
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 nsis zip
)

quorvel_install_missing() {
  local missing=() pkg
  for pkg in "${QUORVEL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure one tree: quorvel_configure DIR [cmake options...]
quorvel_configure() {
  local dir=$1
  shift
  cmake -S "$QUORVEL_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# configure and build all of one tree: quorvel_build DIR [cmake options...]
quorvel_build() {
  quorvel_configure "$@"
  cmake --build "$1"
}
