/*
 * Calls the GempWrapper functions and checks what they send over the GEMP bus and what comes of it
 * in the scene. Small listeners stand at the other end: they note the messages that arrive and,
 * for timers, write an answer into the message for the wrapper to return. The screen tests step
 * frames, because a switch behind the curtain is held back until the curtain covers the screen.
 * The timer and entity tests read the results straight after the call, as delivery there is
 * immediate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Interfaces/Messages/TimerMessages.h"
#include "Scripts/Interfaces/Messages/TutorialMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "support/BusRecorder.h"
#include "support/GameFixture.h"

namespace {

using GEMP::Entity;
using GEMP::Events;

// Records every screen change and completion delivered on the global route, with its frame,
// while the payload is still alive.
struct ScreenProbe : IEntitySetActive, ILoadingComplete {
  struct Step {
    std::string what;
    int64_t frame;
    friend bool operator==(const Step&, const Step&) = default;
  };
  // The bus is given a raw pointer, so the destructor has to take it off again before the probe is
  // gone.
  ScreenProbe() { GEMP::AddAllInterfaceListeners(this); }
  ~ScreenProbe() override { GEMP::RemoveAllInterfaceListeners(this); }

  void I_EntitySetActive(Payload* data) override {
    auto* m = As<EntitySetActive_Message>(data);
    // Builds its own string from the message, so that nothing in steps points into the payload
    // after the call.
    steps.push_back(
        {std::string(m->Active ? "show " : "hide ") + std::string(GEMP::NameOf(m->Entity)),
         engine::Time::FrameCount()});
  }
  void I_LoadingComplete(Payload*) override {
    steps.push_back({"LoadingComplete", engine::Time::FrameCount()});
  }
  // Leaves the frame numbers out, so that tests can compare the order of the messages alone.
  std::vector<std::string> What() const {
    std::vector<std::string> out;
    for (const Step& s : steps) out.push_back(s.what);
    return out;
  }
  std::vector<Step> steps;
};

class ScreenSwitchTest : public GameFixture {
 protected:
  // Sets the stage for a switch: the curtain, the title screen showing and the main screen
  // inactive. The curtain's entity has ManualStart off, while the two screens are set up by the
  // InitEntity calls. Main needs its call while still inactive, since otherwise it couldn't answer
  // the message that is to show it.
  ScreenSwitchTest() {
    Load(R"({"name": "Curtain", "components": [
        {"type": "Animator", "fields": {"controller": "PreloadCurtain"}},
        {"type": "GEMPUIEntity", "fields": {"Entity": "UISimpleLoadingScreen", "ManualStart": false}}]})");
    title = &Load(R"({"name": "Title", "components": [
        {"type": "GEMPUIEntity", "fields": {"Entity": "UITitleScreen"}}]})");
    main = &Load(R"({"name": "Main", "active": false, "components": [
        {"type": "GEMPUIEntity", "fields": {"Entity": "UIMainScreen"}}]})");
    // As the factory does after creating a screen, inactive or not.
    CommonUtils::InitEntity(*title);
    CommonUtils::InitEntity(*main);
  }

  engine::SceneObject* title = nullptr;
  engine::SceneObject* main = nullptr;
};

TEST_F(ScreenSwitchTest, CurtainSwitchWaitsForTheCoveredScreenThenRunsInOrder) {
  ScreenProbe probe;
  BusRecorder bus;
  GempWrapper::ChangeUIState(Entity::UIMainScreen, {std::make_shared<LoadingComplete_Message>()});

  // Right after the call the bus has carried nothing but the animator's trigger. The hide, the
  // show and the extra message are still waiting.
  EXPECT_EQ(bus.Events(), std::vector<Events>{Events::EntityAnimatorSetTriger});
  EXPECT_EQ(GempWrapper::CurrentUIState(), Entity::UIMainScreen) << "recorded at once";
  // Ten frames are fewer than the closing clip takes, so nothing may have been switched yet.
  Step(10);
  EXPECT_TRUE(probe.steps.empty());
  EXPECT_TRUE(title->ActiveSelf()) << "the old screen stays behind the closing curtain";
  EXPECT_FALSE(main->ActiveSelf());

  StepUntil([&] { return !probe.steps.empty(); }, 30);  // the closing clip lasts half a second
  // The extra messages come last, so whoever hears LoadingComplete finds the new screen already
  // showing.
  EXPECT_EQ(probe.What(), (std::vector<std::string>{"hide UITitleScreen", "show UIMainScreen",
                                                    "LoadingComplete"}));
  EXPECT_FALSE(title->ActiveSelf());
  EXPECT_TRUE(main->ActiveSelf());
}

TEST_F(ScreenSwitchTest, TwoSwitchesBeforeTheCurtainCoversRunInQueueOrderInOnePass) {
  ScreenProbe probe;
  GempWrapper::ChangeUIState(Entity::UIMainScreen, {});
  // Asked for while the first switch is still waiting. It hides UIMainScreen, since the current
  // state is recorded at the time of the call and not when the curtain covers.
  GempWrapper::ChangeUIState(Entity::UITitleScreen, {std::make_shared<LoadingComplete_Message>()});
  StepUntil([&] { return !probe.steps.empty(); }, 40);
  // One more frame, so that a step delivered late would turn up in the list and fail the frame
  // check below.
  Step();

  EXPECT_EQ(probe.What(), (std::vector<std::string>{"hide UITitleScreen", "show UIMainScreen",
                                                    "hide UIMainScreen", "show UITitleScreen",
                                                    "LoadingComplete"}));
  // Equal frame numbers show that both switches ran in one pass and not one for each closing of
  // the curtain.
  for (const ScreenProbe::Step& s : probe.steps) EXPECT_EQ(s.frame, probe.steps.front().frame);
  EXPECT_TRUE(title->ActiveSelf());
  EXPECT_FALSE(main->ActiveSelf());
}

TEST_F(ScreenSwitchTest, SwitchWithoutCurtainIsImmediateAndReshowsTheSameScreen) {
  ScreenProbe probe;
  GempWrapper::ChangeUIStateWithoutPreloadScreen(Entity::UIMainScreen,
                                                 {std::make_shared<LoadingComplete_Message>()});
  // The screen messages take the entity route; the extras the global one.
  EXPECT_EQ(probe.What(), std::vector<std::string>{"LoadingComplete"});
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_FALSE(title->ActiveSelf());

  // Asks for the screen that is already current. The hide has to come before the show here too, or
  // the screen would end up inactive.
  GempWrapper::ChangeUIStateWithoutPreloadScreen(Entity::UIMainScreen, {});
  EXPECT_TRUE(main->ActiveSelf()) << "hidden and shown again";
  EXPECT_EQ(GempWrapper::CurrentUIState(), Entity::UIMainScreen);
}

// The timer manager comes later; this stand-in answers the requests the way it will.
struct TimerManagerStandIn : ISetTimer, IGetTimerProgress, IRemoveTimer {
  TimerManagerStandIn() { GEMP::AddAllInterfaceListeners(this); }
  ~TimerManagerStandIn() override { GEMP::RemoveAllInterfaceListeners(this); }

  void I_SetTimer(Payload* data) override {
    auto* m = As<SetTimer_Message>(data);
    // Notes only whether the messages are there, which lets a whole request be compared with one
    // ==.
    requests.push_back({m->DelayTime, m->TickTime, m->MessageTick != nullptr, m->IgnorePause,
                        m->Message != nullptr});
    // The id goes back to the caller inside the message. The wrapper reads it from there after
    // sending, so ids start at 1 and 0 is left to mean that nobody answered.
    m->TimerId = ++lastId;
  }
  void I_GetTimerProgress(Payload* data) override {
    auto* m = As<GetTimerProgress_Message>(data);
    // For an id that was never handed out the field is left alone, and the wrapper then returns 0.
    if (m->TimerId >= 1 && m->TimerId <= lastId) m->NormalizedProgress = 0.25f;
  }
  void I_RemoveTimer(Payload* data) override {
    removed.push_back(As<RemoveTimer_Message>(data)->TimerId);
  }

  struct Request {
    float delay, tickTime;
    bool ticks, ignorePause, completes;
    friend bool operator==(const Request&, const Request&) = default;
  };
  std::vector<Request> requests;
  std::vector<int32_t> removed;
  int32_t lastId = 0;
};

TEST(GempWrapperTimers, EveryOverloadFillsTheRequestAndReturnsTheWrittenId) {
  GEMP::ResetForTests();
  auto done = std::make_shared<LoadingComplete_Message>();
  auto tick = std::make_shared<LoadingComplete_Message>();
  using Request = TimerManagerStandIn::Request;
  const std::vector<std::pair<std::function<int32_t()>, Request>> cases = {
      {[&] { return GempWrapper::SetTimer(2, done); }, {2, 1, false, false, true}},
      {[&] { return GempWrapper::SetTimer(2, done, true); }, {2, 1, false, true, true}},
      {[&] { return GempWrapper::SetTimer(2, done, tick); }, {2, 1, true, false, true}},
      {[&] { return GempWrapper::SetTimer(2, done, tick, true); }, {2, 1, true, true, true}},
      {[&] { return GempWrapper::SetTimer(2, done, tick, 0.5f); }, {2, 0.5f, true, false, true}},
      {[&] { return GempWrapper::SetTimer(3, done, tick, 0.5f, true); },
       {3, 0.5f, true, true, true}},
  };
  TimerManagerStandIn timers;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Each call takes the next id, so case 0 gets 1 and the last of the six gets 6.
    EXPECT_EQ(cases[i].first(), static_cast<int32_t>(i + 1)) << "case " << i;
    ASSERT_EQ(timers.requests.size(), i + 1);
    EXPECT_EQ(timers.requests.back(), cases[i].second) << "case " << i;
  }

  EXPECT_FLOAT_EQ(GempWrapper::GetTimerProgress(1), 0.25f);
  EXPECT_EQ(GempWrapper::GetTimerProgress(99), 0.0f) << "no timer has that id";
  GempWrapper::RemoveTimer(4);
  EXPECT_EQ(timers.removed, std::vector<int32_t>{4});
  GEMP::ResetForTests();
}

// With nobody listening, nothing is written into the messages, so the id and the progress keep
// their zero.
TEST(GempWrapperTimers, WithoutATimerManagerTheAnswersAreZero) {
  GEMP::ResetForTests();
  EXPECT_EQ(GempWrapper::SetTimer(2, std::make_shared<LoadingComplete_Message>()), 0);
  EXPECT_EQ(GempWrapper::GetTimerProgress(1), 0.0f);
}

class GempWrapperEntityTest : public GameFixture {};

TEST_F(GempWrapperEntityTest, SettersReachTheAddressedEntitiesOnly) {
  // Both labels carry the same entity and differ only in CustomId, so a setter that ignored the id
  // would change both.
  engine::SceneObject& canvas = Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Label0", "components": [{"type": "RectTransform"}, {"type": "Text"},
          {"type": "GEMPUIEntityText", "fields": {"Entity": "UIResourceElement",
           "CustomData": {"CustomId": 0}, "ManualStart": false}}]},
        {"name": "Label1", "components": [{"type": "RectTransform"}, {"type": "Text"},
          {"type": "GEMPUIEntityText", "fields": {"Entity": "UIResourceElement",
           "CustomData": {"CustomId": 1}, "ManualStart": false}}]}]})");
  auto text = [&](int i) {
    return canvas.GetTransform().GetChild(i)->GetSceneObject().GetComponent<engine::Text>();
  };
  auto object = [&](int i) -> engine::SceneObject& {
    return canvas.GetTransform().GetChild(i)->GetSceneObject();
  };

  GempWrapper::SetText(Entity::UIResourceElement, "12", 1);
  EXPECT_EQ(text(0)->GetText(), "");
  EXPECT_EQ(text(1)->GetText(), "12");
  // Without an id the text goes to each entity of that name, whatever its CustomId.
  GempWrapper::SetText(Entity::UIResourceElement, "all");
  EXPECT_EQ(text(0)->GetText(), "all");

  GempWrapper::SetColor(Entity::UIResourceElement, {1, 0, 0, 1}, 0);
  EXPECT_EQ(text(0)->GetColor(), (engine::Color{1, 0, 0, 1}));
  // The second label still has the default colour, so the id 0 was not taken to mean all of them.
  EXPECT_EQ(text(1)->GetColor(), engine::Color{});

  GempWrapper::SetPosition(Entity::UIResourceElement, {5, 6, 0}, true, 1);
  // The flag true in the call picks the local position, which is why that is what's compared.
  EXPECT_EQ(object(1).GetTransform().LocalPosition(), glm::vec3(5, 6, 0));
  GempWrapper::SetRotation(Entity::UIResourceElement, {0, 0, 90}, 1);
  EXPECT_NEAR(object(1).GetTransform().EulerAngles().z, 90.0f, 1e-3f);

  GempWrapper::SetActive(Entity::UIResourceElement, false, 0);
  EXPECT_FALSE(object(0).ActiveSelf());
  EXPECT_TRUE(object(1).ActiveSelf());
}

TEST_F(GempWrapperEntityTest, FingerHintsAskTheElementsForPositionsThenPlay) {
  Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Start", "components": [{"type": "RectTransform"},
        {"type": "GEMPUIEntity", "fields": {"Entity": "UIResourceElement",
         "CustomData": {"CustomId": 3}, "ManualStart": false}}]},
      {"name": "End", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 200]}},
        {"type": "GEMPUIEntity", "fields": {"Entity": "UIResourceElement",
         "CustomData": {"CustomId": 4}, "ManualStart": false}}]}]})");
  struct HintProbe : ISetTutorialHintStartPosition,
                     ISetTutorialHintEndPosition,
                     IStartTutorialHintAnimation,
                     ITutorialHintSetActive {
    void I_SetTutorialHintStartPosition(Payload* d) override {
      // Only y is logged, as the height is what tells the two elements apart.
      log.push_back("start " + std::to_string(As<BoxedVector3>(d)->Value.y));
    }
    void I_SetTutorialHintEndPosition(Payload* d) override {
      log.push_back("end " + std::to_string(As<BoxedVector3>(d)->Value.y));
    }
    void I_StartTutorialHintAnimation(Payload* d) override {
      auto* m = As<StartTutorialHintAnimation_Message>(d);
      log.push_back(std::string("animate ") + (m->IsDragAnimation ? "drag" : "-") +
                    (m->IsHoldAnimation ? "hold" : "-") + (m->IsClickAnimation ? "click" : "-"));
    }
    void I_TutorialHintSetActive(Payload* d) override {
      // Logged in the same list as the rest, which makes the order visible: the hint is switched
      // on only after its positions and animation are set.
      log.push_back(As<TutorialHintSetActive_Message>(d)->IsActive ? "on" : "off");
    }
    std::vector<std::string> log;
  } probe;
  // This probe doesn't register itself, so it has to be removed by hand at the end of the test,
  // before it goes out of scope.
  GEMP::AddAllInterfaceListeners(&probe);
  // Start sits at the middle of the 1920 pixel high screen, 960, and End 200 above it, 1160. The
  // texts are made with the same to_string as the log, so the decimals match.
  const std::string middle = std::to_string(960.0f), high = std::to_string(1160.0f);

  // The start comes from the element with id 3 and the end from the one with id 4.
  GempWrapper::MoveTutorialFinger(Entity::UIResourceElement, 3, Entity::UIResourceElement, 4, true);
  EXPECT_EQ(probe.log,
            (std::vector<std::string>{"start " + middle, "end " + high, "animate drag--", "on"}));
  probe.log.clear();
  // Holding names one element, which gives both ends, so the finger stays where it is. The drag
  // flag is still set, with hold beside it.
  GempWrapper::HoldTutorialFinger(Entity::UIResourceElement, 4);
  EXPECT_EQ(probe.log,
            (std::vector<std::string>{"start " + high, "end " + high, "animate draghold-", "on"}));
  probe.log.clear();
  GempWrapper::ClickTutorialFinger(Entity::UIResourceElement, 3);
  EXPECT_EQ(probe.log, (std::vector<std::string>{"start " + middle, "end " + middle,
                                                 "animate drag-click", "on"}));
  GEMP::RemoveAllInterfaceListeners(&probe);
}

}  // namespace
