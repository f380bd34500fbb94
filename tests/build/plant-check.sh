#!/usr/bin/env bash
# Builds a small CMake project of tests/build once clean and once with each planted fault, with the
# flags of a Release build (sections per function, unused ones dropped): the clean project must
# build and every plant must fail the build with its own message.
#   plant-check.sh <project folder> <source folder> <C++ compiler> <scratch folder> \
#       <plant>=<what its failed build must say (a grep pattern)>...
set -uo pipefail
project=$1
source_dir=$2
compiler=$3
scratch=$4
shift 4
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
build() { # plant -> output in $scratch/<plant>.log, the build's status
    cmake -S "$project" -B "$scratch/$1" -G Ninja \
        -DKORVEL_SOURCE_DIR="$source_dir" -DCMAKE_CXX_COMPILER="$compiler" -DPLANT="$1" \
        -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
        -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections" >"$scratch/$1.log" 2>&1 &&
        cmake --build "$scratch/$1" >>"$scratch/$1.log" 2>&1
}
expect() { # plant, what the failed build must say
    if build "$1"; then
        echo "FAIL: a planted '$1' built"
        failures=$((failures + 1))
    elif ! grep -q "$2" "$scratch/$1.log"; then
        echo "FAIL: a planted '$1' failed without saying \"$2\":"
        cat "$scratch/$1.log"
        failures=$((failures + 1))
    else
        echo "ok: a planted '$1' fails the build: $(grep -m1 "$2" "$scratch/$1.log" | sed 's/^ *//')"
    fi
}
if build none; then
    echo "ok: $(basename "$project") builds clean"
else
    echo "FAIL: $(basename "$project") did not build clean:"
    cat "$scratch/none.log"
    failures=$((failures + 1))
fi
for plant in "$@"; do
    expect "${plant%%=*}" "${plant#*=}"
done
exit $((failures > 0))
