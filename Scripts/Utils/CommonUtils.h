#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace engine {
class SceneObject;
}

// Small helpers shared across the game: delays, flight arcs, number texts and random choices.
// Random choices draw from the engine's seeded generator so a run can be replayed.
class CommonUtils {
 public:
  // Initialises every presentation entity on the object and below it, inactive ones included.
  static void InitEntity(engine::SceneObject& objectToInit);
  // Runs action (when given) after timeOut seconds of game time, on a routine of mb: it waits
  // while the game's time is stopped and is dropped with mb.
  static engine::RoutineId Delay(engine::Component& mb, float timeOut,
                                 std::function<void()> action);

  // A point at t (0..1) on an arc from start to end that rises by height at the middle and
  // bends sideways by slope times the horizontal distance times 0.5 there; y is up.
  static glm::vec3 ParabolaWithSlope(glm::vec3 start, glm::vec3 end, float height, float slope,
                                     float t);

  // (value - min) / (max - min), not clamped.
  static float NormalizedValue(float value, float min, float max);
  static double NormalizedValue(double value, double min, double max);

  // True when the primary pointer lies over an interface element that catches it.
  static bool CheckTouchOverUI();

  // Short text for counts: 999, 1.5K, 2K, 2.5M, 1B; a point, never a comma.
  static std::string ToHumanizeString(int64_t number);
  static std::string ToStringHumanize(int32_t number);

  // count distinct values of from .. to - 1, in random order.
  static std::vector<float> GetUnicRandomList(int32_t from, int32_t to, int32_t count);

  // A uniformly chosen element; empty for an empty sequence.
  template <class T>
  static std::optional<T> SelectRandomElement(const std::vector<T>& sequence) {
    if (sequence.empty()) return std::nullopt;
    const int index = engine::Random::Range(0, static_cast<int>(sequence.size()));
    return sequence[static_cast<size_t>(index)];
  }
};
