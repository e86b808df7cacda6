/*
 * Checks the helpers of CommonUtils, first the plain functions and then those that need a scene.
 * Number formatting, normalizing and the parabola run over tables of inputs and expected results.
 * The random helpers share the engine's generator, so those tests seed it with InitState before
 * drawing. The scene tests load small JSON objects and move time or the pointer by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Entities/Components/GEMPEntity.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/GameFixture.h"

namespace {

// The unit is picked before rounding to one decimal, so 999999 becomes 1000K and not 1M. A zero
// decimal is dropped: 1049 is 1.049 thousands, rounds to 1.0 and reads 1K.
TEST(CommonUtilsText, HumanizedNumbers) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0"},
      {999, "999"},
      {1000, "1K"},
      {1049, "1K"},
      {1050, "1.1K"},  // half a tenth rounds up
      {1500, "1.5K"},
      {2000, "2K"},
      {999999, "1000K"},
      {1000000, "1M"},
      {2500000, "2.5M"},
      {999949999, "999.9M"},
      {1000000000, "1B"},
      {1250000000, "1.3B"},
      {std::numeric_limits<int64_t>::max(), "9223372036.9B"},
      {-5, "-5"},
      {-1500, "-1.500"},      // below a thousand: grouped, and the group comma becomes a point
      {-123456, "-123.456"},  // whole groups only: no point before the first
      {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(CommonUtils::ToHumanizeString(number), text);
  EXPECT_EQ(CommonUtils::ToStringHumanize(1500), "1.5K");
}

// The result is (value - min) / (max - min). A reversed range works too: 2 between 4 and 2 gives
// -2 / -2 = 1.
TEST(CommonUtilsMath, NormalizedValueIsNotClamped) {
  struct Case {
    double value, min, max, expected;
  };
  for (const Case& c : {Case{5, 0, 10, 0.5}, Case{15, 0, 10, 1.5}, Case{-5, 0, 10, -0.5},
                        Case{3, 2, 4, 0.5}, Case{2, 4, 2, 1.0}}) {
    EXPECT_DOUBLE_EQ(CommonUtils::NormalizedValue(c.value, c.min, c.max), c.expected);
    EXPECT_FLOAT_EQ(
        CommonUtils::NormalizedValue(static_cast<float>(c.value), static_cast<float>(c.min),
                                     static_cast<float>(c.max)),
        static_cast<float>(c.expected));
  }
}

TEST(CommonUtilsMath, ParabolaWithSlopePoints) {
  struct Case {
    glm::vec3 start, end;
    float height, slope, t;
    glm::vec3 expected;
  };
  const glm::vec3 a(1, 2, 3), b(11, 4, 3);
  // The arc adds 4 x height x t x (1 - t) to y, so the full height is reached at t 0.5. At t 1.25
  // with height 4 that is 4 x 4 x 1.25 x -0.25 = -5. The sideways bend is a straight ramp instead:
  // 2.5 at both quarters and 5 in the middle.
  const std::vector<Case> cases = {
      {a, b, 5, 0.7f, 0.0f, a},
      {a, b, 5, 0.7f, 1.0f, b},
      {a, b, 5, 0, 0.5f, (a + b) * 0.5f + glm::vec3(0, 5, 0)},
      // Sideways by slope x horizontal distance x 0.5 at the middle: d = (10, 2, 0).
      {a, b, 0, 1, 0.5f, glm::vec3(6, 3, 3 + 5)},
      {a, b, 0, 1, 0.25f, glm::vec3(3.5f, 2.5f, 3 + 2.5f)},
      {a, b, 0, 1, 0.75f, glm::vec3(8.5f, 3.5f, 3 + 2.5f)},
      // Past the end the line stops at end, the bend ping-pongs and the arc goes on down.
      {a, b, 4, 1, 1.25f, glm::vec3(11, 4 - 5, 3 + 2.5f)},
  };
  for (const Case& c : cases) {
    const glm::vec3 p = CommonUtils::ParabolaWithSlope(c.start, c.end, c.height, c.slope, c.t);
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(p[axis], c.expected[axis], 1e-4f) << "t " << c.t << " axis " << axis;
  }
}

// The lower bound is included and the upper one is not, and the count is capped by the range: ten
// values from 3 to 6 give just 3, 4 and 5. An empty or reversed range, or a count of zero or less,
// gives an empty list.
TEST(CommonUtilsRandom, UniqueRandomListDrawsDistinctValuesInRange) {
  struct Case {
    int32_t from, to, count;
    size_t expectedSize;
  };
  engine::Random::InitState(7);
  for (const Case& c : {Case{0, 20, 5, 5}, Case{3, 6, 10, 3}, Case{-2, 2, 4, 4}, Case{5, 5, 3, 0},
                        Case{6, 2, 3, 0}, Case{0, 10, 0, 0}, Case{0, 10, -1, 0}}) {
    const std::vector<float> list = CommonUtils::GetUnicRandomList(c.from, c.to, c.count);
    ASSERT_EQ(list.size(), c.expectedSize) << c.from << ".." << c.to << " x" << c.count;
    // A set drops duplicates, so equal sizes mean that the values are distinct.
    EXPECT_EQ(std::set<float>(list.begin(), list.end()).size(), list.size());
    for (float v : list) {
      EXPECT_GE(v, static_cast<float>(c.from));
      EXPECT_LT(v, static_cast<float>(c.to));
      EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
    }
  }
}

// Thirty values out of a range of thirty leave nothing to choose but the order, so the comparisons
// here are about the shuffle alone.
TEST(CommonUtilsRandom, UniqueRandomListIsShuffledAndReplaysFromTheSeed) {
  engine::Random::InitState(11);
  const std::vector<float> first = CommonUtils::GetUnicRandomList(0, 30, 30);
  engine::Random::InitState(11);
  EXPECT_EQ(CommonUtils::GetUnicRandomList(0, 30, 30), first);
  EXPECT_FALSE(std::is_sorted(first.begin(), first.end()));
  EXPECT_NE(CommonUtils::GetUnicRandomList(0, 30, 30), first) << "each call draws new keys";
}

TEST(CommonUtilsRandom, SelectRandomElementIsUniformAndEmptyForNothing) {
  EXPECT_FALSE(CommonUtils::SelectRandomElement(std::vector<int>{}).has_value());
  engine::Random::InitState(3);
  const std::vector<std::string> names{"a", "b", "c"};
  std::map<std::string, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[*CommonUtils::SelectRandomElement(names)];
  ASSERT_EQ(seen.size(), 3u);
  // 3000 draws over three names give about 1000 each, with a standard deviation near 26, so 100 is
  // a wide margin. The fixed seed makes the counts repeat.
  for (const auto& [name, count] : seen) EXPECT_NEAR(count, 1000, 100) << name;
}

class CommonUtilsSceneTest : public GameFixture {};

TEST_F(CommonUtilsSceneTest, DelayRunsAfterGameTimeAndDiesWithItsComponent) {
  engine::SceneObject& host = Load(R"({"name": "Host", "components": [{"type": "Canvas"}]})");
  // Canvas serves only as a component for the delay to belong to.
  engine::Component& mb = *host.GetComponent<engine::Canvas>();
  int runs = 0;
  CommonUtils::Delay(mb, 0.5f, [&] { ++runs; });
  // A delay without a callback has to run out without harm.
  CommonUtils::Delay(mb, 0.1f, nullptr);
  // 24 steps of 0.02 make 0.48 seconds, just short of the delay of 0.5.
  Step(24, 0.02f);
  EXPECT_EQ(runs, 0);
  engine::Time::SetTimeScale(0.0f);
  Step(60, 0.02f);
  EXPECT_EQ(runs, 0) << "waits while the game's time is stopped";
  engine::Time::SetTimeScale(1.0f);
  // Two more steps bring the game time from 0.48 to 0.52, past the delay. The 60 steps at time
  // scale zero added nothing.
  Step(2, 0.02f);
  EXPECT_EQ(runs, 1);

  CommonUtils::Delay(mb, 0.1f, [&] { ++runs; });
  Scene().Destroy(host);
  // 0.6 seconds is well past the delay of 0.1, so an unchanged count means that the callback went
  // with its component.
  Step(30, 0.02f);
  EXPECT_EQ(runs, 1);
}

TEST_F(CommonUtilsSceneTest, InitEntityReachesInactiveEntitiesBelow) {
  engine::SceneObject& root = Load(R"({"name": "Screen", "components": [
      {"type": "GEMPUIEntity", "fields": {"Entity": "UIMainScreen"}}], "children": [
      {"name": "Hidden", "active": false, "children": [{"name": "Deep", "components": [
        {"type": "GEMPUIEntityText", "fields": {"Entity": "UIResourceElement"}}]}]}]})");
  // Deep is active itself but sits under the inactive Hidden, so a walk over active objects alone
  // would miss it.
  CommonUtils::InitEntity(root);
  for (GEMPEntity* entity : root.GetComponentsInChildren<GEMPEntity>(true))
    EXPECT_TRUE(entity->IsInited()) << entity->GetSceneObject().Name();
}

TEST_F(CommonUtilsSceneTest, TouchOverUICountsOnlyActiveRaycastTargetsUnderTheCanvas) {
  // 200 x 100 pixels centred on the screen; the screen is 1080 x 1920.
  Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Image"}]},
      {"name": "Label", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100], "anchoredPosition": [0, 400]}},
        {"type": "Text"}]},
      {"name": "Decor", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100], "anchoredPosition": [0, -400]}},
        {"type": "Image", "fields": {"raycastTarget": false}}]}]})");
  Load(R"({"name": "Loose", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [50, 50], "anchoredPosition": [100, 100]}},
      {"type": "Image"}]})");
  engine::Screen& screen = Engine().Service<engine::Screen>();
  struct Case {
    glm::vec2 pointer;
    bool over;
  };
  // The panel covers x 440 to 640 and y 910 to 1010, so (639, 1009) is just inside and (660, 960)
  // outside. The next points aim at Label, whose text counts, at Decor, which has raycastTarget
  // off, and at Loose, which has no canvas above it.
  for (const Case& c :
       {Case{{540, 960}, true}, Case{{639, 1009}, true}, Case{{660, 960}, false},
        Case{{540, 1360}, true}, Case{{540, 560}, false}, Case{{100, 100}, false}}) {
    screen.SetPointerPosition(c.pointer);
    EXPECT_EQ(CommonUtils::CheckTouchOverUI(), c.over) << c.pointer.x << ", " << c.pointer.y;
  }
  Find("Panel")->SetActive(false);
  screen.SetPointerPosition({540, 960});
  EXPECT_FALSE(CommonUtils::CheckTouchOverUI()) << "a hidden panel catches nothing";
}

}  // namespace
