/*
 * Exercises the interactable areas by calling Interact and CompleteInteract directly on components
 * loaded from inline JSON, with no physics contact needed. A recording mediator plays the
 * character: it is given a tool and a level, an area judges those, and the test reads back what
 * the mediator was told to do. The base area, the start, kill and damage areas and the trigger
 * differ mainly in what an accepted touch does and in whether it leaves them busy. A busy area
 * ignores further touches until it is completed, so the order of Interact, DisableInteracting and
 * CompleteInteract matters in each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Components/Character/RecordingMediator.h"
#include "Scripts/Components/InteractableArea/AreaTrigger.h"
#include "Scripts/Components/InteractableArea/KillArea.h"
#include "Scripts/Components/InteractableArea/StartInteractingArea.h"
#include "Scripts/Components/InteractableArea/TakeDamageArea.h"
#include "Scripts/Components/Player/PlayerEquipment.h"
#include "engine/platform/Haptics.h"
#include "support/GameFixture.h"

namespace {

class InteractableAreaTest : public GameFixture {
 protected:
  // These two are registered here because the JSON below names them as component types.
  InteractableAreaTest() {
    Register<InteractableAreaBase>("InteractableAreaBase");
    Register<RecordingMediator>("RecordingMediator");
  }

  // An area of type that takes axes and picks from level 2 on, and pulses.
  template <class Area>
  Area& Spot(const std::string& type, const std::string& name = "Spot") {
    // Area is only the type the component is fetched as, so a test can ask for the base class
    // while `type` names a derived area. Mask and named equipment differ on purpose: an axe is
    // accepted, yet the area's own tool is the pick.
    return *Load(R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                 R"(", "fields": {"VibroOnInteract": true, "_interactingMask": ["Axe", "Pick"],
                   "_interactableEquipment": "Pick", "_equipmentLevel": 2}}]})")
                .template GetComponent<Area>();
  }
  // Each call loads another object, so a test with several characters gives them different names.
  RecordingMediator& Character(EquipmentType tool, int32_t level,
                               const std::string& name = "Hero") {
    auto& mediator = Load(R"({"name": ")" + name + R"("})").AddComponent<RecordingMediator>();
    mediator.Hold(tool, level);
    return mediator;
  }
  // A running total, so a test takes it before a touch and compares afterwards.
  static size_t Pulses() { return engine::Haptics::Current().Pulses().size(); }
};

TEST_F(InteractableAreaTest, TheToolMustBeInTheMaskAtTheAreasLevelAndEveryTouchPulses) {
  struct Case {
    EquipmentType tool;
    int32_t level;
    bool accepted;
  };
  // The mask holds Axe and Pick and the level is a minimum of 2. An axe of 3 therefore passes and
  // an axe of 1 fails on level, while a hand of 5 fails on the mask however high its level.
  const Case cases[] = {{EquipmentType::Pick, 2, true},
                        {EquipmentType::Axe, 3, true},
                        {EquipmentType::Axe, 1, false},
                        {EquipmentType::Hand, 5, false},
                        {EquipmentType::Weapon, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PlayerEquipment::TypeName(c.tool)) + " " + std::to_string(c.level));
    auto& area = Spot<InteractableAreaBase>("InteractableAreaBase");
    RecordingMediator& hero = Character(c.tool, c.level);
    const size_t pulses = Pulses();
    area.Interact(hero);
    EXPECT_EQ(area.IsInteracting(), c.accepted);
    // The character is stored even when its tool is refused, so a set EntityMediator does not mean
    // that an interaction is under way; IsInteracting tells that.
    EXPECT_EQ(area.EntityMediator(), &hero);
    EXPECT_EQ(Pulses(), pulses + 1) << "refused or not";
  }
}

TEST_F(InteractableAreaTest, ABusyAreaKeepsItsCharacterAndDoesNotPulse) {
  auto& area = Spot<InteractableAreaBase>("InteractableAreaBase");
  // Both characters hold a tool that fits, so only the busy state can keep the second one out.
  RecordingMediator& first = Character(EquipmentType::Pick, 2, "First");
  RecordingMediator& second = Character(EquipmentType::Pick, 2, "Second");
  area.Interact(first);
  ASSERT_TRUE(area.IsInteracting());
  // Counted after the first touch, whose own pulse would otherwise spoil the comparison.
  const size_t pulses = Pulses();
  area.Interact(second);
  EXPECT_EQ(area.EntityMediator(), &first);
  EXPECT_EQ(Pulses(), pulses);
}

TEST_F(InteractableAreaTest, StartAndKillAreasActOnAFittingToolAndNeverTurnBusy) {
  struct Case {
    const char* type;
    int32_t level;
    std::vector<EquipmentType> punches;
    int kills;
  };
  // Punches and kills are given for one touch, but the loop touches twice. The first row thus
  // expects Pick, Pick and no kills, the third no punches and 2 kills.
  const Case cases[] = {{"StartInteractingArea", 2, {EquipmentType::Pick}, 0},
                        {"StartInteractingArea", 1, {}, 0},
                        {"KillArea", 2, {}, 1},
                        {"KillArea", 1, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at level " + std::to_string(c.level));
    auto& area = Spot<InteractableAreaBase>(c.type);
    // The hero holds an axe while the area names a pick, so a recorded Pick must come from the
    // area and not from the hand.
    RecordingMediator& hero = Character(EquipmentType::Axe, c.level);
    area.Interact(hero);
    // No CompleteInteract comes between the two touches; the second gets through because the first
    // left the area free.
    EXPECT_FALSE(area.IsInteracting());
    area.Interact(hero);
    const auto twice = [](std::vector<EquipmentType> once) {
      once.insert(once.end(), once.begin(), once.end());
      return once;
    };
    EXPECT_EQ(hero.punches, twice(c.punches)) << "the tool the area names, on every touch";
    EXPECT_EQ(hero.kills, 2 * c.kills);
  }
}

TEST_F(InteractableAreaTest, AStartAreaDisabledStartsNothingUntilCompleted) {
  auto& start = Spot<StartInteractingArea>("StartInteractingArea");
  RecordingMediator& hero = Character(EquipmentType::Pick, 2);
  // Disabling makes the area refuse even a fitting tool, and CompleteInteract is what lifts it.
  // The single punch at the end is from the touch after that call.
  start.DisableInteracting();
  start.Interact(hero);
  EXPECT_TRUE(hero.punches.empty());
  start.CompleteInteract();
  start.Interact(hero);
  EXPECT_EQ(hero.punches.size(), 1u);
}

TEST_F(InteractableAreaTest, AHitBoxMakesTheStrikerAttackItsOwnerOncePerSwingButNeverItself) {
  // The mediator sits on the root and the hit box on a child, so the box has to find its owner
  // above itself. Its start area is a sibling, linked by reference.
  engine::SceneObject& foe = Load(R"({"name": "Foe", "components": [{"type": "RecordingMediator"}],
    "children": [
      {"name": "Start", "id": "start", "components": [{"type": "StartInteractingArea"}]},
      {"name": "HitBox", "components": [{"type": "TakeDamageArea", "fields": {
          "_interactingMask": ["Axe", "Pick"], "_equipmentLevel": 2,
          "StartInteractingArea": {"ref": "start"}}}]}]})");
  auto& owner = *foe.GetComponent<RecordingMediator>();
  // An axe of level 9 passes both mask and level, so the refusal below can only come from the
  // striker being the owner.
  owner.Hold(EquipmentType::Axe, 9);
  auto& hitBox = *Find("HitBox")->GetComponent<TakeDamageArea>();
  auto& start = *Find("Start")->GetComponent<StartInteractingArea>();
  RecordingMediator& hero = Character(EquipmentType::Axe, 2);
  RecordingMediator& weak = Character(EquipmentType::Axe, 1, "Weak");

  hitBox.Interact(owner);
  EXPECT_FALSE(hitBox.IsInteracting()) << "its own owner";
  hitBox.Interact(weak);
  EXPECT_FALSE(hitBox.IsInteracting()) << "too low a level";
  EXPECT_TRUE(owner.attacked.empty());
  EXPECT_TRUE(weak.attacked.empty());

  // The attack is recorded on the striker and names the owner as its target. Two touches give one
  // entry because the first leaves the box busy.
  hitBox.Interact(hero);
  hitBox.Interact(hero);
  EXPECT_EQ(hero.attacked, std::vector<IEntityMediator*>{&owner}) << "busy until completed";

  // Disabled first so that the release can be seen: a start area that was free all along would
  // pass the check below without being completed.
  start.DisableInteracting();
  hitBox.CompleteInteract();
  EXPECT_FALSE(hitBox.IsInteracting());
  EXPECT_FALSE(start.IsInteracting()) << "its paired start area is completed with it";
  hitBox.Interact(hero);
  EXPECT_EQ(hero.attacked.size(), 2u);
}

TEST_F(InteractableAreaTest, AHitBoxThatBelongsToNoCharacterSaysSoAndTakesNoHits) {
  // Loaded with no parent, so there is no mediator above it to own the box. The message is already
  // logged before any touch.
  auto& hitBox = Spot<TakeDamageArea>("TakeDamageArea", "Stray");
  EXPECT_TRUE(Log().Contains("TakeDamageArea on Stray belongs to no character"));
  // The axe fits mask and level, which leaves the missing owner as the reason for the refusal.
  RecordingMediator& hero = Character(EquipmentType::Axe, 2);
  hitBox.Interact(hero);
  EXPECT_FALSE(hitBox.IsInteracting());
  EXPECT_TRUE(hero.attacked.empty());
}

TEST_F(InteractableAreaTest, ATriggerHandsOnToTheAreaOnItsParentAndThenStaysBusy) {
  engine::SceneObject& rock = Load(R"({"name": "Rock", "components": [
      {"type": "InteractableAreaBase", "fields": {"_interactingMask": "Pick", "_equipmentLevel": 2}}],
    "children": [{"name": "Edge", "components": [{"type": "AreaTrigger"}]}]})");
  auto& target = *rock.GetComponent<InteractableAreaBase>();
  auto& trigger = *Find("Edge")->GetComponent<AreaTrigger>();
  RecordingMediator& weak = Character(EquipmentType::Pick, 1, "Weak");
  RecordingMediator& strong = Character(EquipmentType::Pick, 2, "Strong");

  // The trigger's flag tells only that it had an area to call. Level 1 is below the target's 2, so
  // the trigger turns busy while the target stays free.
  trigger.Interact(weak);
  EXPECT_TRUE(trigger.IsInteracting()) << "the target exists, whatever it made of the call";
  EXPECT_FALSE(target.IsInteracting()) << "the target checks the tool itself";
  EXPECT_EQ(target.EntityMediator(), &weak);

  // This tool would be accepted, so had the call been handed on, the target would now be busy. The
  // direct touch that follows shows that it was still free to take it.
  trigger.Interact(strong);
  EXPECT_FALSE(target.IsInteracting()) << "the busy trigger handed nothing on";
  target.Interact(strong);
  ASSERT_TRUE(target.IsInteracting());
  trigger.CompleteInteract();
  EXPECT_TRUE(trigger.IsInteracting()) << "nothing clears the trigger's own flag";

  // A trigger whose target is busy still reports success.
  Load(R"({"name": "Other", "components": [{"type": "AreaTrigger"}]})", &rock);
  auto& second = *Find("Other")->GetComponent<AreaTrigger>();
  // The target is still held by the strong character although the first trigger was completed, so
  // completing a trigger does not free its area. A free target would have stored the weak
  // character, as it did above.
  second.Interact(weak);
  EXPECT_TRUE(second.IsInteracting());
  EXPECT_EQ(target.EntityMediator(), &strong) << "the busy target ignored it";

  auto& orphan = *Load(R"({"name": "Orphan", "components": [{"type": "AreaTrigger"}]})")
                      .GetComponent<AreaTrigger>();
  orphan.Interact(strong);
  // Completing it as well shows that neither call needs a target.
  orphan.CompleteInteract();
  EXPECT_FALSE(orphan.IsInteracting()) << "no area on its parent: it refuses";
}

}  // namespace
