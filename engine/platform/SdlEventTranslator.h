#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

union SDL_Event;

namespace engine {

class Engine;

// The two sizes of the window events come from: mouse positions arrive in window units, the
// game works in drawable pixels, and on high-density displays the two differ.
struct WindowGeometry {
  glm::ivec2 windowSize{1, 1};
  glm::ivec2 drawableSize{1, 1};
};

// Turns SDL's events into the engine's: the primary pointer and the steering keys into Input,
// size changes into Screen, going to the background and coming back into
// Engine::SetApplicationPaused (once per change), and a request to quit into a pause, so the
// game saves exactly as when it goes to the background, followed by a stop.
//
// The primary pointer is the left mouse button, or the first finger down until it lifts; the
// mouse events SDL makes up from touches (and the touches it makes up from the mouse) are
// dropped so one gesture never counts twice. Positions are drawable pixels from the bottom left.
class SdlEventTranslator {
 public:
  SdlEventTranslator(Engine& engine, WindowGeometry geometry);

  void Translate(const SDL_Event& event);
  // The window's real sizes, read after the events of a frame; Screen follows when the drawable
  // changed (a move to a display of another density sends no size event on every platform).
  void SetGeometry(WindowGeometry geometry);
  // The quit path for requests that do not come through SDL (an interrupt signal).
  void RequestQuit();

  bool QuitRequested() const { return quit_; }
  bool Paused() const { return paused_; }
  const WindowGeometry& Geometry() const { return geometry_; }

 private:
  struct FingerId {
    int64_t touch;
    int64_t finger;
    bool operator==(const FingerId&) const = default;
  };

  void TranslateWindowEvent(const SDL_Event& event);
  void TranslateMouse(const SDL_Event& event);
  void TranslateFinger(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void Resize(glm::ivec2 windowSize);
  void SetPaused(bool paused);
  glm::vec2 FromWindowUnits(int x, int y) const;
  glm::vec2 FromTouch(float x, float y) const;

  Engine& engine_;
  WindowGeometry geometry_;
  std::optional<FingerId> primaryFinger_;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace engine
