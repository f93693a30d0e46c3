#!/usr/bin/env bash
# Without root and without sudo, the set-up names the missing packages and the one command that installs them, and
# stops. It runs with a PATH that holds no sudo, and as root it takes the part of a user.
set -u
setup=$(cd "$(dirname "$0")/.." && pwd)/tools/setup.sh
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
chmod 755 "$tools"
for tool in apt-get dpkg-query; do
    ln -s "$(command -v "$tool")" "$tools/$tool" || exit 77
done

as_user=()
if ((EUID == 0)); then
    command -v setpriv >/dev/null || exit 77
    as_user=("$(command -v setpriv)" --reuid=nobody --regid=nogroup --clear-groups)
fi
errors=$(PATH=$tools "${as_user[@]}" "$BASH" -c 'source "$0"; install_packages bash orvo-no-such-package' "$setup" 2>&1)
result=$?
expected="== These Debian packages are missing: orvo-no-such-package
== There is no sudo here to install them with. As root, run this one command, then try again:
    apt-get update && apt-get install -y --no-install-recommends orvo-no-such-package"
if ((result != 1)) || [[ $errors != "$expected" ]]; then
    printf 'exit %d, and said:\n%s\n' "$result" "$errors"
    exit 1
fi
