# A print server of the tests' own: Debian's cupsd on a free loopback port, with its configuration,
# spool and logs in a folder of the test's, whose queues hand every job to a file (the backend
# testfile-backend beside this file). Sourced by the printing tests:
#   print_server_start WORK        starts it; exports CUPS_SERVER, and a HOME of its own
#   print_server_add_queue NAME PPD [DEFAULT_OPTION...]
#                                  adds a queue that writes its jobs into WORK/out/NAME and makes it
#                                  the default; the options are lpadmin's -o settings
#   print_server_stop              stops it, also one left behind by an interrupted run of WORK
#   print_server_wait_for_job NAME SECONDS
#                                  prints the path of the queue's one job output when it is there
# cupsd runs as root and hands jobs to the user lp; without root, sudo is used. Needs bash,
# set -euo pipefail in the caller, and a function fail MESSAGE... that ends the test.

print_server_sudo=()
[ "$(id -u)" -eq 0 ] || print_server_sudo=(sudo)
print_server_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export PATH="$PATH:/usr/sbin:/sbin" # cupsd and lpadmin, also for users other than root

print_server_stop() {
    local work=${print_server_work:-${1:-}} pid
    [ -n "$work" ] || return 0
    pid=$(cat "$work/cupsd.pid" 2>/dev/null) || return 0
    if [ -n "$pid" ] && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF "$work/etc/cupsd.conf"; then
        "${print_server_sudo[@]}" kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$work/cupsd.pid"
}

print_server_start() {
    local work=$1 tool port candidate
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps)"
    done
    print_server_stop "$work"
    "${print_server_sudo[@]}" rm -rf "$work"
    mkdir -p "$work"/{etc/ppd,bin/backend,spool/tmp,cache,state,log,out,home}
    chmod 755 "$work" "$work/out"
    print_server_work=$work

    # cupsd runs programs only from its ServerBin, as the user lp; the backend is the tests' own,
    # CUPS's helpers and filters are the system's.
    install -m 755 "$print_server_here/testfile-backend" "$work/bin/backend/testfile"
    ln -s /usr/lib/cups/daemon "$work/bin/daemon"
    ln -s /usr/lib/cups/filter "$work/bin/filter"

    # A free port on the loopback interface.
    port=
    for candidate in $(shuf -i 20000-60000 -n 50); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
            port=$candidate
            break
        fi
    done
    [ -n "$port" ] || fail "no free loopback port for the print server"

    cat >"$work/etc/cups-files.conf" <<CONF
User lp
Group lp
SystemGroup root
ServerRoot $work/etc
ServerBin $work/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice No
Printcap $work/state/printcap
CONF
    cat >"$work/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
ServerName 127.0.0.1
ServerAlias *
LogLevel info
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultEncryption Never
JobRetryLimit 0
PreserveJobFiles No
MaxLogSize 0
<Location />
  Order deny,allow
  Deny all
  Allow 127.0.0.1
</Location>
DefaultPolicy test
<Policy test>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

    # cupsd wants its configuration and programs owned by root, and the spool kept from others;
    # the backend, running as lp, writes into out/.
    "${print_server_sudo[@]}" chown -R root:root "$work/bin" "$work/etc"
    "${print_server_sudo[@]}" chown root:lp "$work/spool" "$work/spool/tmp" "$work/cache" "$work/state"
    "${print_server_sudo[@]}" chmod 0710 "$work/spool"
    "${print_server_sudo[@]}" chmod 1770 "$work/spool/tmp"
    "${print_server_sudo[@]}" chmod 0770 "$work/cache" "$work/state"
    "${print_server_sudo[@]}" chown lp:lp "$work/out"
    "${print_server_sudo[@]}" runuser -u lp -- test -w "$work/out" ||
        fail "the user lp cannot reach $work/out: every folder above it must be searchable by others"

    "${print_server_sudo[@]}" cupsd -t -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >/dev/null ||
        fail "cupsd rejects the test configuration"
    "${print_server_sudo[@]}" cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
    echo $! >"$work/cupsd.pid"

    export CUPS_SERVER=127.0.0.1:$port
    # No user's or host's client configuration, default printer or print server.
    export HOME=$work/home
    unset LPDEST PRINTER
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.1
    done
    lpstat -r 2>/dev/null | grep -q 'is running' ||
        fail "the print server did not start: $(tail -5 "$work/log/error_log" 2>&1)"
}

print_server_add_queue() {
    local queue=$1 ppd=$2 option options=()
    shift 2
    for option in "$@"; do options+=(-o "$option"); done
    "${print_server_sudo[@]}" install -d -o lp -g lp "$print_server_work/out/$queue"
    lpadmin -p "$queue" -E -v "testfile:$print_server_work/out/$queue" -P "$ppd" \
        -D "Ostrameda printing test" -o printer-error-policy=abort-job "${options[@]}"
    lpadmin -d "$queue"
    [ "$(lpstat -d)" = "system default destination: $queue" ] || fail "the queue $queue is not the default"
}

# The backend moves its complete file into place before CUPS counts the job as completed.
print_server_wait_for_job() {
    local queue=$1 seconds=$2 out=$print_server_work/out/$1 pdf=
    for _ in $(seq $((seconds * 10))); do
        pdf=$(find "$out" -name 'job-*.pdf' -print -quit)
        [ -n "$pdf" ] && break
        sleep 0.1
    done
    [ -n "$pdf" ] || fail "waited $seconds s for a job on $queue; none gave output: $(lpstat -l -W all -o "$queue" 2>&1; tail -20 "$print_server_work/log/error_log")"
    [ "$(find "$out" -name 'job-*.pdf' | wc -l)" -eq 1 ] || fail "more than one job was printed on $queue"
    echo "$pdf"
}
