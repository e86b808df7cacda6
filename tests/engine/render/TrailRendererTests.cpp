#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "support/EffectsFixture.h"

namespace {

using engine::TrailRenderer;

// Frames of a tenth of a second keep the ages round.
constexpr float kFrame = 0.1f;

class TrailRendererTest : public EffectsFixture {
 protected:
  TrailRenderer& Trail(const std::string& fields) {
    return *Load(R"({"name": "Trail", "transform": {"position": [0, 0, 10]},
                     "components": [{"type": "TrailRenderer", "fields": )" +
                 fields + "}]}")
                .GetComponent<TrailRenderer>();
  }
  // Puts the trail's object at each x in turn, one frame each.
  void MoveAlongX(TrailRenderer& trail, float from, float step, int frames) {
    for (int i = 0; i < frames; ++i) {
      trail.GetTransform().SetPosition({from + step * static_cast<float>(i), 0, 10});
      Step(1, kFrame);
    }
  }
};

TEST_F(TrailRendererTest, RecordsAPointOnlyOnceTheObjectHasMovedFarEnough) {
  struct Case {
    float step;
    float minVertexDistance;
    int points;
  };
  // Ten frames from x = 0 to x = 2.25.
  const Case cases[] = {{0.25f, 0.0f, 10}, {0.25f, 0.5f, 5}, {0.25f, 0.6f, 4}, {0.0f, 0.1f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", min " << c.minVertexDistance);
    TrailRenderer& trail =
        Trail(R"({"minVertexDistance": )" + std::to_string(c.minVertexDistance) + "}");
    MoveAlongX(trail, 0.0f, c.step, 10);
    ASSERT_EQ(trail.Points().size(), static_cast<size_t>(c.points));
    for (size_t i = 1; i < trail.Points().size(); ++i)
      EXPECT_GE(trail.Points()[i].position.x - trail.Points()[i - 1].position.x,
                c.minVertexDistance - 1e-5f);
    Scene().Destroy(trail.GetSceneObject());
    Step();
  }
}

TEST_F(TrailRendererTest, PointsExpireAfterTheirTimeUntilNothingIsDrawn) {
  TrailRenderer& trail = Trail(R"({"time": 0.45, "minVertexDistance": 0.2})");
  // Points born at 0.1, 0.2 and 0.3 s; the object then stands at x = 0.5.
  MoveAlongX(trail, 0.0f, 0.25f, 3);
  // From 0.3 s on, a tenth of a second apart: the first goes once 0.45 s old, at 0.6 s. When
  // the last one goes, the spot the object stands on is recorded afresh.
  const int expected[] = {3, 3, 3, 2, 1, 1};
  for (int left : expected) {
    SCOPED_TRACE(testing::Message() << "game time " << engine::Time::GameTime());
    EXPECT_EQ(trail.Points().size(), static_cast<size_t>(left));
    Step(1, kFrame);
  }
  EXPECT_TRUE(NearPoint(trail.Points()[0].position, {0.5f, 0, 10}, 1e-6f));
  EXPECT_TRUE(BuildFrame().world.empty()) << "the object alone makes no strip";
}

TEST_F(TrailRendererTest, WidthAndColourGoFromStartToEndWithAge) {
  TrailRenderer& trail =
      Trail(R"({"time": 1, "startWidth": 1, "endWidth": 0, "minVertexDistance": 0.5,
                "startColor": [1, 1, 1, 1], "endColor": [1, 0, 0, 0]})");
  MainCamera().GetTransform().SetPosition({1, 4, -3});
  MainCamera().GetTransform().SetEulerAngles({15, 10, 0});
  // Points at x = 0, 1, 2, 3 aged 0.3, 0.2, 0.1 and 0; the object sits on the newest.
  MoveAlongX(trail, 0.0f, 1.0f, 4);

  const engine::RenderFrame& frame = BuildFrame();
  ASSERT_EQ(frame.world.size(), 1u);
  const engine::WorldGeometry& strip = frame.world[0];
  ASSERT_EQ(strip.vertices.size(), 8u) << "two per point, newest first";
  ASSERT_EQ(strip.indices.size(), 18u);
  EXPECT_TRUE(FacesTheCamera(strip));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "point at x = " << 3 - i);
    const engine::Vertex& a = strip.vertices[2 * i];
    const engine::Vertex& b = strip.vertices[2 * i + 1];
    const float age = 0.1f * static_cast<float>(i);
    EXPECT_TRUE(
        NearPoint((a.position + b.position) * 0.5f, {static_cast<float>(3 - i), 0, 10}, 1e-4f));
    EXPECT_NEAR(glm::distance(a.position, b.position), 1.0f - age, 1e-4f);
    EXPECT_NEAR(glm::dot(b.position - a.position, glm::vec3(1, 0, 0)), 0.0f, 1e-4f)
        << "across the strip";
    EXPECT_NEAR(a.color.g, 1.0f - age, 1e-4f);
    EXPECT_NEAR(b.color.a, 1.0f - age, 1e-4f);
    EXPECT_NEAR(a.uv.x, age, 1e-4f);
  }
}

TEST_F(TrailRendererTest, NothingIsRecordedOrDrawnWhileNotEmitting) {
  TrailRenderer& trail = Trail(R"({"emitting": false, "time": 0.5, "minVertexDistance": 0})");
  MoveAlongX(trail, 0.0f, 1.0f, 5);
  EXPECT_TRUE(trail.Points().empty());
  EXPECT_TRUE(BuildFrame().world.empty());

  trail.SetEmitting(true);
  MoveAlongX(trail, 5.0f, 1.0f, 3);
  EXPECT_EQ(trail.Points().size(), 3u);
  EXPECT_EQ(BuildFrame().world.size(), 1u);

  trail.SetEmitting(false);
  MoveAlongX(trail, 8.0f, 1.0f, 2);
  EXPECT_EQ(trail.Points().size(), 3u) << "no new points; the old ones are fading";
  ASSERT_EQ(BuildFrame().world.size(), 1u);
  EXPECT_EQ(BuildFrame().world[0].vertices.size(), 6u) << "not joined to the object any more";
  // Back on before the old points have gone: the new run starts at the object (x = 10, 11),
  // with no triangle across the gap to what is left of the old one (x = 7).
  trail.SetEmitting(true);
  MoveAlongX(trail, 10.0f, 1.0f, 2);
  ASSERT_EQ(BuildFrame().world.size(), 1u);
  const engine::WorldGeometry& runs = BuildFrame().world[0];
  EXPECT_EQ(runs.indices.size(), 6u) << "one segment, from x = 11 to 10";
  for (size_t i = 0; i + 2 < runs.indices.size(); i += 3) {
    const float a = runs.vertices[runs.indices[i]].position.x;
    const float b = runs.vertices[runs.indices[i + 1]].position.x;
    const float c = runs.vertices[runs.indices[i + 2]].position.x;
    EXPECT_LE(std::max({a, b, c}) - std::min({a, b, c}), 1.0f + 1e-4f) << "triangle " << i / 3;
  }
  trail.SetEmitting(false);
  MoveAlongX(trail, 12.0f, 1.0f, 6);
  EXPECT_TRUE(trail.Points().empty());
  EXPECT_TRUE(BuildFrame().world.empty());

  trail.SetEmitting(true);
  MoveAlongX(trail, 0.0f, 1.0f, 3);
  trail.Clear();
  EXPECT_TRUE(trail.Points().empty());
  EXPECT_TRUE(BuildFrame().world.empty()) << "only the object is left after Clear";
}

}  // namespace
