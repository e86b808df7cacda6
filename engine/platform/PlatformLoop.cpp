#include "engine/platform/PlatformLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/ControllerHaptics.h"
#include "engine/platform/Window.h"

namespace engine {

namespace {

// How often a paused loop looks at the interrupt flag while it waits for events.
constexpr int kPausedWaitMs = 100;

WindowGeometry GeometryOf(const Window& window) {
  return {window.WindowSize(), window.DrawableSize()};
}

// The phone's app lifecycle. Android's SDL blocks inside the event pump once the app is in the
// background, before a queued event could be read, so these are taken as SDL posts them (on
// the game's thread, within the pump): the game saves before the process may be killed.
bool IsLifecycleEvent(const SDL_Event& event) {
  return event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND ||
         event.type == SDL_APP_TERMINATING;
}

}  // namespace

PlatformLoop::PlatformLoop(Engine& engine, Window& window)
    : engine_(engine), window_(window), translator_(engine, GeometryOf(window)) {
  pacer_.SetVsync(window_.EnableVsync());
  engine_.InstallService<Haptics>(std::make_unique<ControllerHaptics>());
  SDL_AddEventWatch(&PlatformLoop::WatchLifecycle, this);
}

PlatformLoop::~PlatformLoop() {
  SDL_DelEventWatch(&PlatformLoop::WatchLifecycle, this);
}

int PlatformLoop::WatchLifecycle(void* loop, SDL_Event* event) {
  if (IsLifecycleEvent(*event)) static_cast<PlatformLoop*>(loop)->translator_.Translate(*event);
  return 0;
}

PlatformLoop::Stop PlatformLoop::Run(const Settings& settings) {
  int64_t frame = 0;
  bool wasPaused = false;
  while (!settings.frames || frame < *settings.frames) {
    const FramePacer::Clock::time_point began = FramePacer::Clock::now();
    PumpEvents();
    if (settings.interrupted && settings.interrupted->load()) translator_.RequestQuit();
    if (translator_.QuitRequested() || engine_.Service<Application>().QuitRequested())
      return Stop::Quit;
    if (translator_.Paused()) {
      wasPaused = true;
      SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
      continue;
    }
    if (wasPaused) pacer_.Restart();
    wasPaused = false;
    ApplyScreenSleep();
    engine_.Frame(pacer_.BeginFrame(FramePacer::Clock::now()));
    if (settings.beforeSwap) settings.beforeSwap(began);
    if (settings.frames && ++frame == *settings.frames) break;
    window_.SwapBuffers();
    Pace();
  }
  return Stop::FramesDone;
}

void PlatformLoop::PumpEvents() {
  // Looked up each time: a test or a tool may install another Haptics service.
  auto* haptics = dynamic_cast<ControllerHaptics*>(engine_.FindService<Haptics>());
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (IsLifecycleEvent(event)) continue;
    translator_.Translate(event);
    if (haptics) haptics->HandleEvent(event);
  }
  translator_.SetGeometry(GeometryOf(window_));
}

void PlatformLoop::ApplyScreenSleep() {
  const bool neverSleeps = engine_.Service<Application>().ScreenNeverSleeps();
  if (screenSaverOff_ == neverSleeps) return;
  if (neverSleeps)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  screenSaverOff_ = neverSleeps;
}

void PlatformLoop::Pace() {
  const int target = engine_.Service<Application>().TargetFrameRate();
  std::this_thread::sleep_for(pacer_.WaitBeforeNextFrame(FramePacer::Clock::now(), target));
}

}  // namespace engine
