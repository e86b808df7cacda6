/*
 * Checks the messages an entity holds back until its animation raises a numbered event. The tests
 * queue them over the bus, then release them either by letting the curtain's animator play its
 * clip or by calling EntityOnAnimationEvent directly. A BusRecorder is created after the queueing,
 * so what it lists is what came out, in order of delivery.
 */
#include <gtest/gtest.h>

#include "Scripts/Entities/Components/GEMPGOEntity.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/System/GEMP.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Entity;
using GEMP::Events;

// The curtain: an entity with the real curtain animator, as the curtain screen will have.
class AnimationEventQueueTest : public GameFixture {
 protected:
  AnimationEventQueueTest() {
    curtain = Load(R"({"name": "Curtain", "components": [
        {"type": "Animator", "fields": {"controller": "PreloadCurtain"}},
        {"type": "GEMPGOEntity", "fields": {"Entity": "UISimpleLoadingScreen", "ManualStart": false}}]})")
                  .GetComponent<GEMPGOEntity>();
  }

  // The message is shared because it has to outlive this call: it is delivered later, when event
  // id is raised.
  static void Queue(int id, std::shared_ptr<GEMPBaseMessage> message) {
    GEMP::Emit(
        EntitySetAnimationEvent_Message(Entity::UISimpleLoadingScreen, id, std::move(message)));
  }
  static std::shared_ptr<GEMPBaseMessage> Show(Entity screen, bool active) {
    return std::make_shared<EntitySetActive_Message>(screen, active);
  }

  GEMPGOEntity* curtain = nullptr;
};

TEST_F(AnimationEventQueueTest, CurtainEventOneReleasesTheQueueInOrderOnce) {
  Queue(1, Show(Entity::UITitleScreen, false));
  Queue(1, Show(Entity::UIMainScreen, true));
  Queue(1, std::make_shared<LoadingComplete_Message>());
  BusRecorder bus;
  // From here the release is driven by the animator alone; the test does not raise event 1 itself
  // until the queue has gone out.
  GEMP::Emit(EntityAnimatorSetTriger_Message(Entity::UISimpleLoadingScreen, "Preload"));
  Step(10);
  EXPECT_TRUE(bus.Events().empty()) << "nothing runs before the screen is covered";

  // The limit of 30 steps makes a clip that never raises its event fail the comparison below
  // instead of hanging.
  StepUntil([&] { return !bus.Events().empty(); }, 30);  // the closing clip lasts half a second
  EXPECT_EQ(bus.Events(), (std::vector<Events>{Events::EntitySetActive, Events::EntitySetActive,
                                               Events::LoadingComplete}));

  bus.Clear();
  // Raising the same event again must find nothing left, and the long run after it would also show
  // a late delivery.
  curtain->EntityOnAnimationEvent(1);
  Step(120);
  EXPECT_TRUE(bus.Events().empty()) << "the queue is emptied by its event";
}

TEST_F(AnimationEventQueueTest, MessagesQueuedDuringTheReleaseGoInTheSamePass) {
  // Queues one more message under event 1 while event 1 is still being released, so the queue
  // grows under the loop that empties it.
  struct Requeuer : ILoadingComplete {
    void I_LoadingComplete(Payload*) override {
      if (!done) Queue(1, std::make_shared<RestartStage_Message>(7));
      done = true;
    }
    bool done = false;
  } requeuer;
  GEMP::AddAllInterfaceListeners(&requeuer);
  Queue(1, std::make_shared<LoadingComplete_Message>());
  // Waits under another id; the exact list expected after event 1 shows that it stays behind.
  Queue(2, std::make_shared<LoadingStage_Message>(2));
  BusRecorder bus;
  curtain->EntityOnAnimationEvent(1);
  EXPECT_EQ(bus.Events(), (std::vector<Events>{Events::LoadingComplete, Events::RestartStage}));
  curtain->EntityOnAnimationEvent(2);
  EXPECT_EQ(bus.Count(Events::LoadingStage), 1);
  // The listener lives on the stack, so it must leave the bus before the test returns.
  GEMP::RemoveAllInterfaceListeners(&requeuer);
}

TEST_F(AnimationEventQueueTest, AnEntityWithoutAnimatorQueuesNothing) {
  auto* plain = Load(R"({"name": "Plain", "components": [
      {"type": "GEMPGOEntity", "fields": {"Entity": "UIHUDScreen", "ManualStart": false}}]})")
                    .GetComponent<GEMPGOEntity>();
  GEMP::Emit(EntitySetAnimationEvent_Message(Entity::UIHUDScreen, 1,
                                             std::make_shared<LoadingComplete_Message>()));
  BusRecorder bus;
  plain->EntityOnAnimationEvent(1);
  EXPECT_TRUE(bus.Events().empty());
}

}  // namespace
