#!/usr/bin/env bash
# Proves the Debian package (or the portable build's, ostrameda-portable, which lives in
# /opt/ostrameda and carries its Qt) on a clean Debian system, as a new administrator meets it: a
# minimal root made with debootstrap from the package archive this machine uses, into which the
# package is installed with apt as an administrator would, once without and once with the
# recommended packages, each time into a fresh root. In each root:
#   - every library of the installed program and of the Qt plugins it loads is found (ldd);
#   - the program starts on a virtual display as an ordinary user, with the site settings that
#     the administrator copied from the package's example to /etc/xdg/Gorvud/Ostrameda.conf, and
#     its window has its designed size (792 x 303), its name box offers the four expert names of
#     that file (read back through the clipboard), and a measurement typed into its box gets its
#     verdict;
#   - the font Qt uses for its own dialogs (the family its log names, as fontconfig resolves it
#     in the root) is a proportional face that covers Russian;
#   - ПЕЧАТЬ opens the preview, the preview's print button opens Qt's print dialog (in Russian
#     when the recommended translations are there), which prints the page, with the settings'
#     institution line and the chosen expert, to a PDF file (through CUPS with
#     OSTRAMEDA_PRINT_THROUGH_CUPS=yes), every checked text and frame line in its place
#     (tests/print/check-page, as on the Debian 12 program's page); with OSTRAMEDA_REFERENCE_PAGE
#     naming the page that another build printed in the same steps (the Debian 12 program's),
#     every word of that page in its place within 0.25 mm, and no other word;
#   - the exit button ends the program with exit code 0;
#   - with OSTRAMEDA_OTHER_PACKAGE naming the other build's package (the Debian one and the
#     portable one), installing it replaces this package and this one replaces it again;
#   - apt-get purge leaves no file or folder of the package behind, and the settings file,
#     which is the administrator's, in place.
# Pictures of the window and of the print dialog in each root are kept for people to look at.
#   tests/package/clean-root-test.sh ostrameda_<version>_<arch>.deb work-folder [suite [mode...]]
# The suite is Debian 12 (bookworm) unless named; the modes are without-recommends and
# with-recommends, both unless named.
#
# Needs root (sudo otherwise) and Debian's package archive: a cold run downloads about 160 MB
# (the base system and the program's dependencies). The base root, made anew on the first run of
# each day, and the downloaded packages are kept under root's ~/.cache/ostrameda/clean-root
# ($OSTRAMEDA_CACHE moves it), so that later runs download only what changed. Without the
# archive the test fails; it is never skipped.
#
# Nothing is installed into a root for the test's sake: the display, xdotool, xclip,
# ImageMagick and the PDF reader run on this machine and reach the root's program through the
# X server's socket and its files.
set -eEuo pipefail
trap 'echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed with exit code $?" >&2' ERR

fail() {
    echo "clean-root-test: $*" >&2
    exit 1
}

