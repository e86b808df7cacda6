/*
 * Drives GEMPGOEntity through the bus and checks what happens to its scene object. A message names
 * an entity kind and may carry a custom id; entities that match act on it by switching, moving,
 * turning or destroying their object, or by sending a further message. The tests also cover when
 * an entity listens at all: from Init, which it runs itself when ManualStart is false, until
 * Unsubscribe or EntityDestroy.
 */
#include <gtest/gtest.h>

#include "Scripts/Entities/Components/GEMPGOEntity.h"
#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/System/GEMP.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"
#include "support/PositionCatcher.h"

namespace {

using GEMP::Entity;

class EntityTest : public GameFixture {
 protected:
  // A world entity of the given kind and id that initialises itself when created.
  GEMPGOEntity& Spawn(std::string_view kind, int id, std::string_view stringEntity = "") {
    // The kind and name go in as JSON strings and the id as a bare number, so neither string may
    // contain quotes.
    const std::string json = R"({"name": "e", "components": [{"type": "GEMPGOEntity", "fields": {
        "Entity": ")" + std::string(kind) +
                             R"(", "StringEntity": ")" + std::string(stringEntity) +
                             R"(", "CustomData": {"CustomId": )" + std::to_string(id) +
                             R"(}, "ManualStart": false}}]})";
    // The reference is to a component owned by the scene, so it is good only while that object
    // lives.
    return *Load(json).GetComponent<GEMPGOEntity>();
  }
  static void SetActive(Entity kind, bool active, int id) {
    GEMP::Emit(EntitySetActive_Message(kind, active, EntityCustomData(id)));
  }
};

TEST_F(EntityTest, AddressMatchesKindAndCustomIdOrMinusOne) {
  // Three entities share one kind and differ only in custom id, so the id alone decides which of
  // them reacts.
  GEMPGOEntity* rows[] = {&Spawn("UIResourceElement", 0), &Spawn("UIResourceElement", 1),
                          &Spawn("UIResourceElement", 2)};
  auto shown = [&] {
    std::vector<bool> active;
    for (auto* row : rows) active.push_back(row->GetSceneObject().ActiveSelf());
    return active;
  };
  SetActive(Entity::UIResourceElement, false, 1);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
  // Minus one addresses the whole kind: rows 0 and 2 now follow row 1, which was already off.
  SetActive(Entity::UIResourceElement, false, -1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  // Minus one widens the id, not the kind, so a message to another kind leaves the rows off.
  SetActive(Entity::UIEndScreen, true, -1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(EntityTest, StringEntityReplacesTheKindWhenItNamesOne) {
  GEMPGOEntity& renamed = Spawn("UITitleScreen", -1, "UIEndScreen");
  // A name that matches no kind is ignored and the Entity field keeps its value.
  GEMPGOEntity& misspelt = Spawn("UITitleScreen", -1, "UIEndScren");
  EXPECT_EQ(renamed.Entity, Entity::UIEndScreen);
  EXPECT_EQ(misspelt.Entity, Entity::UITitleScreen);
  // Only the misspelt entity still answers to UITitleScreen; the renamed one has to stay active
  // until its new kind is addressed.
  SetActive(Entity::UITitleScreen, false, -1);
  EXPECT_TRUE(renamed.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(misspelt.GetSceneObject().ActiveSelf());
  SetActive(Entity::UIEndScreen, false, -1);
  EXPECT_FALSE(renamed.GetSceneObject().ActiveSelf());
}

TEST_F(EntityTest, ManualStartWaitsForInitAndInitTwiceSubscribesOnce) {
  // ManualStart is left at its default here, and the entity stays deaf to the bus until Init is
  // called.
  auto& entity = Scene().CreateObject("manual").AddComponent<GEMPGOEntity>();
  entity.Entity = Entity::UIHUDScreen;
  BusRecorder bus;
  GEMP::Emit(EntityThrowPositionEvent_Message(Entity::UIHUDScreen, GEMP::Events::UIHold));
  EXPECT_EQ(bus.Count(GEMP::Events::UIHold), 0) << "not initialised yet";
  entity.Init();
  // A second subscription would answer the next message twice and make the count 2.
  entity.Init();
  GEMP::Emit(EntityThrowPositionEvent_Message(Entity::UIHUDScreen, GEMP::Events::UIHold));
  EXPECT_EQ(bus.Count(GEMP::Events::UIHold), 1);
  entity.Unsubscribe();
  GEMP::Emit(EntityThrowPositionEvent_Message(Entity::UIHUDScreen, GEMP::Events::UIHold));
  // The count stays at 1 from before, so the message sent after Unsubscribe was not answered.
  EXPECT_EQ(bus.Count(GEMP::Events::UIHold), 1);
}

TEST_F(EntityTest, EntityDestroyUnsubscribesTheSubtreeAndDestroysTheObject) {
  engine::SceneObject& root = Load(R"({"name": "root", "components": [
      {"type": "GEMPGOEntity", "fields": {"Entity": "UIFailScreen", "ManualStart": false}}],
    "children": [{"name": "child", "active": false, "components": [
      {"type": "GEMPGOEntity", "fields": {"Entity": "UIEndScreen"}}]}]})");
  auto* child = root.GetTransform().GetChild(0)->GetSceneObject().GetComponent<GEMPGOEntity>();
  child->Init();  // initialised by its owner while inactive
  // The Ref turns false once the object is destroyed, where a plain pointer would dangle.
  engine::Ref<engine::SceneObject> rootRef = &root;
  GEMP::Emit(EntityMessage(Entity::UIFailScreen, GEMP::Events::EntityDestroy));
  // Checked before any step: the child stops listening during the emit itself, while the object is
  // only required to be gone after the next step.
  EXPECT_FALSE(child->IsInited());
  Step();
  EXPECT_FALSE(rootRef);
  // The child's entity is gone; a message to its kind must reach nothing.
  SetActive(Entity::UIEndScreen, true, -1);
}

TEST_F(EntityTest, MovesAndTurnsItsObject) {
  GEMPGOEntity& entity = Spawn("UIGameScreen", -1);
  entity.GetTransform().SetParent(&Scene().CreateObject("parent").GetTransform());
  entity.GetTransform().Parent()->SetPosition({10, 0, 0});
  // With true the position is local: the parent stands at x 10, so local (1, 2, 3) is (11, 2, 3)
  // in the world. With false the same numbers are taken as world coordinates.
  GEMP::Emit(EntitySetPosition_Message(Entity::UIGameScreen, {1, 2, 3}, true));
  EXPECT_EQ(entity.GetTransform().Position(), glm::vec3(11, 2, 3));
  GEMP::Emit(EntitySetPosition_Message(Entity::UIGameScreen, {1, 2, 3}, false));
  EXPECT_EQ(entity.GetTransform().Position(), glm::vec3(1, 2, 3));
  GEMP::Emit(EntitySetRotation_Message(Entity::UIGameScreen, {0, 90, 0}));
  EXPECT_NEAR(entity.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(EntityTest, CameraMoveIsOffsetByTheEntityOnFlaggedAxesAndRelayed) {
  GEMPGOEntity& entity = Spawn("UIGameScreen", -1);
  entity.GetTransform().SetPosition({5, 6, 7});
  BusRecorder bus;
  CameraMoveToEntity_Message move(Entity::UIGameScreen, CameraMoveTo_Message({1, 1, 1}, false));
  // Y stays unflagged, so the end (1, 1, 1) gains the entity's 5 on x and 7 on z but not its 6 on
  // y, which gives (6, 1, 8).
  move.OverrideX = move.OverrideZ = true;
  GEMP::Emit(move);
  // The entity writes the offset into the sender's own message, which is why it can be read back
  // here.
  EXPECT_EQ(move.CameraMoveTo_Message.EndPosition, glm::vec3(6, 1, 8));
  ASSERT_EQ(bus.Events(), std::vector<GEMP::Events>{GEMP::Events::CameraMoveTo});
  // The inner message is passed on by address, not copied, so listeners see the adjusted end
  // position.
  EXPECT_EQ(bus.deliveries[0].data, &move.CameraMoveTo_Message);
}

TEST_F(EntityTest, ThrowsItsWorldPositionUnderTheRequestedEvent) {
  GEMPGOEntity& entity = Spawn("UIGameScreen", -1);
  entity.GetTransform().SetPosition({5, 6, 7});
  PositionCatcher caught;
  // The message names the event to answer with; the entity sends its position under that event,
  // and the catcher picks it up.
  GEMP::Emit(EntityThrowPositionEvent_Message(Entity::UIGameScreen,
                                              GEMP::Events::SetTutorialHintStartPosition));
  EXPECT_EQ(caught.start, glm::vec3(5, 6, 7));
}

}  // namespace
