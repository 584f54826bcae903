#!/bin/bash
# Installs missing packages, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

build=$root/$("$root/scripts/configure" release)
cmake --build "$build" --target programs </dev/null >&2
exec "$build/quillvane" "$@"
