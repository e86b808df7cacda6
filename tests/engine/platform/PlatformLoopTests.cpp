/*
 * Runs the platform loop on an offscreen window and checks when it stops and when it pauses the
 * application. Tests push events into SDL's own queue, and a component in the loaded scene records
 * each pause change through a file-wide pointer to the fixture's list. The loop object must exist
 * before an event is pushed, as the first pause is expected at the push itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/SceneFixture.h"

namespace {

std::vector<bool>* pauses = nullptr;

class PauseRecorder : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
};

// The loop on a small offscreen window, with SDL's real queue.
class PlatformLoopTest : public SceneFixture {
 protected:
  PlatformLoopTest() {
    pauses = &seen;
    Register<PauseRecorder>("PauseRecorder");
    std::string error;
    window = engine::Window::Create({.size = {64, 96}, .offscreen = true}, error);
    if (!window) ADD_FAILURE() << error;
    // Drops whatever creating the window queued, so that a test's loop sees just the events the
    // test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Load(R"({"name": "game", "components": [{"type": "PauseRecorder"}]})");
  }
  ~PlatformLoopTest() override { pauses = nullptr; }

  static void Push(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }

  std::vector<bool> seen;
  std::unique_ptr<engine::Window> window;
};

TEST_F(PlatformLoopTest, RunsTheFramesAskedOnTheWindowsScreen) {
  ASSERT_TRUE(window);
  engine::PlatformLoop loop(Engine(), *window);
  EXPECT_EQ(engine::Screen::Current().Size(), glm::vec2(window->DrawableSize()));
  const int64_t before = engine::Time::FrameCount();
  EXPECT_EQ(loop.Run({.frames = 3}), engine::PlatformLoop::Stop::FramesDone);
  EXPECT_EQ(engine::Time::FrameCount() - before, 3);
}

TEST_F(PlatformLoopTest, GoingToTheBackgroundPausesAsSdlPostsItOncePerChange) {
  ASSERT_TRUE(window);
  engine::PlatformLoop loop(Engine(), *window);
  Push(SDL_APP_WILLENTERBACKGROUND);
  // Run() has not been called yet, so the pause can only have come from within SDL_PushEvent.
  EXPECT_EQ(seen, std::vector<bool>{true}) << "paused as SDL posts it, before any poll";

  Push(SDL_APP_DIDENTERFOREGROUND);
  const int64_t before = engine::Time::FrameCount();
  EXPECT_EQ(loop.Run({.frames = 2}), engine::PlatformLoop::Stop::FramesDone);
  // Both events are still queued when Run() starts. Handling them again would append a second true
  // and false to the list.
  EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the queued copies count not twice";
  EXPECT_EQ(engine::Time::FrameCount() - before, 2);
}

TEST_F(PlatformLoopTest, QuittingPausesThenStopsAndAnInterruptDoesTheSame) {
  ASSERT_TRUE(window);
  {
    engine::PlatformLoop loop(Engine(), *window);
    Push(SDL_QUIT);
    EXPECT_EQ(loop.Run({.frames = 100}), engine::PlatformLoop::Stop::Quit);
    EXPECT_EQ(seen, std::vector<bool>{true});
  }
  // The first loop left the application paused, and without this the second pause would be no
  // change. It comes before the clear because resuming is itself recorded.
  Engine().SetApplicationPaused(false);
  seen.clear();
  engine::PlatformLoop loop(Engine(), *window);
  const std::atomic<bool> interrupted = true;
  // No frame count is given here; the flag, already true, is what ends the run.
  EXPECT_EQ(loop.Run({.interrupted = &interrupted}), engine::PlatformLoop::Stop::Quit);
  EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
