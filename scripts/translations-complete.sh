#!/bin/sh
# Fails when a translation file is not what lupdate makes of the code's texts now: a text added or changed in the code
# and not in the file, an entry left unfinished, or one the code no longer has.
#
#   sh scripts/translations-complete.sh TRANSLATIONS_DIR LUPDATE [OPTION...] -ts
# The lupdate command is the build's own (update_translations), given whole up to its -ts; the files are updated as
# copies, and the originals are left alone.
set -eu
folder=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$folder"/farolin_*.ts "$work"/
"$@" "$work"/farolin_*.ts >/dev/null
status=0
for updated in "$work"/farolin_*.ts; do
    name=$(basename "$updated")
    if grep -qE 'type="(unfinished|vanished|obsolete)"' "$updated"; then
        echo "$name: unfinished or obsolete entries:"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$updated" | grep '<source>' | head -20
        status=1
    fi
    if ! cmp -s "$updated" "$folder/$name"; then
        echo "$name is not up to date with the code's texts; run: cmake --build build --target update_translations"
        diff -u "$folder/$name" "$updated" | head -40
        status=1
    fi
done
exit $status
