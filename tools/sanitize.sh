#!/bin/sh
# Sanitizer run: builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (-DKJ_SANITIZE=ON) in a build directory of its
# own, then runs a long monkey and the whole test suite on the offscreen
# platform. Any sanitizer report ends the run that hit it with a failure.
#
#   tools/sanitize.sh [SEEDS [ACTIONS]]     defaults: 1-20 and 2000
#
#   KJ_ASAN_BUILD  build directory          (default: <source>/build-asan)
#   KJ_JOBS        parallel build jobs      (default: 3)
#
# Exit status 0 only when the build, the monkey and every test passed.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${KJ_ASAN_BUILD:-$root/build-asan}
seeds=${1:-1-20}
actions=${2:-2000}
jobs=${KJ_JOBS:-3}

cmake -S "$root" -B "$build" -DKJ_SANITIZE=ON -DKJ_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$jobs"

export QT_QPA_PLATFORM=offscreen
# Leaks are reported too; Qt's and fontconfig's caches live until exit but
# stay reachable, so they do not show.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0

echo "== monkey: seeds $seeds, $actions actions each"
KJ_MONKEY_SEED=$seeds KJ_MONKEY_ACTIONS=$actions "$build/tests/monkey/kj_monkey" || status=1

echo "== test suite"
(cd "$build" && ctest --output-on-failure -j"$jobs") || status=1

if [ "$status" -eq 0 ]; then
    echo "== sanitizer run passed"
else
    echo "== sanitizer run FAILED (see above)"
fi
exit "$status"
