#!/usr/bin/env bash
# ostrameda-validate's output files are written whole or not at all, shown by the real program on
# real failures:
#   full-disk  a 64 KiB tmpfs in a private mount namespace: the case table fills it, then the
#              results do; each run fails with exit code 2, the file that was there keeps its
#              bytes and nothing is left beside it;
#   killed     SIGKILL while the case table is being written: the file that was there keeps its
#              bytes; only the run's temporary file may be left beside it.
# Usage: output-whole-or-nothing.sh full-disk|killed PROGRAM
set -eEuo pipefail
trap 'echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed with exit code $?" >&2' ERR
mode=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A table of `count` cases, each one line of the sample table's kind.
cases_file() {
    local count=$1 path=$2
    awk -v count="$count" 'BEGIN {
        printf "№;Пол;Высота;Ширина;11\r\n"
        for (i = 1; i <= count; i++) printf "%d;М;170;118;31\r\n", i
    }' >"$path"
}

full_disk() {
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "SKIP: no private mount namespace here (unshare --user --mount refused), so no small disk to fill"
        exit 77
    fi
    cases_file 20000 "$work/cases.csv"
    mkdir "$work/disk"
    # Inside the namespace: mount the small disk, run, report what is left on it.
    unshare --user --map-root-user --mount bash -euo pipefail -c '
        program=$1 cases=$2 disk=$3
        mount -t tmpfs -o size=64k ostrameda-full-disk "$disk"
        printf old >"$disk/table.csv"
        code=0
        "$program" "$cases" --cases "$disk/table.csv" >/dev/null 2>"$disk/../table.err" || code=$?
        echo "table: exit $code, $(cat "$disk/table.csv"), files: $(ls -A "$disk" | tr "\n" " ")"
        # The results alone, on a disk that has 1 KiB left.
        rm "$disk/table.csv"
        head -c $((63 * 1024)) /dev/zero >"$disk/filler" || true
        code=0
        "$program" "$cases" --csv "$disk/results.csv" >/dev/null 2>"$disk/../results.err" || code=$?
        echo "results: exit $code, files: $(ls -A "$disk" | tr "\n" " ")"
    ' _ "$program" "$work/cases.csv" "$work/disk" >"$work/outcome"
    local outcome
    outcome=$(cat "$work/outcome")
    [ "$outcome" = $'table: exit 2, old, files: table.csv \nresults: exit 2, files: filler ' ] ||
        fail "unexpected outcome on a full disk: $outcome"
    grep -q 'table.csv: не удаётся записать таблицу случаев$' "$work/table.err" ||
        fail "no message for the case table: $(cat "$work/table.err")"
    grep -q 'results.csv: не удаётся записать файл результатов$' "$work/results.err" ||
        fail "no message for the results: $(cat "$work/results.err")"
    echo "full disk: exit code 2, the old case table kept, no results, nothing left beside them"
}

killed() {
    cases_file 2000000 "$work/cases.csv"
    printf old >"$work/table.csv"
    "$program" "$work/cases.csv" --cases "$work/table.csv" >/dev/null 2>&1 &
    local pid=$! waited=0 temporary=
    # Until the temporary file beside the table has rows in it.
    while [ -z "$temporary" ]; do
        temporary=$(find "$work" -maxdepth 1 -name 'table.csv.*.tmp' -size +0 -print -quit || true)
        [ -n "$temporary" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the run ended before its case table was seen being written"
        [ "$waited" -lt 3000 ] || fail "waited 30 s for rows in a temporary file beside table.csv"
        sleep 0.01
        waited=$((waited + 1))
    done
    kill -KILL "$pid" 2>/dev/null || fail "the run ended before it could be killed"
    wait "$pid" 2>/dev/null || true
    [ "$(cat "$work/table.csv")" = old ] || fail "the case table changed under a killed run"
    local left
    left=$(cd "$work" && ls -A | grep -v -x -e cases.csv -e table.csv -e "$(basename "$temporary")" || true)
    [ -z "$left" ] || fail "a killed run left $left"
    echo "killed run: the old case table kept, only $(basename "$temporary") left beside it"
}

case $mode in
full-disk) full_disk ;;
killed) killed ;;
*) fail "unknown mode $mode" ;;
esac
