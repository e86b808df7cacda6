/*
 * Checks a pickup that is collected by touch: a fitting tool hands its resource to the character,
 * hides the model, starts the particle effect and leaves no collider on. Pickup builds the item
 * from JSON and Character the one who touches it; both must exist before the helpers and checks,
 * which find the parts by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Character/RecordingMediator.h"
#include "Scripts/Components/InteractableArea/ResourceItem.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "support/GameFixture.h"

namespace {

class ResourceItemTest : public GameFixture {
 protected:
  // The kind goes into the JSON as text, so a test can also load an item whose kind is NONE.
  ResourceItem& Pickup(const std::string& kind = "WOOD") {
    return *Load(R"({"name": "Log", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "ResourceItem", "fields": {"_interactingMask": "Hand", "_resourceType": ")" +
                 kind + R"(", "_resourceCount": 2, "Item": {"ref": "model"},
          "_collectVfx": {"ref": "puff"}}}],
      "children": [
        {"name": "Model", "id": "model", "components": [{"type": "BoxCollider"}]},
        {"name": "Puff", "id": "puff", "components": [
          {"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]})")
                .GetComponent<ResourceItem>();
  }
  RecordingMediator& Character(EquipmentType tool) {
    auto& mediator = Load(R"({"name": "Hero"})").AddComponent<RecordingMediator>();
    mediator.Hold(tool, 1);
    return mediator;
  }
  // Of the colliders that take part: those of active objects.
  bool AnyColliderOn() const {
    // Covers the trigger sphere on the item and the box on its model, so one of them left on is
    // enough for true.
    for (auto* collider : Find("Log")->GetComponentsInChildren<engine::Collider>())
      if (collider->Enabled()) return true;
    return false;
  }
  // The effect does not play on awake, so if it is playing, the item started it.
  bool Puffing() const { return Find("Puff")->GetComponent<engine::ParticleSystem>()->IsPlaying(); }
};

TEST_F(ResourceItemTest, AFittingTouchCollectsItOnceHidesItAndPlaysThePuff) {
  ResourceItem& item = Pickup();
  RecordingMediator& hero = Character(EquipmentType::Hand);
  item.Interact(hero);
  // Stops here on an empty list, as the next lines read its first entry.
  ASSERT_EQ(hero.collected.size(), 1u);
  EXPECT_EQ(hero.collected[0].Type, ResourceType::WOOD);
  EXPECT_EQ(hero.collected[0].Count, 2);
  EXPECT_FALSE(Find("Model")->ActiveSelf());
  EXPECT_TRUE(Puffing());
  EXPECT_FALSE(AnyColliderOn());

  // Unlike areas that a completion frees, the item stays busy, so the second touch adds nothing to
  // the one entry.
  item.CompleteInteract();
  item.Interact(hero);
  EXPECT_EQ(hero.collected.size(), 1u) << "busy for good";
}

TEST_F(ResourceItemTest, ARefusedToolLeavesItLying) {
  ResourceItem& item = Pickup();
  // The mask accepts only Hand, so nothing may change: no resource given, model shown, effect
  // still, a collider on.
  RecordingMediator& hero = Character(EquipmentType::Axe);
  item.Interact(hero);
  EXPECT_TRUE(hero.collected.empty());
  EXPECT_TRUE(Find("Model")->ActiveSelf());
  EXPECT_FALSE(Puffing());
  EXPECT_TRUE(AnyColliderOn());
}

TEST_F(ResourceItemTest, AnItemOfNoKindSaysSoAndGivesNothing) {
  ResourceItem& item = Pickup("NONE");
  EXPECT_TRUE(Log().Contains("ResourceItem on Log names no _resourceType"));
  // A hand fits the mask, so it is the missing kind that keeps the item from giving anything.
  RecordingMediator& hero = Character(EquipmentType::Hand);
  item.Interact(hero);
  EXPECT_TRUE(hero.collected.empty());
}

}  // namespace
