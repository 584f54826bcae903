#!/bin/bash
# usage: cached_test.sh PATH_OF_CACHED
set -eu
trap 'echo "failed at line $LINENO"' ERR
cached=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_CACHE_HOME=$scratch/cache

# bake CHECKOUT TEXT RUNS: the output is TEXT, and the command has by then run RUNS times.
bake() {
    mkdir -p "$1"
    echo "$2" >"$1/in"
    "$cached" --root "$scratch/$1" --in "$scratch/$1/in" --out "$scratch/$1/baked/out" -- \
        sh -c "echo >>runs; cp $scratch/$1/in $scratch/$1/baked/out"
    test "$(cat "$1/baked/out") $(wc -l <runs)" = "$2 $3"
}

bake first apple 1
bake second apple 1
bake second pear 2
bake second apple 2
XDG_CACHE_HOME=/dev/null bake first apple 3

# What a failed command leaves behind is neither kept nor cached.
for _ in 1 2; do
    if "$cached" --out partial -- sh -c 'echo >partial; exit 1'; then false; fi
    test ! -e partial
done
