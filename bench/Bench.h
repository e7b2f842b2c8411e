// Declares the figures that the bench program prints. Times are given only as ratios to a baseline from
// the same run, so they can be compared between machines.
//
//   void decode(benchmark::State& state) { /* set up */ for (auto _ : state) { /* work */ } }
//   const bench::Ratio decoding("Decoding a list / copying its bytes", decode, copy, 3);
//   const bench::Count calls("Draw calls", countDrawCalls, 10);
//   const bench::FirstFrames first("The first battle's frames", timeFirstBattle, 3);
//   const bench::FirstRatio cold("A process's first opening / another's", timeOpening, timeOther, 3);
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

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

/// The times of one run's frames, measured in a process of its own that has done nothing else before:
/// what a process pays once, such as the driver's first use of a kind of drawing, does not count again
/// after another figure has paid it. Each frame is taken at its best over several such processes, since
/// what a process pays once it pays in each of them, and the slowest over the median should be at most
/// `limit`.
struct FirstFrames {
    FirstFrames(std::string name, std::function<std::vector<double>()> frames, double limit);
};

/// `measured` and `baseline` each answer the seconds that one piece of work took in a process of its own that
/// has done nothing else before, so that what a process pays once, such as reading a layout, decoding its
/// pictures or opening a font, counts. Each is taken at its best over a few such processes, and `measured`
/// should take at most `limit` times as long as `baseline`.
struct FirstRatio {
    FirstRatio(std::string name, std::function<double()> measured, std::function<double()> baseline,
               double limit);
};

/// How often the work allocates through operator new on this thread.
size_t countAllocations(const std::function<void()>& work);

}  // namespace bench
