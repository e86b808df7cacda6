#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Counts heap allocations made through global operator new in this binary, so a benchmark can
// show what one operation allocates.
namespace bench {

std::uint64_t AllocationCount();

// Reports allocations per iteration of the benchmark loop as "allocs_per_op". Construct it
// right before the loop, call Report() right after; it returns the allocations the loop made.
class AllocationProbe {
 public:
  explicit AllocationProbe(benchmark::State& state) : state_(state), start_(AllocationCount()) {}

  std::uint64_t Report() {
    const std::uint64_t made = AllocationCount() - start_;
    state_.counters["allocs_per_op"] =
        static_cast<double>(made) / static_cast<double>(state_.iterations());
    return made;
  }

 private:
  benchmark::State& state_;
  std::uint64_t start_;
};

}  // namespace bench
