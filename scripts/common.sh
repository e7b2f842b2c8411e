# What ./play and ./check share. Both run it with $root set to the checkout.

# install_packages <mark>...: installs what scripts/packages.txt lists under the marks and is missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see scripts/packages.txt for what must be installed." >&2
        return
    fi
    local mark package packages missing=() sudo=()
    while read -r mark packages; do
        [[ -n $mark && " $* " == *" $mark "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing with ${sudo:+sudo }apt-get: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -q >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# configure <preset> [<cmake option>...]
configure() {
    local preset=$1
    shift
    if (($#)) || [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >/dev/null
    fi
}

# build <preset> [<target>...]
build() {
    configure "$1"
    ninja -C "$root/build/$1" ${JOBS:+-j "$JOBS"} "${@:2}" >&2
}

# build_quietly <preset> [<target>...]: the same, without the lines of a build that has nothing to do:
# the glob check, the packaging (the packager itself remakes only what changed) and ninja's own notes.
# Its status is ninja's where the caller sets pipefail, as ./play does.
build_quietly() {
    configure "$1"
    ninja -C "$root/build/$1" ${JOBS:+-j "$JOBS"} "${@:2}" 2>&1 | {
        grep -v -E '^(\[[0-9]+/[0-9]+\] (Re-checking globbed directories|Packaging assets)|ninja: (Entering directory|no work to do))' >&2 || true
    }
}
