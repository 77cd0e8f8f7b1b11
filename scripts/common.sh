# shellcheck shell=bash
# What the scripts share: the Debian packages that each job needs, and how to install and build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(cmake ninja-build g++ pkg-config zlib1g-dev libexpat1-dev libgsf-1-dev libpng-dev)
test_packages=(libgtest-dev libgmock-dev)
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine wine64)

# Installs those of the packages that are missing. On a system without dpkg that is left to the user.
install_packages() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}" >&2
  "${apt[@]}" update >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# Builds a preset with its tests, and runs them; through the command that follows its name, if there is one.
test_preset() {
  (
    cd "$root"
    cmake --preset "$1" -DVZDOCX_TESTS=ON
    cmake --build --preset "$1"
    "${@:2}" ctest --preset "$1" --parallel "$(nproc)"
  )
}
