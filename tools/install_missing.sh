# Sourced by the build scripts: install_missing PACKAGE... installs those not yet installed.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Wait for another apt run (an update, another build's set-up) instead of failing on its lock.
apt_wait=(-o DPkg::Lock::Timeout=600)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    as_root apt-get "${apt_wait[@]}" update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get "${apt_wait[@]}" install -y --no-install-recommends "${missing[@]}"
}
