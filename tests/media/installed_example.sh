#!/bin/sh
# Installs the libraries, builds the C example against them as a stranger would, and looks at what it shows.
# Run under a display of its own: installed_example.sh BUILD_FOLDER EXAMPLE
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --component media --prefix "$prefix" > /dev/null
libraries=$(dirname "$(find "$prefix" -name libRastel.so)")
export PKG_CONFIG_PATH="$libraries/pkgconfig" LD_LIBRARY_PATH="$libraries"
# shellcheck disable=SC2046
cc -std=c11 -Wall -Wextra -pedantic -Werror "$2" $(pkg-config --cflags --libs Rastel) -o "$prefix/sunrise"

"$prefix/sunrise" 120 &
example=$!
sun="FFD[56]4"  # its gold, after the way through a 5-5-5 buffer
until import -window root ppm:- | convert - -depth 8 -unique-colors txt:- | grep -q "#$sun"; do
    kill -0 "$example" || { echo "The example ended without showing its sun."; exit 1; }
done
wait "$example"
