#!/bin/sh
# Fails, naming each gap, when a program's help and its documents disagree: every verb and --option that farolin-cli
# prints in its help (farolin-cli --help and each verb's own --help) must be in farolin-cli(1) and in the README's
# farolin-cli command list, and every --option that brevant-sim --help prints must be in brevant-sim(1); and the
# other way round, a document that names a verb or an option the program does not print fails too. The window's own
# options, from farolin --help, are held to farolin(1) the same way.
#
#   sh scripts/documentation-check.sh SOURCE_DIR FAROLIN_CLI BREVANT_SIM FAROLIN
#
# The help is read in English: the option names are the same in every language, the list's headings are not.
set -u
if [ $# -ne 4 ]; then
    echo "usage: sh documentation-check.sh SOURCE_DIR FAROLIN_CLI BREVANT_SIM FAROLIN" >&2
    exit 2
fi
source_dir=$1
cli=$2
sim=$3
window=$4
LANG=C
LC_ALL=C
export LANG LC_ALL
unset LANGUAGE

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

status=0
fail() {
    echo "$*"
    status=1
}

# run OUTPUT COMMAND...: the command's standard output into OUTPUT; a program that fails or hangs is a gap itself, as
# its help could not be read.
run() {
    output=$1
    shift
    timeout 20 "$@" >"$output" 2>"$work/stderr"
    code=$?
    if [ $code -ne 0 ]; then
        fail "$* ended with status $code, not printing its help: $(cat "$work/stderr")"
        return 1
    fi
}

# options: the --word tokens of standard input, each once, sorted.
options() {
    grep -oE -- '--[a-z][a-z0-9]*(-[a-z0-9]+)*' | sort -u
}

# man_text PAGE: the page with roff's escaped hyphen "\-" as a plain one.
man_text() {
    sed 's/\\-/-/g' "$1"
}

# compare WHAT WHERE HAVE DOCUMENT_NAME DOCUMENTED: each line of HAVE (what the program prints; WHERE names the help
# it is in) missing from DOCUMENTED, and each line of DOCUMENTED that HAVE lacks. Both files are sorted.
compare() {
    what=$1
    where=$2
    have=$3
    document=$4
    documented=$5
    for missing in $(comm -23 "$have" "$documented"); do
        fail "$document does not name the $what $missing, which $(grep -m1 -- "^$missing " "$where" | cut -d' ' -f2-) prints"
    done
    for extra in $(comm -13 "$have" "$documented"); do
        fail "$document names the $what $extra, which the program's help does not print"
    done
}

# farolin-cli: the verbs from the list under "Commands:", the options from its help and from each verb's own.
if run "$work/cli.help" "$cli" --lang en --help; then
    sed -n '/^Commands:$/,/^$/p' "$work/cli.help" | sed '1d;/^$/d' | awk '{ print $1 }' | sort -u >"$work/cli.verbs"
    [ -s "$work/cli.verbs" ] || fail "farolin-cli --help lists no command under \"Commands:\""
    sed 's/$/ farolin-cli --help/' "$work/cli.verbs" >"$work/cli.verbs.where"
    options <"$work/cli.help" | sed 's/$/ farolin-cli --help/' >"$work/cli.where"
    # The verbs are single words.
    # shellcheck disable=SC2013
    for verb in $(cat "$work/cli.verbs"); do
        if run "$work/verb.help" "$cli" --lang en "$verb" --help; then
            options <"$work/verb.help" | sed "s/\$/ farolin-cli $verb --help/" >>"$work/cli.where"
        fi
    done
    cut -d' ' -f1 "$work/cli.where" | sort -u >"$work/cli.options"

    # The manual page: its verbs are the tags of the COMMANDS section ("ls", "\fBls\fR [...]", ".BI cd " FOLDER").
    page=$source_dir/data/man/farolin-cli.1
    man_text "$page" | awk '/^\.SH / { section = $0; previous = ""; next }
        section == ".SH COMMANDS" && previous == ".TP" { print }
        { previous = $0 }' |
        sed -e 's/^\.[BIR]* //' -e 's/\\f[BIRP]//g' -e 's/^"//' | awk '{ print $1 }' | sort -u >"$work/man.verbs"
    man_text "$page" | options >"$work/man.options"
    compare verb "$work/cli.verbs.where" "$work/cli.verbs" data/man/farolin-cli.1 "$work/man.verbs"
    compare option "$work/cli.where" "$work/cli.options" data/man/farolin-cli.1 "$work/man.options"

    # The README's command list: the items of the list in its "Command line" section, each "- `VERB ...`: ..." and
    # its indented lines, and the item of the options every verb takes.
    awk '/^## / { inside = ($0 == "## Command line") }
        inside && /^- / { item = 1; print; next }
        inside && item && /^  / { print; next }
        { item = 0 }' "$source_dir/README.md" >"$work/readme.list"
    sed -n 's/^- `\([a-z][a-z0-9-]*\).*/\1/p' "$work/readme.list" | sort -u >"$work/readme.verbs"
    options <"$work/readme.list" >"$work/readme.options"
    compare verb "$work/cli.verbs.where" "$work/cli.verbs" "README.md's farolin-cli command list" "$work/readme.verbs"
    compare option "$work/cli.where" "$work/cli.options" "README.md's farolin-cli command list" "$work/readme.options"
fi

# brevant-sim: its options, from its help.
if run "$work/sim.help" "$sim" --help; then
    options <"$work/sim.help" | sed 's/$/ brevant-sim --help/' >"$work/sim.where"
    cut -d' ' -f1 "$work/sim.where" | sort -u >"$work/sim.options"
    [ -s "$work/sim.options" ] || fail "brevant-sim --help prints no option"
    man_text "$source_dir/data/man/brevant-sim.1" | options >"$work/simman.options"
    compare option "$work/sim.where" "$work/sim.options" data/man/brevant-sim.1 "$work/simman.options"
fi

# farolin: the window's options, from its help, which it prints without a display.
if run "$work/window.help" "$window" --help; then
    options <"$work/window.help" | sed 's/$/ farolin --help/' >"$work/window.where"
    cut -d' ' -f1 "$work/window.where" | sort -u >"$work/window.options"
    [ -s "$work/window.options" ] || fail "farolin --help prints no option"
    man_text "$source_dir/data/man/farolin.1" | options >"$work/windowman.options"
    compare option "$work/window.where" "$work/window.options" data/man/farolin.1 "$work/windowman.options"
fi

exit $status
