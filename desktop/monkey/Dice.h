// The monkey's choices, from a seed or from a fuzzer's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>

namespace desktop {

class Dice {
public:
    explicit Dice(std::function<uint16_t()> roll) : roll_(std::move(roll)) {}
    explicit Dice(uint32_t seed) : roll_([numbers = std::mt19937(seed)]() mutable { return numbers(); }) {}

    int below(size_t limit) { return static_cast<int>(roll_() % limit); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int times) { return below(times) == times - 1; }
    /// One of a list that is not empty.
    auto pick(const auto& list) { return list[below(std::size(list))]; }

private:
    std::function<uint16_t()> roll_;
};

}  // namespace desktop
