# Sourced by the benchmark scripts: installs the Debian packages of the peers a benchmark
# measures against (never dependencies of the programs or the tests), each one alone, so
# that one that cannot be installed leaves the others and is only reported.
install_bench_peers() {
    local sudo="" p missing=()
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    $sudo apt-get update -q >/dev/null || true
    for p in "${missing[@]}"; do
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$p" >/dev/null 2>&1 \
            || echo "could not install $p"
    done
}

# Starts an X server of the benchmark's own on a free display, stopped when the script
# exits, and exports DISPLAY. Arguments go to Xvfb.
start_bench_xvfb() {
    local n
    for n in $(seq 91 199); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break; done
    Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp "$@" >/dev/null 2>&1 &
    BENCH_XPID=$!
    trap 'kill "$BENCH_XPID" 2>/dev/null || true; wait "$BENCH_XPID" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    export DISPLAY=":$n"
}

# The desktop benchmarks of orvane alone: installs their tools, builds orvane with its modules
# in $BUILD_DIR (default build) and sets APP to the program folder.
build_orvane_for_bench() {
    install_bench_peers xvfb x11-utils python3-xlib dbus-daemon
    bash scripts/deps.sh
    local build="${BUILD_DIR:-build}"
    cmake -S . -B "$build" -G Ninja >/dev/null
    cmake --build "$build" --target orvane orvwebview orvspell >/dev/null
    APP="$(cd "$build/app" && pwd)"
}
