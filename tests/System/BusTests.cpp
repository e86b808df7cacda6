#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/GEMPADMessage.h"
#include "Scripts/System/GEMPMessage.h"
#include "Scripts/System/IEntityRoute.h"
#include "Scripts/System/LogSystem.h"
#include "support/BusRecorder.h"
#include "support/LogCapture.h"

namespace {

using GEMP::Events;

std::vector<std::string> calls;

// Records "<name>" for each RestartGame it hears and runs an optional extra action.
struct Listener : IRestartGame {
  explicit Listener(std::string n) : name(std::move(n)) {}
  void I_RestartGame(Payload*) override {
    calls.push_back(name);
    if (onEvent) onEvent();
  }
  std::string name;
  std::function<void()> onEvent;
};

struct Tag : GEMPBaseMessage {
  Tag() : GEMPBaseMessage(Events::GamePause) {}
};

class BusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GEMP::ResetForTests();
    calls.clear();
  }
  void TearDown() override { GEMP::ResetForTests(); }
};

TEST_F(BusTest, DeliversInSubscriptionOrderAndResubscribingMovesToTheEnd) {
  Listener a("A"), b("B");
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  GEMP::Emit(Events::RestartGame);
  GEMP::RemoveAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B", "A"}));
}

TEST_F(BusTest, ListChangesDuringDeliveryTakeEffectFromTheNextDelivery) {
  Listener a("A"), b("B"), c("C");
  a.onEvent = [&] {
    GEMP::AddAllInterfaceListeners(&c);
    GEMP::RemoveAllInterfaceListeners(&b);
  };
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&b);
  GEMP::Emit(Events::RestartGame);
  a.onEvent = nullptr;
  GEMP::Emit(Events::RestartGame);
  // B was removed by A but still hears the first delivery; C joins from the second.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A", "C"}));
}

// A listener that leaves the bus when it goes, as plain objects owned by components do.
struct Leaving : Listener {
  explicit Leaving(std::string n) : Listener(std::move(n)) { GEMP::AddAllInterfaceListeners(this); }
  ~Leaving() override { GEMP::RemoveAllInterfaceListeners(this); }
  Leaving(const Leaving&) = delete;
  Leaving& operator=(const Leaving&) = delete;
};

// A removed listener that still lives hears the delivery under way; a freed one does not, and
// another listener later built at its address is heard only by deliveries that list it.
TEST_F(BusTest, AListenerFreedByAnEarlierHandlerIsNotCalledByThatDelivery) {
  Listener a("A");
  GEMP::AddAllInterfaceListeners(&a);
  auto freed = std::make_unique<Leaving>("freed");
  Leaving removed("removed");
  alignas(Leaving) unsigned char slot[sizeof(Leaving)];
  Leaving* reused = new (slot) Leaving("first at the address");
  bool once = false;
  a.onEvent = [&] {
    if (std::exchange(once, true)) return;
    GEMP::RemoveAllInterfaceListeners(&removed);
    freed.reset();
    reused->~Leaving();
    reused = new (slot) Leaving("second at the address");
    GEMP::Emit(Events::RestartGame);
  };
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "second at the address", "removed"}));
  reused->~Leaving();
}

// Hears two events and leaves the bus when it goes.
struct TwoEvents : IRestartGame, IGamePause {
  explicit TwoEvents(std::string n) : name(std::move(n)) { GEMP::AddAllInterfaceListeners(this); }
  ~TwoEvents() override { GEMP::RemoveAllInterfaceListeners(this); }
  TwoEvents(const TwoEvents&) = delete;
  TwoEvents& operator=(const TwoEvents&) = delete;
  void I_RestartGame(Payload*) override { Hear("restart", onRestart); }
  void I_GamePause(Payload*) override { Hear("pause", onPause); }
  void Hear(const char* event, const std::function<void()>& then) {
    calls.push_back(name + ":" + event);
    if (then) then();
  }
  std::string name;
  std::function<void()> onRestart;
  std::function<void()> onPause;
};

// The outer and the nested delivery both list the listeners that a handler of the nested one
// removes and frees; a new listener built at the freed one's address joins both lists for later.
TEST_F(BusTest, AListenerFreedInANestedDeliveryIsPassedOverByItAndByTheOuterOne) {
  TwoEvents a("A");
  alignas(TwoEvents) unsigned char slot[sizeof(TwoEvents)];
  TwoEvents* reused = new (slot) TwoEvents("first at the address");
  TwoEvents removed("removed");
  bool once = false;
  a.onRestart = [] { GEMP::Emit(Tag()); };
  a.onPause = [&] {
    if (std::exchange(once, true)) return;
    GEMP::RemoveAllInterfaceListeners(&removed);
    reused->~TwoEvents();
    reused = new (slot) TwoEvents("second at the address");
  };
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"A:restart", "A:pause", "removed:pause", "removed:restart"}));
  calls.clear();
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"A:restart", "A:pause", "second at the address:pause",
                                             "second at the address:restart"}));
  reused->~TwoEvents();
}

