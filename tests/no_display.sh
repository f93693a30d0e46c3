#!/usr/bin/env bash
# Where no display can be found, the game says so in one plain line that gives the system's words, keeps its own log
# line, and fails. GAME is the game's program.
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0

# With no driver named, the system picks one; a machine with a graphics device of its own may find one there.
drivers=(x11 wayland no-such-driver)
[[ -e /dev/dri ]] || drivers+=("")

for driver in "${drivers[@]}"; do
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ORVO_HOME="$home" \
        ${driver:+SDL_VIDEODRIVER="$driver"} "$game" 2>&1 >/dev/null)
    result=$?
    plain=$(grep -cE '^Orvo cannot start: no display was found \(.+\)\.$' <<<"$errors")
    if ((result != 1)) || [[ $plain != 1 ]] || ! grep -qx "ERR:Exited Orvo, couldn't start direct draw." <<<"$errors"; then
        printf 'with the driver "%s": exit %d, and said:\n%s\n' "$driver" "$result" "$errors"
        status=1
    fi
done
exit $status
