# The Debian packages the game needs, and a way to install the missing ones (with sudo when
# not root). Sourced by scripts/play and scripts/test; running it again installs nothing new.
SOLEMILL_BUILD_PACKAGES="cmake ninja-build g++ pkg-config nlohmann-json3-dev \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core"
SOLEMILL_TEST_PACKAGES="googletest libgtest-dev libgmock-dev libbenchmark-dev tzdata \
  xvfb xauth mono-runtime mono-mcs clang-14 libclang-rt-14-dev clang-format-14 python3 dpkg-dev"

solemill_install() {
  missing=""
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $package"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  echo "Installing:$missing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

solemill_build() {
  top="$1"
  shift
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$top/build"
}