TEST_F(BusTest, ListsKeepSubscriptionOrderThroughGrowthRemovalsAndReturns) {
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < 20; ++i) {
    listeners.push_back(std::make_unique<Listener>(std::to_string(i)));
    GEMP::AddAllInterfaceListeners(listeners.back().get());
  }
  for (int i : {0, 3, 6, 9, 12, 15, 18, 19}) GEMP::RemoveAllInterfaceListeners(listeners[i].get());
  for (int i : {19, 3}) GEMP::AddAllInterfaceListeners(listeners[i].get());
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "4", "5", "7", "8", "10", "11", "13", "14",
                                             "16", "17", "19", "3"}));
}

// Subscribes itself while it is being built, so in a class built on it the subscription happens
// while only this part exists.
struct SelfSubscribing : IRestartGame {
  explicit SelfSubscribing(std::string n) : name(std::move(n)) {
    GEMP::AddAllInterfaceListeners(this);
  }
  ~SelfSubscribing() override { GEMP::RemoveAllInterfaceListeners(this); }
  SelfSubscribing(const SelfSubscribing&) = delete;
  SelfSubscribing& operator=(const SelfSubscribing&) = delete;
  void I_RestartGame(Payload*) override { calls.push_back(name); }
  std::string name;
};

// The interface before the base puts the object's IEventBase elsewhere relative to that base
// than in an object of the base class alone.
struct BuiltOnIt : IGamePause, SelfSubscribing {
  BuiltOnIt() : SelfSubscribing("part of a larger object") {}
  void I_GamePause(Payload*) override { calls.push_back("pause"); }
};

TEST_F(BusTest, ObjectsOfOneClassAreReachedWhereverTheirInterfacesSit) {
  SelfSubscribing alone("alone");
  BuiltOnIt larger;
  GEMP::Emit(Events::RestartGame);
  // What the object was while it subscribed counts: its base had no GamePause handler then.
  GEMP::Emit(Tag());
  EXPECT_EQ(calls, (std::vector<std::string>{"alone", "part of a larger object"}));
}

// A lone listener takes a shorter delivery path; changes to its list still wait for the next one.
TEST_F(BusTest, ListChangesByALoneListenerTakeEffectFromTheNextDelivery) {
  Listener a("A"), c("C");
  int delivery = 0;
  a.onEvent = [&] {
    if (++delivery == 1) {
      GEMP::AddAllInterfaceListeners(&c);
    } else {
      GEMP::RemoveAllInterfaceListeners(&a);
    }
  };
  GEMP::AddAllInterfaceListeners(&a);
  for (int i = 0; i < 3; ++i) GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "C", "C"}));
}

TEST_F(BusTest, NestedEmitCompletesBeforeTheOuterDeliveryMovesOn) {
  struct Pauser : IGamePause {
    void I_GamePause(Payload*) override { calls.push_back("pause"); }
  } pauser;
  Listener a("A"), b("B");
  a.onEvent = [] { GEMP::Emit(Tag()); };
  GEMP::AddAllInterfaceListeners(&a);
  GEMP::AddAllInterfaceListeners(&pauser);
  GEMP::AddAllInterfaceListeners(&b);
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "pause", "B"}));
}

TEST_F(BusTest, HandlerOfABaseAndDerivedClassIsSubscribedOnce) {
  struct Base : virtual IRestartGame {
    void I_RestartGame(Payload*) override { calls.push_back("base"); }
  };
  struct Derived : Base, virtual IRestartGame {
    void I_RestartGame(Payload*) override { calls.push_back("derived"); }
  } derived;
  GEMP::AddAllInterfaceListeners(&derived);
  GEMP::AddAllInterfaceListeners(&derived);  // a second subscription is ignored
  GEMP::Emit(Events::RestartGame);
  EXPECT_EQ(calls, (std::vector<std::string>{"derived"}));
}

TEST_F(BusTest, HandlersReceiveThePayloadAndWriteResultsTheSenderReads) {
  struct Answer : GEMPBaseMessage {
    Answer() : GEMPBaseMessage(Events::GetTimerProgress) {}
    float OUT_Value = 0;
  };
  struct Responder : IGetTimerProgress {
    void I_GetTimerProgress(Payload* data) override {
      if (auto* m = As<Answer>(data)) m->OUT_Value = 0.5f;
    }
  } responder;
  GEMP::AddAllInterfaceListeners(&responder);
  Answer answer;
  GEMP::Emit(answer);
  EXPECT_EQ(answer.OUT_Value, 0.5f);
  GEMP::Emit(Events::GetTimerProgress, nullptr);  // an absent payload is ignored
}

// A minimal entity: filed under its kind, filters by custom id itself.
struct RoutedEntity : IEntityRoute, IEntitySetActive {
  RoutedEntity(GEMP::Entity k, int32_t id) : kind(k), customId(id) {}
  GEMP::Entity RouteEntity() const override { return kind; }
  void I_EntitySetActive(Payload* data) override {
    auto* m = As<EntityMessage>(data);
    if (m && m->Entity == kind &&
        (m->CustomData.CustomId == -1 || m->CustomData.CustomId == customId))
      ++received;
  }
  GEMP::Entity kind;
  int32_t customId;
  int received = 0;
};

