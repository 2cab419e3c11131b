#!/bin/sh
# Installs the Debian packages that building, testing and running Quillon need.
# Does nothing when every package is already there, so it is cheap to run before each build.
set -e
packages="cmake g++ make pkg-config ninja-build zlib1g-dev libpng-dev libjpeg-dev libgtest-dev libgmock-dev
 libbenchmark-dev qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev xvfb xauth
 qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite libqt6sql6-psql postgresql openssl"
missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
