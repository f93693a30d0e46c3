#!/usr/bin/env bash
# Includes point one way: shell/app, ui, render and audio (with shell/text), the rules (with shell/save), shell/base,
# platform. Prints those that don't.
cd "$(dirname "$0")/.."
status=0

# forbid PATTERN FOLDER...
forbid() {
    if grep -rnE "^#include \"($1)" "${@:2}"; then status=1; fi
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
exit $status
