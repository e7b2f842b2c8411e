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

# build_quietly <preset> [<target>...]: the same, in a few lines: what it builds and how far it has come
# (one line that counts on a terminal, a line per tenth elsewhere), and whatever else the compilers say.
# The glob check and the packaging (the packager itself remakes only what changed) are not news.
# Its status is ninja's where the caller sets pipefail, as ./play does.
build_quietly() {
    local first=0 terminal=0
    [[ -f $root/build/$1/.ninja_log ]] || first=1
    [[ -t 2 ]] && terminal=1
    configure "$1"
    ninja -C "$root/build/$1" ${JOBS:+-j "$JOBS"} "${@:2}" 2>&1 | awk -v first=$first -v terminal=$terminal '
        /^ninja: (Entering directory|no work to do)/ { next }
        /^\[[0-9]+\/[0-9]+\] / {
            split(substr($0, 2, index($0, "]") - 2), step, "/")
            if (!begun && $0 !~ /^\[[0-9]+\/[0-9]+\] (Re-checking globbed directories|Packaging assets)/) {
                begun = 1
                if (first) print "Building the game for the first time: " step[2] " steps, a few minutes."
                else print "Building what changed: " step[2] " steps."
            }
            if (!begun) next
            if (terminal) {
                printf "\r  %d of %d", step[1], step[2]
                counting = step[1] < step[2]
                if (!counting) printf "\n"
            } else if (int(step[1] * 10 / step[2]) > tenths) {
                tenths = int(step[1] * 10 / step[2])
                print "  " step[1] " of " step[2]
            }
            fflush()
            next
        }
        {
            if (counting) printf "\n"
            counting = 0
            print
            fflush()
        }' >&2
}
