/*
 * Draws numbers from one shared generator, so each draw moves the sequence on for every caller.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator(1u);
  return generator;
}

void Random::InitState(uint32_t seed) {
  Generator().seed(seed);
}

float Random::Value() {
  // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, divides to exactly
  // 1.
  return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Scales the draw without a modulo: for Range(1, 7) the span is 6, and a draw of 2^31 gives 1 +
  // 3 = 4.
  return static_cast<int>(min + static_cast<int64_t>((uint64_t{Generator()()} * span) >> 32));
}

}  // namespace engine
