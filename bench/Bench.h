// Declares the figures that the bench program prints. Times are given only as ratios to a baseline from
// the same run, so they can be compared between machines.
//
//   void decode(benchmark::State& state) { /* set up */ for (auto _ : state) { /* work */ } }
//   const bench::Ratio decoding("Decoding a list / copying its bytes", decode, copy, 3);
//   const bench::Count calls("Draw calls", countDrawCalls, 10);
//   const bench::FirstCount first("The first battle's frames", timeFirstBattle, 3);
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

using Work = std::function<void(benchmark::State&)>;

/// `measured` should take at most `limit` times as long as `baseline`.
struct Ratio {
    Ratio(std::string name, Work measured, Work baseline, double limit);
};

/// `count` should answer at most `limit`.
struct Count {
    Count(std::string name, std::function<double()> count, double limit);
};

/// `count` should answer at most `limit`, measured in a process of its own that has done nothing else
/// before: what a process pays once, such as the driver's first use of a kind of drawing, does not count
/// again after another figure has paid it. The least of a few such processes is kept, since what a
/// process pays once it pays in each of them, and the machine's other work can only add.
struct FirstCount {
    FirstCount(std::string name, std::function<double()> count, double limit);
};

/// How often the work allocates through operator new on this thread.
size_t countAllocations(const std::function<void()>& work);

}  // namespace bench
