# What the scripts that build Qt for Windows share: the cache by recipe, its lock, and fetching
# Debian's source of qtbase. Sourced, not run; the sourcing script sets:
#   me      its name, for messages
#   recipe  every input that changes the result, one per line
#   prefix  the cache folder of that recipe (inside $cache)
#   cache   the folder that holds the one cached Qt
#   needed  the installed files whose presence completes a build (array)
# shellcheck disable=SC2154

fail() {
    echo "$me: $*" >&2
    exit 1
}

# A cached Qt is used only when it was built by this recipe and its install finished: the stamp
# is written last.
cache_complete() {
    local stamp=$prefix/.ostrameda-complete file
    [ -f "$stamp" ] && cmp -s "$stamp" <(echo "$recipe") || return 1
    for file in "${needed[@]}"; do
        [ -e "$prefix/$file" ] || { echo "$me: the cached Qt lacks $file" >&2; return 1; }
    done
}

use_cached() {
    echo "$me: cached Qt $1 for Windows in $prefix"
    echo "$prefix"
    exit 0
}

# One build at a time: a second caller (the test command starts the build early, in the
# background) waits for the first and then uses what it built. The lock is held until exit.
lock_cache() {
    mkdir -p "$cache"
    exec {cache_lock}>"$cache/.lock"
    if ! flock -n "$cache_lock"; then
        echo "$me: waiting for the build of Qt for Windows already running in $cache"
        flock "$cache_lock"
    fi
}

mark_complete() {
    echo "$recipe" >"$prefix/.ostrameda-complete"
}

# fetch_debian_source PACKAGE VERSION WORK: unpacks Debian's source of PACKAGE at VERSION, with
# Debian's patches applied, into WORK/src. apt-get reads a source list and state folder of its
# own in WORK: the system's apt configuration is neither read for sources nor changed.
fetch_debian_source() {
    local package=$1 version=$2 work=$3 mirror codename apt_dir dsc
    # The archive the system installs from, so that the source comes from where the system's
    # packages came.
    mirror=$(sed -nE 's/^URIs:[[:space:]]*([^[:space:]]+\/debian)\/?$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
    [ -n "$mirror" ] || mirror=$(sed -nE 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+\/debian)\/?[[:space:]]+[a-z]+[[:space:]].*/\2/p' /etc/apt/sources.list 2>/dev/null | head -1)
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
    apt_dir=$work/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
    # The release this machine runs (bookworm, trixie), whose archive holds the source.
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || fail "/etc/os-release names no release"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" >"$apt_dir/sources.list"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename-updates main" >>"$apt_dir/sources.list"
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
        -o "APT::Sandbox::User=root")
    apt-get "${apt_options[@]}" -qq update || fail "cannot read the source index of $mirror"
    (cd "$work" && apt-get "${apt_options[@]}" -qq --download-only source "$package=$version") ||
        fail "cannot download the source of $package $version from $mirror"
    dsc=$(ls "$work/${package}_"*.dsc)
    dpkg-source --no-check -x "$dsc" "$work/src" >/dev/null || fail "cannot unpack $dsc"
    rm -f "$work/${package}_"*
}
