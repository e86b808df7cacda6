/*
 * Pins down when component hooks run, by having Probe components write them to one shared journal
 * that tests compare with an exact list. Create and enable run at once when a component joins an
 * active object, while start and the updates wait for Engine::Frame. Scene::Destroy only marks its
 * target; the disable and destroy hooks and the emptying of refs come at the end of the next
 * frame. Tests clear the journal between phases, so a comparison covers just the calls made since.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::SceneObject;

// Lives at namespace scope, so it outlives each fixture's engine and any hook that runs during
// teardown can still write to it. SetUp drops what an earlier test left behind.
std::vector<std::string> journal;

// Writes "<tag>:<hook>" for every hook it receives.
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { journal.push_back(tag_ + ":" + hook); }
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  Engine engine;
  // Must stay declared after engine: members are initialised in declaration order, and this
  // reference is taken from the engine.
  engine::Scene& scene = engine.GetScene();
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderOverAFrameAndADestruction) {
  SceneObject& object = scene.CreateObject("o");
  object.AddComponent<Probe>();
  EXPECT_EQ(journal, (Journal{"p:create", "p:enable"}));

  journal.clear();
  // 0.02 s is exactly one fixed step, so each hook appears once, with start ahead of the fixed
  // step and the fixed step ahead of update.
  engine.Frame(0.02f);
  EXPECT_EQ(journal, (Journal{"p:start", "p:fixed", "p:update", "p:late"}));

  journal.clear();
  scene.Destroy(object);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  // A frame of zero length adds no time, so no fixed step runs. The doomed object still gets its
  // update and late update before the flush.
  engine.Frame(0.0f);
  EXPECT_EQ(journal, (Journal{"p:update", "p:late", "p:disable", "p:destroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedInactiveWakeWhenActivated) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  SceneObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Probe>("c");
  engine.RunFrames(2);
  EXPECT_TRUE(journal.empty());

  // Activating the parent runs the child's create and enable inside SetActive, before any frame.
  // Both had been held back since the component was added.
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:create", "c:enable"}));
  journal.clear();
  // Switching off and on again repeats disable and enable but not create. Start was still pending,
  // so it comes once, in the next frame.
  parent.SetActive(false);
  parent.SetActive(true);
  engine.Frame(0.0f);
  EXPECT_EQ(journal, (Journal{"c:disable", "c:enable", "c:start", "c:update", "c:late"}));
}

TEST_F(LifecycleTest, NeverCreatedComponentsGetNoDestroyHook) {
  SceneObject& object = scene.CreateObject("o");
  object.SetActive(false);
  object.AddComponent<Probe>();
  // The hooks stay paired: a component whose create was held back to the end gets neither disable
  // nor destroy.
  scene.Destroy(object);
  engine.Frame(0.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, HeldLifecycleRunsHooksInAdditionOrderOnRelease) {
  scene.HoldLifecycle();
  SceneObject& root = scene.CreateObject("root");
  root.AddComponent<Probe>("a");
  scene.CreateObject("child", &root).AddComponent<Probe>("b");
  EXPECT_TRUE(journal.empty());
  // Each component gets create and enable together before the next one's turn, so b's create can
  // rely on a being enabled already.
  scene.ReleaseLifecycle();
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "b:create", "b:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
  auto& probe = scene.CreateObject("o").AddComponent<Probe>();
  // The component was enabled when it was added, so this gives a disable at once. Start is not
  // lost: it waits for the first frame in which the component is enabled.
  probe.SetEnabled(false);
  engine.Frame(0.0f);
  EXPECT_EQ(journal, (Journal{"p:create", "p:enable", "p:disable"}));
  journal.clear();
  probe.SetEnabled(true);
  engine.Frame(0.0f);
  EXPECT_EQ(journal, (Journal{"p:enable", "p:start", "p:update", "p:late"}));
}

TEST_F(LifecycleTest, RefsEmptyOnlyOnceDestructionHappens) {
  SceneObject& parent = scene.CreateObject("parent");
  SceneObject& child = scene.CreateObject("child", &parent);
  engine::Ref<Probe> probe = &child.AddComponent<Probe>();
  engine::Ref<SceneObject> childRef = &child;
  scene.Destroy(parent);
  // Destroy has only marked the parent, so refs into its subtree still hold. The flush then takes
  // the child and its component along with the parent.
  EXPECT_TRUE(probe && childRef);
  engine.Frame(0.0f);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.Find("child"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  SceneObject& object = scene.CreateObject("o");
  engine::Ref<Probe> first = &object.AddComponent<Probe>("a");
  object.AddComponent<Probe>("b");
  scene.Destroy(*first);
  engine.Frame(0.0f);
  EXPECT_FALSE(first);
  ASSERT_EQ(object.Components().size(), 1u);
  EXPECT_EQ(object.GetComponents<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, LookupsWalkParentsAndChildrenSkippingInactiveUnlessAsked) {
  SceneObject& root = scene.CreateObject("root");
  SceneObject& middle = scene.CreateObject("middle", &root);
  SceneObject& leaf = scene.CreateObject("leaf", &middle);
  auto& rootProbe = root.AddComponent<Probe>("root");
  auto& leafProbe = leaf.AddComponent<Probe>("leaf");
  // The search begins at the object itself, so leaf finds its own probe. Middle has none and has
  // to go one level up.
  EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &leafProbe);
  EXPECT_EQ(middle.GetComponentInParent<Probe>(), &rootProbe);
  EXPECT_EQ(middle.GetComponentInChildren<Probe>(), &leafProbe);
  // Leaf is still active in itself but now sits below an inactive object, which is enough to hide
  // its probe from lookups that do not ask for inactive ones.
  middle.SetActive(false);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(scene.FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTimeWithACatchUpCap) {
  scene.CreateObject("o").AddComponent<Probe>();
  // Gets the start hook out of the way without adding any time to the fixed-step accumulator.
  engine.Frame(0.0f);
  journal.clear();
  engine.RunFrames(6, 1.0f / 60.0f);  // 0.1 s: exactly five steps of 0.02 s
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:fixed"), 5);
  journal.clear();
  // Uncapped, 10 s would be 500 steps of 0.02 s.
  engine.Frame(10.0f);  // a stall does not trigger hundreds of steps
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:fixed"),
            engine.Options().maxFixedStepsPerFrame);
}

TEST_F(LifecycleTest, InstanceIdsAreUnique) {
  SceneObject& a = scene.CreateObject("a");
  SceneObject& b = scene.CreateObject("b");
  auto& c = a.AddComponent<Probe>();
  EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
  // Objects and components draw on one id space, so an object and its own component differ too.
  EXPECT_NE(a.GetInstanceID(), c.GetInstanceID());
}

}  // namespace

namespace {

TEST_F(LifecycleTest, ChildrenAddedToADoomedParentGoWithIt) {
  SceneObject& parent = scene.CreateObject("parent");
  scene.Destroy(parent);
  // Both children arrive between Destroy and the flush, one created under the parent and one moved
  // there. Both must go as well, or they would be left with a parent that no longer exists.
  SceneObject& late = scene.CreateObject("late", &parent);
  engine::Ref<SceneObject> lateRef = &late;
  SceneObject& moved = scene.CreateObject("moved");
  moved.GetTransform().SetParent(&parent.GetTransform());
  engine.Frame(0.0f);
  EXPECT_FALSE(lateRef);
  EXPECT_EQ(scene.Find("moved"), nullptr);
  EXPECT_TRUE(scene.Objects().empty());
}

}  // namespace

namespace {

// Destroys another object from its own OnDestroy, as a component that takes its helpers with it.
class TakesAlong : public Component {
 public:
  explicit TakesAlong(SceneObject& other) : other_(&other) {}
  void OnDestroy() override {
    // The ref is empty if the other object was freed first, in which case there is nothing left to
    // destroy.
    if (SceneObject* other = other_.Get()) other->GetScene().Destroy(*other);
  }

 private:
  engine::Ref<SceneObject> other_;
};

TEST_F(LifecycleTest, AnObjectDestroyedFromOnDestroyGoesInTheSameFlush) {
  SceneObject& helper = scene.CreateObject("helper");
  helper.AddComponent<Probe>("helper");
  SceneObject& owner = scene.CreateObject("owner");
  owner.AddComponent<TakesAlong>(helper);
  engine::Ref<SceneObject> helperRef = &helper;
  engine.Frame(0.0f);
  scene.Destroy(owner);
  journal.clear();
  // The helper is not marked when this frame begins, so it updates as usual. The owner's OnDestroy
  // marks it during the flush, which must then pick it up before finishing.
  engine.Frame(0.0f);
  EXPECT_EQ(journal, (Journal{"helper:update", "helper:late", "helper:disable", "helper:destroy"}))
      << "the helper gets its hooks before it is freed";
  EXPECT_FALSE(helperRef);
  EXPECT_TRUE(scene.Objects().empty());
}

}  // namespace
