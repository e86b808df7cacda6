#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's seeded pseudo-random source. The same seed gives the same sequence on every
// platform (the mapping to ranges is ours, not the standard library's distributions).
class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform in [0, 1].
  static float Value();
  // Uniform in [min, max].
  static float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);

 private:
  static std::mt19937& Generator();
};

}  // namespace engine
