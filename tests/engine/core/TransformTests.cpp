/*
 * Checks how a transform combines its local position, rotation and scale with those of its
 * parents, and how it converts world values back to local ones. Make builds each object in the
 * fixture's engine and hands back its transform. Reparenting, refusal of cycles and the kept world
 * matrix are tested on small chains, with expected values worked out by hand or multiplied afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace {

// Compares component by component with an absolute tolerance of 1e-4, so a single component that
// is off fails the match.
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

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
  auto& parent = Make("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(glm::vec3(2));
  auto& child = Make("child", &parent);
  child.SetLocalPosition({0, 0, 1});
  // The parent's scale makes the offset (0, 0, 2), its 90 degree yaw turns +z into +x, giving (2,
  // 0, 0), and its position adds 10.
  EXPECT_THAT(child.Position(), Near(glm::vec3(12, 0, 0)));
  EXPECT_THAT(child.InverseTransformPoint(child.Position()), Near(glm::vec3(0)));
  EXPECT_THAT(child.Forward(), Near(glm::vec3(1, 0, 0)));
  child.SetPosition({10, 5, 0});
  // The way back: (10, 5, 0) less the parent's position is (0, 5, 0), the yaw leaves y alone, and
  // dividing by the scale of 2 gives 2.5.
  EXPECT_THAT(child.LocalPosition(), Near(glm::vec3(0, 2.5f, 0)));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  auto& a = Make("a");
  a.SetPosition({1, 2, 3});
  a.SetEulerAngles({0, 45, 0});
  auto& b = Make("b");
  b.SetPosition({-4, 0, 0});
  const glm::vec3 world = a.Position();
  a.SetParent(&b);
  EXPECT_THAT(a.Position(), Near(world));
  EXPECT_NEAR(a.EulerAngles().y, 45.0f, 1e-3f);
  EXPECT_EQ(b.ChildCount(), 1);

  // Under b, a had the local position (1, 2, 3) - (-4, 0, 0) = (5, 2, 3). Passing false keeps that
  // local value, which becomes the world position once there is no parent.
  a.SetParent(nullptr, false);
  EXPECT_THAT(a.Position(), Near(glm::vec3(5, 2, 3)));
  EXPECT_EQ(b.ChildCount(), 0);
}

// The world matrix is kept between reads; whatever changes along the chain must show at once.
TEST_F(TransformTest, TheWorldMatrixFollowsEveryChangeAlongTheChain) {
  auto& root = Make("root");
  auto& middle = Make("middle", &root);
  auto& leaf = Make("leaf", &middle);
  auto& elsewhere = Make("elsewhere");
  elsewhere.SetPosition({0, -7, 0});
  leaf.SetLocalPosition({0, 0, 1});
  // Multiplied out from the root as the engine does, so that it matches to the last bit.
  const auto expected = [&] {
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = &leaf; t; t = t->Parent()) chain.push_back(t);
    glm::mat4 m(1.0f);
    for (auto t = chain.rbegin(); t != chain.rend(); ++t) m = m * (*t)->LocalMatrix();
    return m;
  };
  // The order matters, as each change builds on those before. Once the leaf sits under elsewhere,
  // moving middle must leave it where it is, and moving elsewhere must carry it along.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"root moved",
       [&] {
         root.SetPosition({3, 0, 0});
       }},
      {"middle turned",
       [&] {
         middle.SetEulerAngles({0, 90, 0});
       }},
      {"root scaled", [&] { root.SetLocalScale(glm::vec3(2)); }},
      {"leaf moved",
       [&] {
         leaf.SetLocalPosition({1, 2, 3});
       }},
      {"leaf moved elsewhere", [&] { leaf.SetParent(&elsewhere, false); }},
      {"old parent moved",
       [&] {
         middle.SetLocalPosition({9, 9, 9});
       }},
      {"new parent moved",
       [&] {
         elsewhere.SetLocalPosition({0, 5, 0});
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Read first, so that the change lands on a kept matrix.
    EXPECT_EQ(leaf.LocalToWorldMatrix(), expected());
    change();
    EXPECT_EQ(leaf.LocalToWorldMatrix(), expected());
    EXPECT_THAT(leaf.Position(), Near(glm::vec3(expected()[3])));
  }
}

TEST_F(TransformTest, RefusesCycles) {
  auto& a = Make("a");
  auto& b = Make("b", &a);
  // The new parent is a's own child. The call is refused without effect, so the existing link
  // stays intact.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  auto& t = Make("t");
  // Angles come back in the range they were given in: 270 must not return as -90, nor 300 as -60.
  for (glm::vec3 angles : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(300, 0, 45)}) {
    t.SetEulerAngles(angles);
    EXPECT_THAT(t.EulerAngles(), Near(angles));
  }
}

}  // namespace
