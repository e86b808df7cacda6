/*
 * Loads a cart whose Rigidbody comes from a JSON template and checks that a collider on its child
 * counts as moving, and that one warning names the cart only when the template turns isKinematic
 * off.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "support/SceneFixture.h"

namespace {

class RigidbodyTest : public SceneFixture {};

TEST_F(RigidbodyTest, ATemplateBodyMovesTheCollidersBelowItAndSaysWhenItIsNotKinematic) {
  struct Case {
    const char* fields;
    bool warns;
  };
  for (const Case& c : {Case{"{}", false}, Case{R"({"isKinematic": true})", false},
                        Case{R"({"isKinematic": false})", true}}) {
    SCOPED_TRACE(c.fields);
    // One log serves all three cases, so each counts only the lines its own Load adds.
    const size_t before = Log().lines.size();
    engine::SceneObject& cart = Load(R"({"name": "Cart", "components": [
        {"type": "Rigidbody", "fields": )" +
                                     std::string(c.fields) + R"(}],
      "children": [{"name": "Bed", "components": [{"type": "BoxCollider"}]}]})");
    EXPECT_TRUE(cart.GetComponentInChildren<engine::BoxCollider>()->BelongsToMovingBody());
    ASSERT_EQ(Log().lines.size() - before, c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_NE(Log().lines.back().text.find("'Cart' is not kinematic"), std::string::npos);
    }
  }
}

}  // namespace
