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
