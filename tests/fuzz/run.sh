#!/usr/bin/env bash
# Builds the sprite reader's fuzz target (build-fuzz/) and runs it for a bounded time, in seconds
# (60 unless given), from its seeds and the shipped sprites. Fails on a crash or a sanitizer's
# report, and on an accepted input whose drawn pixels differ between two runs whose allocator
# fills new memory with different bytes: pixels the decoder never wrote.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
build=build-fuzz
CXX=clang++-14 cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
fuzz="$build/fuzz_sprite"
corpus="$build/corpus"
mkdir -p "$corpus"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
# Every byte of every allocation filled, not only the first 4 KiB.
fill="max_malloc_fill_size=2147483647"

ASAN_OPTIONS="$fill" "$fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$corpus" tests/fuzz/seeds data/player \
    2>"$build/fuzz.log" || { tail -n 60 "$build/fuzz.log"; exit 1; }
grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb' "$build/fuzz.log"

mapfile -t inputs < <(find "$corpus" tests/fuzz/seeds data/player -type f | sort)
pixels() {
    ASAN_OPTIONS="$fill:malloc_fill_byte=$1" GRIM_FUZZ_PIXELS=1 "$fuzz" "${inputs[@]}" \
        2>/dev/null | sort -u
}
pixels 0 >"$build/pixels-00"
pixels 255 >"$build/pixels-ff"
accepted=$(grep -vc refused "$build/pixels-00" || true)
echo "corpus: ${#inputs[@]} inputs, $accepted distinct accepted; pixels compared with fill bytes 00 and ff"
differing=$(comm -3 "$build/pixels-00" "$build/pixels-ff" | awk '{ print $1 }' | sort -u)
if [ -n "$differing" ]; then
    sha1sum "${inputs[@]}" | grep -F "$differing" | sed 's/^[0-9a-f]* */pixels depend on unwritten memory: /'
    exit 1
fi