struct SetActive : EntityMessage {
  SetActive(GEMP::Entity e, int32_t id)
      : EntityMessage(e, EntityCustomData(id), Events::EntitySetActive) {}
};

TEST_F(BusTest, EntityRouteReachesOnlyEntitiesOfTheAddressedKind) {
  RoutedEntity screen(GEMP::Entity::UIGameScreen, 3);
  RoutedEntity other(GEMP::Entity::UITitleScreen, 3);
  struct Plain : IEntitySetActive {
    void I_EntitySetActive(Payload*) override { ++heard; }
    int heard = 0;
  } plain;
  GEMP::AddAllInterfaceListeners(&screen);
  GEMP::AddAllInterfaceListeners(&other);
  GEMP::AddAllInterfaceListeners(&plain);

  for (int32_t id : {-1, 3, 4}) GEMP::Emit(SetActive(GEMP::Entity::UIGameScreen, id));
  EXPECT_EQ(screen.received, 2);
  EXPECT_EQ(other.received, 0);
  EXPECT_EQ(plain.heard, 0) << "listeners that are not entities never get entity deliveries";

  // The same record through the global overload reaches every handler, and each filters itself.
  SetActive forTitle(GEMP::Entity::UITitleScreen, -1);
  GEMP::Emit(Events::EntitySetActive, &forTitle);
  EXPECT_EQ(screen.received, 2);
  EXPECT_EQ(other.received, 1);
  EXPECT_EQ(plain.heard, 1);

  GEMP::RemoveAllInterfaceListeners(&screen);
  GEMP::Emit(SetActive(GEMP::Entity::UIGameScreen, -1));
  EXPECT_EQ(screen.received, 2);
}

TEST_F(BusTest, EmitWithoutListenersAndRemovingStrangersDoNothing) {
  Listener stranger("X");
  GEMP::RemoveAllInterfaceListeners(&stranger);
  GEMP::Emit(Events::RestartGame);
  GEMP::Emit(SetActive(GEMP::Entity::UIEndScreen, -1));
  GEMP::Emit(Events::RestartGame, static_cast<GEMP::Entity>(99), nullptr);
  EXPECT_TRUE(calls.empty());
}

TEST_F(BusTest, DeferredSendersEmitOnce) {
  BusRecorder recorder;
  GEMPMessage once(Events::RestartGame, nullptr);
  GEMPMessage copy = once;
  once.EmitEvent();
  once.EmitEvent();
  copy.EmitEvent();  // a copy carries its own flag
  EXPECT_EQ(recorder.Count(Events::RestartGame), 2);

  recorder.Clear();
  auto payload = std::make_shared<Tag>();
  GEMPADMessage outcome(Events::PlayerCompleteLevel, payload, Events::PlayerFail, nullptr);
  outcome.EmitCompleteEvent();
  outcome.EmitFailEvent();
  outcome.EmitCompleteEvent();
  ASSERT_EQ(recorder.Events(), std::vector<Events>{Events::PlayerCompleteLevel});
  EXPECT_EQ(recorder.deliveries[0].data, payload.get());

  GEMPADMessage failFirst(Events::PlayerCompleteLevel, nullptr, Events::PlayerFail, nullptr);
  failFirst.EmitFailEvent();
  failFirst.EmitCompleteEvent();
  EXPECT_EQ(recorder.Count(Events::PlayerFail), 1);
  EXPECT_EQ(recorder.Count(Events::PlayerCompleteLevel), 1);
}

TEST_F(BusTest, LogThresholdDropsLinesBelowUnimportant) {
  using I = LogSystem::LogImportance;
  using T = LogSystem::NotificationType;
  LogCapture log;
  LogSystem::Log("x", I::events, T::Error);
  LogSystem::Log(Events::RestartGame);
  EXPECT_TRUE(log.lines.empty());

  LogSystem::Log("x", I::important, T::Warning);
  LogSystem::Log("plain");
  LogSystem::Log("bad", T::Error);
  LogSystem::Log("loud", I::veryImportant);
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.lines[0].text, "x");
  EXPECT_EQ(log.lines[1].level, engine::LogLevel::Info);
  EXPECT_EQ(log.lines[2].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines[3].level, engine::LogLevel::Info);
}

TEST_F(BusTest, VocabularyNamesRoundTrip) {
  EXPECT_EQ(GEMP::kEventCount, 126);
  EXPECT_EQ(GEMP::kEntityCount, 38);
  EXPECT_EQ(static_cast<int>(Events::IslandProgression), 125);
  EXPECT_EQ(static_cast<int>(GEMP::Entity::UIResourceImage), 37);
  EXPECT_EQ(GEMP::NameOf(Events::EntitySetRawImage), "EntitySetRawImage");
  EXPECT_EQ(GEMP::ParseEntity("UIEndScreen"), GEMP::Entity::UIEndScreen);
  EXPECT_FALSE(GEMP::ParseEvent("NotAnEvent").has_value());
}

}  // namespace