[ $# -ge 2 ] || fail "usage: clean-root-test.sh package.deb work-folder [suite [mode...]]"
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=OSTRAMEDA_CACHE,OSTRAMEDA_PRINT_THROUGH_CUPS,OSTRAMEDA_OTHER_PACKAGE,OSTRAMEDA_REFERENCE_PAGE \
        "$0" "$@"
fi
deb=$(realpath "$1")
work=$(realpath -m "$2")
tests=$(cd "$(dirname "$0")/.." && pwd)
sample_cases=$tests/data/validate/bureau-cases.csv
sample_table=${sample_cases%.csv}-table.csv
[ -f "$deb" ] || fail "no package $deb"
export PATH="$PATH:/usr/sbin:/sbin"
for tool in debootstrap chroot wget Xvfb xauth mcookie xdotool xwininfo xclip import convert pdftotext flock \
    findmnt file desktop-file-validate dpkg-deb; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"
done

suite=${3:-bookworm}
modes=("${@:4}")
[ ${#modes[@]} -gt 0 ] || modes=(without-recommends with-recommends)
for mode in "${modes[@]}"; do
    case $mode in without-recommends | with-recommends) ;; *) fail "unknown mode $mode" ;; esac
done
arch=$(dpkg-deb -f "$deb" Architecture)
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
# The portable build (ostrameda-portable) is one folder in /opt/ostrameda that carries Qt with its
# plugins and Russian translations and the report's faces; the Debian package takes them from Debian.
if [ "$package" = ostrameda-portable ]; then
    portable=true
    doc=/opt/ostrameda/doc
    doc_files=(copyright changelog user-guide.ru.md)
    plugin_globs=("/opt/ostrameda/plugins/platforms/libqxcb.so" "/opt/ostrameda/plugins/printsupport/*.so")
else
    portable=false
    doc=/usr/share/doc/ostrameda
    doc_files=(copyright changelog.gz user-guide.ru.md)
    plugin_globs=("/usr/lib/*/qt6/plugins/platforms/libqxcb.so" "/usr/lib/*/qt6/plugins/printsupport/*.so")
fi
user=expert

# shellcheck source=debian-root.sh
source "$tests/package/debian-root.sh"
# With OSTRAMEDA_PRINT_THROUGH_CUPS=yes the page goes through CUPS: the print server of the print
# tests (tests/print/print-server.sh) on this machine's loopback, whose default queue the root's
# program reaches over the network it shares; otherwise the dialog prints to a PDF file.
through_cups=false
if [ "${OSTRAMEDA_PRINT_THROUGH_CUPS:-}" = yes ]; then
    through_cups=true
    # shellcheck source=../print/print-server.sh
    source "$tests/print/print-server.sh"
fi
mirror=$(archive_for "$suite")
mirror=${mirror:-http://deb.debian.org/debian}
security=$(archive_for "$suite-security")
security=${security:-http://deb.debian.org/debian-security}
# Debian 11's security archive, as the archive here serves it, names packages in its index that
# its pool no longer holds (libcups2 among them): Debian 11 is taken as its last point release left it.
[ "$suite" != bullseye ] || security=

root=$work/root
base=$work/base
program_pid=
xvfb_pid=
cleanup() {
    local status=$?
    set +e
    if [ -n "$program_pid" ]; then
        kill -9 "$program_pid" 2>/dev/null
        { wait "$program_pid"; } 2>/dev/null
    fi
    for dir in "$root" "$base"; do
        [ -d "$dir" ] && kill_inside "$dir"
    done
    unmount_below "$work"
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
    $through_cups && print_server_stop
    if [ "$status" -eq 0 ]; then
        remove_root "$root"
    elif [ -d "$root" ]; then
        echo "clean-root-test: the root is left in $root for a look (unmounted)" >&2
    fi
    remove_root "$base"
    # The logs and pictures belong to whoever owns the folder around them (the build's owner,
    # who may have come through sudo); a root left for a look stays root's.
    if [ -d "$work" ]; then
        find "$work" \( -path "$root" -o -path "$base" \) -prune -o \
            -exec chown -h "$(stat -c %u:%g "$(dirname "$work")")" {} +
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# What is left from an interrupted run.
mkdir -p "$work"
remove_root "$root"
remove_root "$base"

# The stage needs the archive; say so plainly rather than fail somewhere inside apt.
for archive in "$mirror/dists/$suite/InRelease" ${security:+"$security/dists/$suite-security/InRelease"}; do
    wget -q -T 20 -t 2 -O /dev/null "$archive" ||
        fail "cannot reach $archive: this test installs the package on a clean Debian $suite from that archive"
done
echo "archive: $mirror (security: $security)"

cache=${OSTRAMEDA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ostrameda}/clean-root
# One package folder for each suite: apt-get autoclean in a root drops what its suite lacks.
key=$(printf '%s %s %s %s' "$suite" "$mirror" "$security" "$arch" | sha256sum | cut -c1-12)
archives=$cache/archives-$key
tarball=$cache/base-$suite-$arch-$(date -u +%Y%m%d)-$key.tar
mkdir -p "$archives/partial"
exec 9>"$cache/lock"
if ! flock -n 9; then
    echo "waiting for another run of the clean-root test to finish"
    flock 9
fi

in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# The base system, made once a day and kept as a tar file.
make_base_root "$tarball" "$base"

# The virtual display, on this machine; each root reaches it through its socket.
Xauthority=$work/Xauthority
cookie=$(mcookie)
rm -f "$Xauthority" "$work/xvfb-auth" "$work/display"
touch "$Xauthority" "$work/xvfb-auth"
xauth -f "$work/xvfb-auth" add :0 . "$cookie" # the server takes every cookie of its file
Xvfb -displayfd 3 -auth "$work/xvfb-auth" -nolisten tcp -screen 0 1600x1000x24 \
    3>"$work/display" 9>&- >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
display=$(tr -dc 0-9 <"$work/display")
[ -n "$display" ] || fail "Xvfb named no display"
xauth -f "$Xauthority" add ":$display" . "$cookie"
export DISPLAY=:$display XAUTHORITY=$Xauthority

# The expert names and the institution line that the settings file holds (simple Name=value lines).
setting() {
    sed -n "s/^$1=//p" "$root/etc/xdg/Gorvud/Ostrameda.conf" | head -n 1
}
squeeze() {
    tr -d ' \n\t\f'
}

# Waits until the program shows the given number of windows; prints their ids.
windows_of() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true
}
wait_for_windows() {
    local count=$1 what=$2
    for _ in $(seq 300); do
        [ "$(windows_of | wc -l)" -eq "$count" ] && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "$what: the program ended"
        sleep 0.1
    done
    fail "$what: expected $count windows of the program, found $(windows_of | wc -l)"
}

# The text in the clipboard, as any other X client reads it, must become the expected one.
expect_clipboard() {
    local expected=$1 what=$2 text=
    for _ in $(seq 50); do
        text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$text" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what: the box holds '$text', expected '$expected'"
}

# One clean root: the package installed with or without the recommended packages, and checked.
prove() {
    local mode=$1
    local start=$SECONDS out=$work/$mode recommends=()
    [ "$mode" = without-recommends ] && recommends=(--no-install-recommends)
    rm -rf "$out"
    mkdir -p "$out"
    echo
    echo "-- clean root, $mode"

    remove_root "$root"
    mkdir -p "$root"
    tar -C "$root" --numeric-owner -xf "$tarball"
    enter_root "$root"
    mkdir -p "$root/tmp/.X11-unix"
    chmod 1777 "$root/tmp/.X11-unix"
    touch "$root/tmp/.X11-unix/X$display"
    mount --bind "/tmp/.X11-unix/X$display" "$root/tmp/.X11-unix/X$display"

    # As an administrator installs it; dpkg skips its syncs to disk (as build chroots have it),
    # since the root is thrown away, which saves a good part of the time.
    cp "$deb" "$root/tmp/"
    in_root apt-get update -q >"$out/update.log" 2>&1 ||
        { cat "$out/update.log" >&2; fail "$mode: apt-get update failed in the clean root"; }
    in_root apt-get install -y -o Dpkg::Options::=--force-unsafe-io "${recommends[@]}" "/tmp/$(basename "$deb")" \
        >"$out/install.log" 2>&1 ||
        { tail -n 30 "$out/install.log" >&2; fail "$mode: installing the package failed (log: $out/install.log)"; }
    grep -E 'newly installed|^Need to get' "$out/install.log" | sed 's/^/   /'
    [ "$(in_root dpkg-query -W -f='${Status} ${Version}' "$package")" = "install ok installed $version" ] ||
        fail "$mode: $package $version is not installed"
    local translations
    translations=$(in_root dpkg-query -W -f='${Status}' qt6-translations-l10n 2>/dev/null || true)
    if $portable; then
        [ -f "$root/opt/ostrameda/translations/qtbase_ru.qm" ] || fail "$mode: the folder carries no Qt translations"
    elif [ "$mode" = with-recommends ]; then
        [ "$translations" = "install ok installed" ] || fail "$mode: Qt's translations (recommended) are not installed"
    else
        [ "$translations" != "install ok installed" ] || fail "$mode: Qt's translations came without recommends"
    fi

    # The files a user and the desktop rely on.
    local file
    for file in /usr/bin/ostrameda /usr/bin/ostrameda-validate /usr/share/applications/ostrameda.desktop \
        /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128}/apps/ostrameda.png \
        /usr/share/man/man1/{ostrameda,ostrameda-validate}.1.gz \
        "${doc_files[@]/#/$doc/}" "$doc/examples/Ostrameda.conf"; do
        # Inside the root: a command of the portable package is a link into /opt/ostrameda.
        in_root test -f "$file" || fail "$mode: $file is not installed"
    done
    for file in /usr/bin/ostrameda /usr/bin/ostrameda-validate; do
        file -b "$root$(in_root readlink -f "$file")" | grep -q ', stripped' || fail "$mode: $file is not stripped"
    done
    desktop-file-validate "$root/usr/share/applications/ostrameda.desktop" ||
        fail "$mode: the desktop entry is not valid"

    # Every library, of the program and of the Qt plugins it loads (the X11 platform, printing).
    local binaries=(/usr/bin/ostrameda /usr/bin/ostrameda-validate) binary missing plugin_glob
    shopt -s nullglob
    for plugin_glob in "${plugin_globs[@]}"; do
        # shellcheck disable=SC2206 # the glob is meant to expand
        for binary in "$root"$plugin_glob; do
            binaries+=("${binary#"$root"}")
        done
    done
    shopt -u nullglob
    printf '%s\n' "${binaries[@]}" | grep -q /platforms/ || fail "$mode: Qt's X11 platform plugin is not installed"
    printf '%s\n' "${binaries[@]}" | grep -q /printsupport/ || fail "$mode: Qt's print support plugin is not installed"
    for binary in "${binaries[@]}"; do
        # ldd takes $ORIGIN from the name it is given: a command linked into /opt/ostrameda is
        # asked about under its own name there (the program itself is started by the link below).
        missing=$(in_root ldd "$(in_root readlink -f "$binary")" | grep 'not found' || true)
        [ -z "$missing" ] || fail "$mode: ldd $binary finds no$(printf '\n%s' "$missing")"
    done
    echo "   ldd: every library of the programs and of the Qt plugins found"

    # ostrameda-validate reads the hand-worked sample table: exit 0, its figures, the results
    # file exactly in its form (today's 22 rows first, the figures of whole cases after them), the
    # case table byte for byte the hand-written one.
    cp "$sample_cases" "$root/tmp/bureau-cases.csv"
    local validated=0
    in_root /usr/bin/ostrameda-validate /tmp/bureau-cases.csv --csv /tmp/results.csv --cases /tmp/table.csv \
        >"$out/validate.report" 2>"$out/validate.problems" || validated=$?
    [ "$validated" -eq 0 ] || fail "$mode: ostrameda-validate exited with $validated: $(cat "$out/validate.problems")"
    grep -q '^Строк после заголовка: 18; учтено случаев: 15; не учтено строк: 2; пустых строк: 1\.$' \
        "$out/validate.report" || fail "$mode: ostrameda-validate did not report the sample's line figures"
    [ "$(head -2 "$root/tmp/results.csv")" = $'measurement,sex,cases,dm,pm,u,df,pf,none\n1,M,7,3,1,1,1,1,0' ] &&
        [ "$(wc -l <"$root/tmp/results.csv")" -eq 35 ] || fail "$mode: ostrameda-validate wrote unexpected results"
    cmp -s "$root/tmp/table.csv" "$sample_table" || fail "$mode: ostrameda-validate wrote an unexpected case table"
    rm -f "$root/tmp/bureau-cases.csv" "$root/tmp/results.csv" "$root/tmp/table.csv"
    echo "   ostrameda-validate: the sample table read as expected"

    # The administrator's settings, from the package's example, as its first lines tell.
    in_root install -D -m 644 "$doc/examples/Ostrameda.conf" /etc/xdg/Gorvud/Ostrameda.conf
    local names=() index
    for index in 1 2 3 4; do
        names+=("$(setting "Name$index")")
        [ -n "${names[-1]}" ] || fail "the example settings name no Name$index"
    done
    local title
    title=$(setting Title)
    [ -n "$title" ] || fail "the example settings name no Title"

    # The program, as an ordinary user on the display. The root has no print server, and the
    # program must not reach this machine's over the loopback interface either.
    local cups_server=/run/cups/cups.sock queue=ostrameda-test
    if $through_cups; then
        print_server_start "$out/cups" >"$out/print-server.log"
        print_server_add_queue "$queue" "$tests/print/ostrameda-test.ppd" >>"$out/print-server.log" 2>&1
        cups_server=$CUPS_SERVER
    fi
    install -m 600 "$Xauthority" "$root/home/$user/.Xauthority"
    in_root chown "$user:$user" "/home/$user/.Xauthority"
    chroot --userspec="$user:$user" "$root" /usr/bin/env -i -C "/home/$user" HOME="/home/$user" USER="$user" \
        LANG=C.UTF-8 PATH=/usr/bin:/bin DISPLAY=":$display" XAUTHORITY="/home/$user/.Xauthority" \
        CUPS_SERVER="$cups_server" QT_LOGGING_RULES='qt.qpa.fonts.debug=true;ostrameda.fonts.debug=true' \
        /usr/bin/ostrameda >"$out/program.log" 2>&1 9>&- &
    program_pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1 || true)
    [ -n "$window" ] || { cat "$out/program.log" >&2; fail "$mode: no window appeared"; }
    case "$(xdotool getwindowname "$window")" in
        *"ОПРЕДЕЛЕНИЕ ПОЛОВОЙ ПРИНАДЛЕЖНОСТИ ЛОПАТКИ"*) ;;
        *) fail "$mode: unexpected main window title: $(xdotool getwindowname "$window")" ;;
    esac
    local size
    size=$(xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }')
    [ "$size" = 792x303 ] || fail "$mode: the window is $size, not its designed 792x303"
    echo "   the window shows at its designed size, $size"

    # The name box (632, 2), 153 x 21, shows the first name; Down steps through the list.
    xdotool mousemove --sync --window "$window" 680 12 click 1
    for index in 0 1 2 3; do
        [ "$index" -eq 0 ] || xdotool key Down
        xdotool key ctrl+a ctrl+c
        expect_clipboard "${names[$index]}" "$mode, name $((index + 1))"
    done
    echo "   the window offers the four names of /etc/xdg/Gorvud/Ostrameda.conf"
    # A measurement typed into its box (434, 7), 72 x 23, gets its verdict in the box (530, 6).
    xdotool mousemove --sync --window "$window" 470 18 click 1
    xdotool type --delay 50 168.5
    xdotool mousemove --sync --window "$window" 566 17 click 1
    xdotool key ctrl+a ctrl+c
    expect_clipboard '     ДМ' "$mode, the verdict of 168.5 mm"
    echo "   168.5 typed as the first measurement: ДМ"
    import -window "$window" "$out/main-window.png"

    # Qt's default font, which its own dialogs use: the family the program's log names, as
    # fontconfig resolves it in the root, must be proportional and cover Russian. The portable
    # program checks the face Qt resolved itself, gives the dialogs its own Liberation Sans where
    # that is fixed-pitch or lacks Cyrillic, and says which they got (its root may lack fc-match).
    local requested resolved spacing languages choice
    if $portable; then
        choice=$(grep -m1 "^ostrameda.fonts: Qt's dialogs \(keep\|take\)" "$out/program.log" | cut -d' ' -f2-) ||
            { cat "$out/program.log" >&2; fail "$mode: the program's log does not say which face Qt's dialogs got"; }
        grep -qi mono <<<"$choice" && fail "$mode: $choice"
        echo "   $choice"
    else
        requested=$(sed -nE 's/.*default fonts: system QFont\(([^,]*),.*/\1/p' "$out/program.log" | head -n 1)
        [ -n "$requested" ] || { cat "$out/program.log" >&2; fail "$mode: the program's log does not name Qt's default font"; }
        IFS='|' read -r resolved spacing languages < <(in_root fc-match -f '%{family[0]}|%{spacing}|%{lang}\n' "$requested")
        echo "   Qt's default font: '$requested', which fontconfig resolves to $resolved (spacing ${spacing:-proportional})"
        case "$spacing" in
            "" | 0) ;;
            *) fail "$mode: Qt's dialogs get $resolved, a fixed-pitch face (fontconfig spacing $spacing)" ;;
        esac
        grep -qi mono <<<"$resolved" && fail "$mode: Qt's dialogs get $resolved"
        grep -qE '(^|\|)ru(\||$)' <<<"$languages" || fail "$mode: Qt's dialogs get $resolved, which does not cover Russian"
    fi

    # ПЕЧАТЬ (631, 46), 153 x 33, opens the preview; its print button opens Qt's print dialog.
    xdotool mousemove --sync --window "$window" 707 62 click 1
    wait_for_windows 2 "$mode, preview"
    local preview dialog x y
    preview=$(windows_of | { grep -vx "$window" || true; } | head -n 1)
    [ -n "$preview" ] || fail "$mode: the preview window went away"
    xdotool windowmove --sync "$preview" 800 0
    xdotool windowsize --sync "$preview" 800 700
    sleep 1 # let the preview lay out its toolbar and page
    read -r x y < <("$tests/print/preview-print-button" "$preview" "$out/preview.png") ||
        fail "$mode: no toolbar in the preview"
    xdotool mousemove --sync --window "$preview" "$x" "$y" click 1
    wait_for_windows 3 "$mode, print dialog"
    dialog=$(windows_of | { grep -vx -e "$window" -e "$preview" || true; } | head -n 1)
    [ -n "$dialog" ] || fail "$mode: the print dialog went away"
    local dialog_title expected_title=Print
    if [ "$mode" = with-recommends ] || $portable; then expected_title=Печать; fi
    dialog_title=$(xdotool getwindowname "$dialog")
    [ "$dialog_title" = "$expected_title" ] || fail "$mode: the print dialog is titled '$dialog_title', expected '$expected_title'"
    sleep 0.5
    import -window root "$out/print-dialog.png"

    # With no print server the dialog offers a PDF file in the user's home; Enter prints there.
    # Through CUPS the dialog offers the print server's default queue instead.
    local pdf=$root/home/$user/print.pdf
    xdotool key Return
    if $through_cups; then
        pdf=$(print_server_wait_for_job "$queue" 60) || fail "$mode: no job reached the CUPS queue $queue"
    else
        for _ in $(seq 300); do
            [ -s "$pdf" ] && pdftotext "$pdf" - >/dev/null 2>&1 && break
            sleep 0.1
        done
        [ -s "$pdf" ] || fail "$mode: the print dialog printed no /home/$user/print.pdf"
    fi
    cp "$pdf" "$out/print.pdf"
    local page
    page=$(pdftotext -layout "$pdf" - | squeeze)
    [[ "$page" == *"$(squeeze <<<"$title")"* ]] || fail "$mode: the printed page lacks the settings' title '$title'"
    [[ "$page" == *"$(squeeze <<<"${names[3]}")"* ]] || fail "$mode: the printed page lacks the chosen expert '${names[3]}'"
    echo "   the print dialog ('$dialog_title') printed the page with the settings' title and the chosen name"
    # Every checked text and frame line in its place, as on the page printed on Debian 12
    # (tests/print/printed-page): the title, the heads, the typed size and its verdict, the counts,
    # the chosen expert.
    {
        printf 'anchor\t%s\t%s\t%s\t%s\n' "${title%% *}" 21.17 12.70 12 "ПОКАЗАТЕЛИ" 33.87 19.05 10
        printf 'text\t%s\t%s\t%s\t12\n' "${title%% *}" 21.17 12.70
        printf 'text\t%s\t%s\t%s\n' "ПОКАЗАТЕЛИ" 33.87 19.05 "Приложение" 80.43 31.75 "Наименование" 29.63 46.57 \
            "Размер" 124.88 46.57 "Показатель" 158.75 46.57 "1." 19.05 59.27 "11." 16.93 122.77 \
            "Проекционная" 29.63 122.77 "Судебно-медицинский" 25.40 171.45 "168.5" 129.12 59.27 "ДМ" 165.10 59.27 \
            1 80.43 137.58 0 80.43 143.93 0 80.43 150.28 0 173.57 137.58 0 173.57 143.93 "${names[3]%% *}" 131.23 171.45
        printf 'vline\t%s\t%s\t%s\n' 14.82 45 130 188.65 45 130
        printf 'hline\t%s\t%s\t%s\n' 44.45 15 188 130.44 15 188
    } >"$out/expected.tsv"
    "$tests/print/check-page" "$out/print.pdf" "$out/expected.tsv" | sed 's/^/   /' ||
        fail "$mode: the printed page is not the Debian 12 program's page (see above)"
    if [ -n "${OSTRAMEDA_REFERENCE_PAGE:-}" ]; then
        "$tests/print/check-page" "$out/print.pdf" --same-as "$OSTRAMEDA_REFERENCE_PAGE" | sed 's/^/   /' ||
            fail "$mode: the printed page differs from $OSTRAMEDA_REFERENCE_PAGE (see above)"
    fi

    # The preview closes after printing; the exit button (632, 264), 153 x 33, ends the program.
    wait_for_windows 1 "$mode, after printing"
    xdotool mousemove --sync --window "$window" 708 280 click 1
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "$mode: the program did not end on its exit button"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    [ "$status" -eq 0 ] || { cat "$out/program.log" >&2; fail "$mode: exit code $status"; }
    echo "   the exit button ended the program, exit code 0"

    # One Ostrameda on a system: the other build's package (OSTRAMEDA_OTHER_PACKAGE, the Debian
    # package beside the portable one, or the other way round) replaces this one when installed,
    # and this one replaces it again; the settings file stays through both.
    if [ -n "${OSTRAMEDA_OTHER_PACKAGE:-}" ]; then
        local other other_package
        other=$(realpath "$OSTRAMEDA_OTHER_PACKAGE")
        other_package=$(dpkg-deb -f "$other" Package)
        cp "$other" "$root/tmp/"
        in_root apt-get install -y -o Dpkg::Options::=--force-unsafe-io "/tmp/$(basename "$other")" \
            >"$out/replace.log" 2>&1 ||
            { tail -n 30 "$out/replace.log" >&2; fail "$mode: installing $other_package over $package failed"; }
        [ "$(in_root dpkg-query -W -f='${Status}' "$other_package")" = "install ok installed" ] ||
            fail "$mode: $other_package is not installed"
        [ "$(in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" != "install ok installed" ] ||
            fail "$mode: $package is still installed beside $other_package"
        in_root test -x "$(in_root readlink -f /usr/bin/ostrameda)" || fail "$mode: /usr/bin/ostrameda is gone with $package"
        in_root apt-get install -y -o Dpkg::Options::=--force-unsafe-io "/tmp/$(basename "$deb")" \
            >>"$out/replace.log" 2>&1 ||
            { tail -n 30 "$out/replace.log" >&2; fail "$mode: installing $package over $other_package failed"; }
        [ "$(in_root dpkg-query -W -f='${Status}' "$other_package" 2>/dev/null || true)" != "install ok installed" ] ||
            fail "$mode: $other_package is still installed beside $package"
        [ -f "$root/etc/xdg/Gorvud/Ostrameda.conf" ] || fail "$mode: replacing a package removed the settings file"
        echo "   $other_package replaced $package, and $package replaced it again; the settings file stays"
    fi

    # Purged, the package leaves nothing: each of its files is gone, and each of its folders too
    # unless another package owns it or it holds others' files.
    in_root dpkg-query -L "$package" >"$out/files.txt"
    in_root apt-get purge -y -q "$package" >"$out/purge.log" 2>&1 ||
        { cat "$out/purge.log" >&2; fail "$mode: apt-get purge failed"; }
    [ -z "$(in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" ] ||
        fail "$mode: dpkg still knows $package after the purge"
    local path left=()
    while read -r path; do
        [ "$path" = /. ] && continue
        if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
            [ -n "$(ls -A "$root$path")" ] || in_root dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path/")
        elif [ -e "$root$path" ] || [ -L "$root$path" ]; then
            left+=("$path")
        fi
    done <"$out/files.txt"
    ls "$root/var/lib/dpkg/info/$package".* >/dev/null 2>&1 && left+=("/var/lib/dpkg/info/$package.*")
    [ ${#left[@]} -eq 0 ] || fail "$mode: the purge left $(printf '%s ' "${left[@]}")"
    [ -f "$root/etc/xdg/Gorvud/Ostrameda.conf" ] || fail "$mode: the purge removed the administrator's settings file"
    echo "   apt-get purge left no file of the package; the settings file stays"

    in_root apt-get autoclean -q >/dev/null 2>&1 || true # drops packages the archive no longer has
    leave_root "$root"
    remove_root "$root"
    echo "   $mode: all checks passed in $((SECONDS - start)) s (pictures in $out)"
}

for mode in "${modes[@]}"; do
    prove "$mode"
done
echo
echo "clean root (Debian $suite): all checks passed"
