#!/bin/sh
# Installs the Debian packages Farolin needs to build, run and test, when any is missing.
set -e
# mold links the many test programs in a fraction of the default linker's time; the build falls back to that one
# where mold is missing. The translations are filled with lupdate and compiled with lrelease (qt6-l10n-tools, found
# through qt6-tools-dev's CMake package); the window in another language shows Qt's own dialog texts in it
# (qt6-translations-l10n) and draws Chinese and Japanese in Noto CJK.
PACKAGES="cmake ninja-build g++ mold pkg-config qt6-base-dev qt6-svg-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk xvfb xauth"
# The test run also builds the fuzzers, which need clang's libFuzzer, checks the desktop entry, the metainfo file and
# the Debian package, and shows a program line of Chinese characters, which needs a font that has them. The program
# viewer is checked in each monospace face a Debian desktop is likely to pick for it, whichever the machine itself
# prefers. The desktop notifier's tests start a session bus of their own with dbus-run-session.
[ "${1:-}" = "--test" ] && PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev desktop-file-utils appstream lintian \
    fonts-wqy-microhei fonts-dejavu-core fonts-liberation2 fonts-noto-mono dbus-daemon"
MISSING=""
for package in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || MISSING="$MISSING $package"
done
if [ -n "$MISSING" ]; then
    echo "Installing:$MISSING"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq $MISSING
fi
