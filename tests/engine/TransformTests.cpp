#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"

namespace {

// Each component must lie within an absolute 1e-4, so large values get no extra slack.
MATCHER_P(Near, expected, "") {
  return glm::all(glm::epsilonEqual(arg, expected, 1e-4f));
}

class TransformTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
    auto& o = engine.GetScene().CreateObject(name, parent ? &parent->GetSceneObject() : nullptr);
    return o.GetTransform();
  }
};

// The child's local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and shifted to (12, 0,
// 0). Going back, world (10, 5, 0) lies (0, 5, 0) from the parent, which the scale of 2 halves to
// 2.5.
TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
  auto& parent = Make("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(glm::vec3(2));
  auto& child = Make("child", &parent);
  child.SetLocalPosition({0, 0, 1});
  EXPECT_THAT(child.Position(), Near(glm::vec3(12, 0, 0)));
  EXPECT_THAT(child.InverseTransformPoint(child.Position()), Near(glm::vec3(0)));
  EXPECT_THAT(child.Forward(), Near(glm::vec3(1, 0, 0)));
  child.SetPosition({10, 5, 0});
  EXPECT_THAT(child.LocalPosition(), Near(glm::vec3(0, 2.5f, 0)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  auto& a = Make("a");
  a.SetPosition({1, 2, 3});
  a.SetEulerAngles({0, 45, 0});
  auto& b = Make("b");
  b.SetPosition({-4, 0, 0});
  const glm::vec3 world = a.Position();
  // Keeping the world pose makes the local position (5, 2, 3), which the later unparenting without
  // the pose turns into the world position.
  a.SetParent(&b);
  EXPECT_THAT(a.Position(), Near(world));
  EXPECT_NEAR(a.EulerAngles().y, 45.0f, 1e-3f);
  EXPECT_EQ(b.ChildCount(), 1);

  a.SetParent(nullptr, false);
  EXPECT_THAT(a.Position(), Near(glm::vec3(5, 2, 3)));
  EXPECT_EQ(b.ChildCount(), 0);
}

TEST_F(TransformTest, RefusesCycles) {
  auto& a = Make("a");
  auto& b = Make("b", &a);
  // b already hangs under a, so this call must leave both links as they were.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  auto& t = Make("t");
  // Near does not wrap angles, so 270 must come back as 270 and not as the equivalent -90.
  for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(300, 0, 45)}) {
    t.SetEulerAngles(angles);
    EXPECT_THAT(t.EulerAngles(), Near(angles));
  }
}

}  // namespace
