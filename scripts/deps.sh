#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing. The argument, if
# any, is the command the user ran (./run.sh viewer, ./test.sh), which the message asks them to run
# again.
set -euo pipefail
rerun=${1:-$0}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-serialport-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth socat
  fonts-dejavu-core
  locales
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command=(apt-get install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
  # Debian often has no sudo: the line runs as root, through su or, where it is set up, sudo.
  line="apt-get update && ${command[*]}"
  echo "These packages are missing. Run this as root, then run $rerun again:" >&2
  echo "  $line" >&2
  echo "From your own account, with root's password:" >&2
  echo "  su -c '$line'" >&2
  echo "or, where sudo is set up:" >&2
  echo "  sudo sh -c '$line'" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
"${command[@]}"
