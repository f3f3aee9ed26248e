#!/bin/sh
# Builds the Debian package from the build folder given and fails on any error or warning of Debian's own checker.
set -eu
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
# As root lintian says it would rather not run so; that note goes to standard error and does not fail the check.
lintian --fail-on error,warning --tag-display-limit 0 "$out"/*.deb
