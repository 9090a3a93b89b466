/*
 * Draws share one generator built on first use; until Randomize seeds it, every run repeats the
 * same sequence.
 */
#include "System.h"

#include <ctime>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

TRandomSource randomSource;

} // namespace

void Randomize() { Generator().seed(static_cast<std::mt19937::result_type>(std::time(nullptr))); }

void SetRandomSource(TRandomSource source) { randomSource = std::move(source); }

int random(int n) {
    if (randomSource) return randomSource(n);
    // The distribution requires an upper bound, n - 1, not below 0.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}
