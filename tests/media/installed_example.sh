#!/bin/sh
# Installs the libraries, builds the C examples against them as a stranger would, and looks at what they show.
# Run under a display of its own: installed_example.sh BUILD_FOLDER EXAMPLES_FOLDER
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --component media --prefix "$prefix" > /dev/null
libraries=$(dirname "$(find "$prefix" -name libRastel.so)")
export PKG_CONFIG_PATH="$libraries/pkgconfig" LD_LIBRARY_PATH="$libraries"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -pedantic -Werror "$2/sunrise.c" $(pkg-config --cflags --libs Rastel) -o "$prefix/sunrise"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -pedantic -Werror "$2/chime.c" $(pkg-config --cflags --libs Sonter Bildam) -o "$prefix/chime"

(cd "$prefix" && SDL_AUDIODRIVER=dummy ./chime)
convert "$prefix/chime.gif" -unique-colors txt:- | grep -q "#1450A0"
# Where there is no sound device, it says so plainly, and still draws.
rm "$prefix/chime.gif"
if (cd "$prefix" && SDL_AUDIODRIVER=no-such-driver ./chime 2> "$prefix/said"); then exit 1; fi
grep -qx "chime: no sound device could be opened (status 0x9003), so only chime.gif was made" "$prefix/said"
test -s "$prefix/chime.gif"

# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -pedantic -Werror "$2/island.c" $(pkg-config --cflags --libs Rastel) -o "$prefix/island"
"$prefix/island" > /dev/null

"$prefix/sunrise" 120 &
example=$!
sun="FFD[56]4"  # its gold, after the way through a 5-5-5 buffer
until import -window root ppm:- | convert - -depth 8 -unique-colors txt:- | grep -q "#$sun"; do
    kill -0 "$example" || { echo "The example ended without showing its sun."; exit 1; }
done
wait "$example"
