/*
 * Checks that a piece stacked on another subscribes to the lower one's OnChange in Init and
 * unsubscribes however it is removed.
 */
#include <gtest/gtest.h>

#include "Scripts/Components/Resource/GarbageAgent.h"
#include "support/GameFixture.h"

namespace {

class GarbageAgentTest : public GameFixture {
 protected:
  GarbageAgent& Piece(const char* name) {
    return Scene().CreateObject(name).AddComponent<GarbageAgent>();
  }
};

TEST_F(GarbageAgentTest, APieceListensToTheOneUnderItUntilItGoesEitherWay) {
  GarbageAgent& under = Piece("Under");
  struct Case {
    const char* what;
    bool throughDestroy;
  };
  // Both rounds share the same lower piece, so a handler left by the first would also spoil the
  // second.
  for (const Case& c : {Case{"its own Destroy", true}, Case{"the scene destroying it", false}}) {
    SCOPED_TRACE(c.what);
    GarbageAgent& top = Piece("Top");
    top.Init(under);
    EXPECT_FALSE(under.OnChange.Empty());
    if (c.throughDestroy)
      top.Destroy();
    else
      Scene().Destroy(top.GetSceneObject());
    Step();
    EXPECT_FALSE(Find("Top"));
    EXPECT_TRUE(under.OnChange.Empty()) << "no handler left behind on the piece under it";
  }
}

}  // namespace
