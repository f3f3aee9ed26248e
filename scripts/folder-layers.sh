#!/bin/sh
# Fails when a folder of the client includes a header from a folder that it must not depend on. Each folder includes
# only from itself and the folders below it, so no two folders depend on each other; the libraries catch a circle
# through definitions when they link, this catches one through headers alone.
#
#   sh scripts/folder-layers.sh [SOURCE_DIR]
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2

status=0
# check FOLDER ALLOWED...: the folders FOLDER may include from, itself aside.
check() {
    folder=$1
    shift
    allowed=$folder
    for below in "$@"; do
        allowed="$allowed|$below"
    done
    found=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z_]+/' \
        "$folder" | grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)/")
    if [ -n "$found" ]; then
        echo "$folder/ may include only from $(echo "$allowed" | sed 's/|/, /g'):"
        echo "$found"
        status=1
    fi
}

check base
check link base
check state link base
check gcode link base
check settings link base
check session state gcode settings link base
check draw gcode link base
check ui session draw state gcode settings link base
check cli session draw state gcode settings link base
check app ui session draw state gcode settings link base

# The window's pages, and the parts they are built from, are the window's own: everything outside ui/, the tests and
# the bench among them, reaches a page's controls through the window, by the names the controls carry.
for folder in */; do
    folder=${folder%/}
    if [ "$folder" = ui ] || [ ! -f "$folder/CMakeLists.txt" ]; then
        continue
    fi
    found=$(grep -rnE --include='*.h' --include='*.cpp' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/([A-Za-z]+Page|PageParts)\.h"' "$folder")
    if [ -n "$found" ]; then
        echo "$folder/ may not include the window's page headers:"
        echo "$found"
        status=1
    fi
done

exit $status
