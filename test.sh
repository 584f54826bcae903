#!/bin/bash
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    cat <<'END'
usage: ./test.sh [--asan | --tsan | --dev] [SUITE...] [-- CTEST_OPTION...]

Installs missing packages, builds, and runs the tests of the release build (in build/).
  --asan   AddressSanitizer with UBSan instead (in build/asan/)
  --tsan   ThreadSanitizer instead (in build/tsan/)
  --dev    the unoptimised build instead (in build/dev/)
  SUITE    only these test programs, such as "engine" or "backend"
END
}

preset=release
suites=()
while (($# > 0)); do
    case $1 in
        --asan | --tsan | --dev) preset=${1#--} ;;
        -h | --help) usage; exit 0 ;;
        --) shift; break ;;
        -*) usage >&2; exit 2 ;;
        *) suites+=("$1") ;;
    esac
    shift
done

build=$(scripts/configure "$preset")

targets=(all)
filter=()
if ((${#suites[@]} > 0)); then
    targets=(assets "${suites[@]/#/test_}")
    filter=(-R "^($(IFS='|'; echo "${suites[*]}"))\\.")
fi

# clang 16's sanitizers crash at random under the wider address randomisation of recent kernels.
launcher=()
if [[ $preset == ?san ]] && setarch -R true 2>/dev/null; then launcher=(setarch -R); fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# LeakSanitizer can crash at exit on the dynamic thread storage of the graphics driver, which a game that is
# started again in one process loads and drops.
export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$PWD/tests/tsan-suppressions.txt}

"${launcher[@]}" cmake --build "$build" --target "${targets[@]}"
exec "${launcher[@]}" ctest --test-dir "$build" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
    --output-on-failure --no-tests=error "${filter[@]}" "$@"
