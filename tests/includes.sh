#!/usr/bin/env bash
# Includes point one way: shell/app, ui, render and audio (with shell/text), the rules (with shell/save), shell/base,
# platform. Prints those that don't.
cd "$(dirname "$0")/.."
status=0

# forbid PATTERN FOLDER...: no include in the folders names a path that starts with PATTERN.
forbid() {
    if grep -rnE "^#include [\"<]($1)" "${@:2}"; then status=1; fi
}

rules=(game/map game/economy game/figures game/myth game/scenario)
forbid 'game/|media/' platform
forbid 'game/|platform/' media
forbid 'media/|content/|tools/' game
forbid 'game/(shell/(app|save|text)|ui|render|audio|map|economy|figures|myth|scenario)/' game/shell/base
forbid 'game/(shell/(app|text)|ui|render|audio)/' "${rules[@]}"
forbid 'game/(shell/(app|text)|ui|render|audio)/' game/shell/save
forbid 'game/(shell/app|ui)/' game/render game/audio game/shell/text
forbid 'game/shell/app/' game/ui

# The game uses the standard library and its own layers: the platform's own headers, never a back end's.
if grep -rnE '^#include <[^>]*[./][^>]*>' game; then status=1; fi
if grep -rnE '^#include "' game | grep -vE ':#include "(game|platform/[a-z_]+\.h")'; then status=1; fi

# The rules neither draw, nor read input, nor open a box: what they need of the machine comes through shell/base.
# Only the compression codec, which touches nothing outside, is theirs to call.
forbid 'platform/(back_end|clock|dialogs|display|events|jpeg|keys|mixer|movie|paths|single_instance|sound|window)\.h' \
    "${rules[@]}" game/shell/save

# The widget kit lies beneath the screens that are built from it.
if grep -rnE '^#include [<"]game/ui/' game/ui/kit | grep -vE ':#include [<"]game/ui/kit/'; then status=1; fi
exit $status
