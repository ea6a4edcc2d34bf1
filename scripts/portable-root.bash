# The build root of the portable Linux flavour: a Debian 11 (bullseye) root, whose glibc 2.31 and
# GCC 10 are the oldest this machine's archive still serves, with what building Qt and the program
# against it needs. Sourced by scripts that run as root and define fail MESSAGE.
#   portable_root          makes the root when it is missing, prints its folder
#   in_portable_root CMD   runs a command inside it (its mounts are made by portable_root_enter)
# The root is kept in ~/.cache/ostrameda/portable ($OSTRAMEDA_CACHE moves it) until the packages
# below or the archive change; the base system made on the way is kept for the day, as the other
# roots' are. Qt's build and the program's compiler reach into the root by the same paths as here
# (the cache folder is bound into it at its own path).
# shellcheck disable=SC2034,SC2154 # suite, arch and the rest are debian-root.sh's parameters
portable_suite=bullseye
portable_cache=${OSTRAMEDA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ostrameda}/portable
# What Qt's configure and the program's build find in the root: the compiler and Qt's build tools;
# the X11, XCB, keyboard, font and printing headers of the libraries the program takes from the
# system; the XCB utility libraries that are shipped with it (the root's copies are the ones shipped).
portable_root_packages=(
    g++ make perl python3 pkg-config file patchelf
    zlib1g-dev libfontconfig1-dev libfreetype6-dev libcups2-dev
    libx11-dev libx11-xcb-dev libxcb1-dev libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev
    libxcb-randr0-dev libxcb-render0-dev libxcb-render-util0-dev libxcb-shape0-dev libxcb-shm0-dev
    libxcb-sync-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xkb-dev libxcb-util-dev
    libxkbcommon-dev libxkbcommon-x11-dev
)

portable_root_setup() {
    local here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    # shellcheck source-path=SCRIPTDIR source=../tests/package/debian-root.sh
    source "$here/../tests/package/debian-root.sh"
    suite=$portable_suite
    arch=$(dpkg --print-architecture)
    user=expert
    mirror=$(archive_for "$suite")
    mirror=${mirror:-http://deb.debian.org/debian}
    # Built from the release and its point updates alone: the security archive changes under a
    # build from day to day, and its pool may lag behind its index.
    security=
    local key
    key=$(printf '%s\n' "$suite" "$mirror" "$security" "$arch" "${portable_root_packages[@]}" | sha256sum | cut -c1-12)
    archives=$portable_cache/archives
    portable_root_dir=$portable_cache/root-$suite-$arch-$key
}

portable_root() {
    portable_root_setup
    [ -f "$portable_root_dir/.ostrameda-complete" ] && { echo "$portable_root_dir"; return 0; }
    # The caller's work folder (build-qt's, say) stays its own: debian-root.sh's functions log into
    # this one.
    local start=$SECONDS old work=$portable_cache/work
    mkdir -p "$archives/partial" "$work"
    exec {portable_lock}>"$portable_cache/.lock"
    flock "$portable_lock"
    if [ ! -f "$portable_root_dir/.ostrameda-complete" ]; then
        for old in "$portable_cache"/root-*; do [ -d "$old" ] && remove_root "$old"; done
        make_base_root "$portable_cache/base-$suite-$arch-$(date -u +%Y%m%d).tar" "$work/base" >&2
        mkdir -p "$portable_root_dir"
        tar -C "$portable_root_dir" --numeric-owner -xf "$portable_cache/base-$suite-$arch-"*.tar
        enter_root "$portable_root_dir"
        chroot "$portable_root_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
            sh -c 'apt-get install -y -q --no-install-recommends "$@"' - "${portable_root_packages[@]}" \
            >"$work/packages.log" 2>&1 ||
            { tail -n 30 "$work/packages.log" >&2; leave_root "$portable_root_dir"; fail "installing the build packages into the Debian $suite root failed (log: $work/packages.log)"; }
        leave_root "$portable_root_dir"
        relative_links "$portable_root_dir"
        touch "$portable_root_dir/.ostrameda-complete"
        echo "the Debian $suite build root made in $((SECONDS - start)) s" >&2
    fi
    exec {portable_lock}>&-
    echo "$portable_root_dir"
}

# relative_links ROOT: the root's absolute symbolic links in the library and header folders made
# relative, so that a linker given the root as its sysroot (cmake/linux-portable.cmake) follows them
# inside it (/lib64/ld-linux-x86-64.so.2 -> /lib/x86_64-linux-gnu/ld-2.31.so, say).
relative_links() {
    local dir=$1 link target
    find "$dir/usr/lib" "$dir/usr/lib64" "$dir/usr/include" -type l -lname '/*' -print0 |
        while IFS= read -r -d '' link; do
            target=$(readlink "$link")
            ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$dir$target")" "$link"
        done
}

# portable_root_enter: mounts what programs in the root need, and binds the cache folder into it at
# its own path, so that a path under the cache means the same inside and out.
# Until portable_root_leave, an interrupted script (the test command's end, Ctrl-C) leaves the root
# first: nothing stays mounted in the cache.
portable_root_enter() {
    trap 'portable_root_leave; exit 130' INT TERM HUP
    enter_root "$portable_root_dir"
    mkdir -p "$portable_root_dir$portable_cache"
    mount --bind "$portable_cache" "$portable_root_dir$portable_cache"
}
portable_root_leave() {
    leave_root "$portable_root_dir"
    trap - INT TERM HUP
}

in_portable_root() {
    chroot "$portable_root_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
        SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-}" "$@"
}
