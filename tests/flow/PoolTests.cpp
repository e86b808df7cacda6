/*
 * Checks how Pool hands out, takes back and reuses objects, both as whole scene objects and as one
 * component on them. The fixture loads the parent node and parses two templates; the tests give
 * these to a pool, return what it handed out and compare pointers to tell a reused object from a
 * new copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/System/Pool.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

namespace {

enum class Kind { Coin, Log };

// Uses EXPECT because ASSERT cannot leave a function that returns a value; a template that fails
// to parse is reported and comes back null.
std::shared_ptr<const engine::Template> Parsed(std::string_view json) {
  std::string error;
  auto parsed = engine::Template::Parse(json, error);
  EXPECT_TRUE(parsed) << error;
  return parsed;
}

class PoolTest : public SceneFixture {
 protected:
  engine::SceneObject& parent = Load(R"({"name": "Pooled"})");
  std::shared_ptr<const engine::Template> coin =
      Parsed(R"({"name": "Coin", "components": [{"type": "Text"}]})");
  // Has no Text component, so a pool of Text has nothing to hand out for it.
  std::shared_ptr<const engine::Template> log = Parsed(R"({"name": "Log"})");
};

TEST_F(PoolTest, AnEmptyQueueMakesACopyAndAReturnedObjectComesBackActive) {
  Pool<Kind> pool(parent, {{Kind::Coin, coin}, {Kind::Log, log}});
  engine::SceneObject* first = pool.GetGameObjectFromPool(Kind::Coin);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Coin");
  EXPECT_EQ(first->Parent(), &parent);

  engine::SceneObject& elsewhere = Load(R"({"name": "Elsewhere"})");
  // Moved away first, so that the parent check after the return proves the pool puts it back under
  // its own node.
  first->GetTransform().SetParent(&elsewhere.GetTransform());
  pool.PutGameObjectToPool(Kind::Coin, *first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), &parent) << "idle objects wait under the pool's node";

  EXPECT_EQ(pool.GetGameObjectFromPool(Kind::Log)->Name(), "Log") << "queues are per key";
  EXPECT_EQ(pool.GetGameObjectFromPool(Kind::Coin), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_NE(pool.GetGameObjectFromPool(Kind::Coin), first) << "the queue is empty again";
}

TEST_F(PoolTest, TheComponentFormHandsOutThePooledComponent) {
  Pool<Kind, engine::Text> pool(parent);
  pool.AddObjectPrefab(Kind::Coin, coin);
  engine::Text* text = pool.GetGameObjectFromPool(Kind::Coin);
  ASSERT_NE(text, nullptr);
  pool.PutGameObjectToPool(Kind::Coin, *text);
  EXPECT_FALSE(text->GetSceneObject().ActiveSelf());
  EXPECT_EQ(pool.GetGameObjectFromPool(Kind::Coin), text);

  pool.AddObjectPrefab(Kind::Log, log);
  EXPECT_EQ(pool.GetGameObjectFromPool(Kind::Log), nullptr);
  EXPECT_TRUE(Log().Contains("lacks the pooled component"));
}

TEST_F(PoolTest, AnIdleObjectDestroyedElsewhereIsSkippedAndAnUnknownKeyIsReported) {
  Pool<Kind> pool(parent, {{Kind::Coin, coin}});
  engine::SceneObject* first = pool.GetGameObjectFromPool(Kind::Coin);
  pool.PutGameObjectToPool(Kind::Coin, *first);
  Scene().Destroy(*first);
  Step(1);
  // The one returned object has been destroyed, so a usable result must be a new copy. `first` may
  // dangle by now and is not compared.
  engine::SceneObject* next = pool.GetGameObjectFromPool(Kind::Coin);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->ActiveSelf());

  EXPECT_EQ(pool.GetGameObjectFromPool(Kind::Log), nullptr);
  EXPECT_TRUE(Log().Contains("no template for this key"));
}

}  // namespace
