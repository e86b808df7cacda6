#include "Scripts/Utils/CommonUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Scripts/Entities/Components/GEMPEntity.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerQuery.h"

namespace {

// Random keys for shuffling are drawn from 0 .. kShuffleKeys - 1.
constexpr int kShuffleKeys = 999999;

engine::Routine WaitThenRun(float timeOut, std::function<void()> action) {
  co_await engine::Seconds(timeOut);
  if (action) action();
}

// Runs from 0 up to length and back down again, repeating every 2 * length.
float PingPong(float t, float length) {
  const float period = 2.0f * length;
  const float repeated = t - std::floor(t / period) * period;
  return length - std::abs(repeated - length);
}

// Thousands separated by points; works on the magnitude so the lowest int64 has no overflow.
// Written front to back rather than by inserting into the digits: GCC 12 at -O3 reports a false
// overlap (-Wrestrict) inside std::string for the inserts.
std::string Grouped(int64_t number) {
  const uint64_t magnitude =
      number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  const std::string digits = std::to_string(magnitude);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3 + 1);
  if (number < 0) grouped += '-';
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

// A positive number / unit with at most one decimal, rounded half up, a zero decimal dropped.
std::string OneDecimal(int64_t number, int64_t unit) {
  const int64_t tenth = unit / 10;
  const int64_t tenths = number / tenth + (number % tenth * 2 >= tenth ? 1 : 0);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
  }
  return text;
}

}  // namespace

void CommonUtils::InitEntity(engine::SceneObject& objectToInit) {
  for (GEMPEntity* entity : objectToInit.GetComponentsInChildren<GEMPEntity>(true)) entity->Init();
}

engine::RoutineId CommonUtils::Delay(engine::Component& mb, float timeOut,
                                     std::function<void()> action) {
  return mb.StartRoutine(WaitThenRun(timeOut, std::move(action)));
}

glm::vec3 CommonUtils::ParabolaWithSlope(glm::vec3 start, glm::vec3 end, float height, float slope,
                                         float t) {
  const float along = std::clamp(t, 0.0f, 1.0f);
  const float pingPong = std::clamp(PingPong(t, 0.5f), 0.0f, 1.0f);
  const glm::vec3 d = end - start;
  const glm::vec3 side(-d.z, 0.0f, d.x);
  const float arc = 4.0f * height * t - 4.0f * height * t * t;
  return {start.x + d.x * along + side.x * slope * pingPong, arc + (start.y + d.y * along),
          start.z + d.z * along + side.z * slope * pingPong};
}

float CommonUtils::NormalizedValue(float value, float min, float max) {
  return (value - min) / (max - min);
}

double CommonUtils::NormalizedValue(double value, double min, double max) {
  return (value - min) / (max - min);
}

bool CommonUtils::CheckTouchOverUI() {
  return engine::PointerQuery::IsPointerOverInterface();
}

std::string CommonUtils::ToHumanizeString(int64_t number) {
  if (number >= 1000000000) return OneDecimal(number, 1000000000) + "B";
  if (number >= 1000000) return OneDecimal(number, 1000000) + "M";
  if (number >= 1000) return OneDecimal(number, 1000) + "K";
  return Grouped(number);
}

std::string CommonUtils::ToStringHumanize(int32_t number) {
  return ToHumanizeString(number);
}

std::vector<float> CommonUtils::GetUnicRandomList(int32_t from, int32_t to, int32_t count) {
  std::vector<std::pair<int, float>> keyed;
  for (int64_t value = from; value < to; ++value)
    keyed.emplace_back(engine::Random::Range(0, kShuffleKeys), static_cast<float>(value));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const size_t taken = std::min(keyed.size(), static_cast<size_t>(std::max(count, 0)));
  std::vector<float> result;
  result.reserve(taken);
  for (size_t i = 0; i < taken; ++i) result.push_back(keyed[i].second);
  return result;
}
