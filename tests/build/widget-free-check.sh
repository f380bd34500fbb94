#!/usr/bin/env bash
# Builds tests/build/widget-free once clean and once with each planted widget use, with the flags
# of a Release build (sections per function, unused ones dropped): the clean engine must build and
# every plant must fail the build with its own message.
#   widget-free-check.sh <source folder> <C++ compiler> <scratch folder>
set -uo pipefail
source_dir=$1
compiler=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
build() { # plant -> output in $scratch/<plant>.log, the build's status
    cmake -S "$source_dir/tests/build/widget-free" -B "$scratch/$1" -G Ninja \
        -DKORVEL_SOURCE_DIR="$source_dir" -DCMAKE_CXX_COMPILER="$compiler" -DPLANT="$1" \
        -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
        -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections" >"$scratch/$1.log" 2>&1 &&
        cmake --build "$scratch/$1" >>"$scratch/$1.log" 2>&1
}
expect() { # plant, what the failed build must say
    if build "$1"; then
        echo "FAIL: the engine with a planted '$1' built"
        failures=$((failures + 1))
    elif ! grep -q "$2" "$scratch/$1.log"; then
        echo "FAIL: the engine with a planted '$1' failed without saying \"$2\":"
        cat "$scratch/$1.log"
        failures=$((failures + 1))
    else
        echo "ok: a planted '$1' fails the build: $(grep -m1 "$2" "$scratch/$1.log" | sed 's/^ *//')"
    fi
}
if build none; then
    echo "ok: the clean engine builds"
else
    echo "FAIL: the clean engine did not build:"
    cat "$scratch/none.log"
    failures=$((failures + 1))
fi
expect header "includes a Qt Widgets header"
expect call "undefined.*windowWidth"
expect link "engine is widget-free but links window"
exit $((failures > 0))
