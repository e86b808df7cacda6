/*
 * Sorts each SDL event by type and passes it on as engine input, a screen size, a pause or a quit.
 * Pointer positions are scaled with the stored geometry and flipped to a bottom-left origin, so
 * that geometry has to be current before a press or move is translated. Pause changes from the
 * window, the application and the quit path all meet in one setter that drops repeats. Which
 * finger leads a touch is remembered between events, so events must arrive in order.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

// Scancodes name key positions, so WASD stays under the same fingers on any keyboard layout.
std::optional<Key> SteeringKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:  // Android's back button
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

// Each stored geometry has passed through here, so dividing by windowSize is never a division by
// zero.
glm::ivec2 AtLeastOne(glm::ivec2 size) {
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

}  // namespace

// Screen gets its first size here, because SetGeometry only tells it about later changes.
SdlEventTranslator::SdlEventTranslator(Engine& engine, WindowGeometry geometry)
    : engine_(engine),
      geometry_{AtLeastOne(geometry.windowSize), AtLeastOne(geometry.drawableSize)} {
  engine_.Service<Screen>().SetSize(geometry_.drawableSize.x, geometry_.drawableSize.y);
}

void SdlEventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      TranslateMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      TranslateFinger(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      RequestQuit();
      break;
    default:
      break;
  }
}

void SdlEventTranslator::SetGeometry(WindowGeometry geometry) {
  geometry.windowSize = AtLeastOne(geometry.windowSize);
  geometry.drawableSize = AtLeastOne(geometry.drawableSize);
  // Compared before geometry_ is overwritten; afterwards the two would always match and Screen
  // would miss the change.
  const bool drawableChanged = geometry.drawableSize != geometry_.drawableSize;
  geometry_ = geometry;
  if (drawableChanged)
    engine_.Service<Screen>().SetSize(geometry_.drawableSize.x, geometry_.drawableSize.y);
}

// The pause comes before quit_ is set, so by the time QuitRequested turns true the engine has been
// told to pause. Repeated requests return at once.
void SdlEventTranslator::RequestQuit() {
  if (quit_) return;
  SetPaused(true);
  quit_ = true;
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Resize({event.window.data1, event.window.data2});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      RequestQuit();
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateMouse(const SDL_Event& event) {
  Input& input = engine_.Service<Input>();
  if (event.type == SDL_MOUSEMOTION) {
    // SDL marks mouse events it made from touches with this id; the finger events already cover
    // them.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    input.MovePointer(FromWindowUnits(event.motion.x, event.motion.y));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 point = FromWindowUnits(button.x, button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN)
    input.PressPointer(point);
  else
    input.ReleasePointer(point);
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  const FingerId finger{touch.touchId, touch.fingerId};
  Input& input = engine_.Service<Input>();
  const glm::vec2 point = FromTouch(touch.x, touch.y);
  if (event.type == SDL_FINGERDOWN) {
    // Further fingers are ignored until the first one lifts.
    if (primaryFinger_) return;
    primaryFinger_ = finger;
    input.PressPointer(point);
    return;
  }
  // With no primary finger the optional is empty and equals no id, so moves and lifts of ignored
  // fingers stop here too. A finger that was already down when the first one lifted stays ignored
  // until it is put down again.
  if (primaryFinger_ != finger) return;
  if (event.type == SDL_FINGERMOTION) {
    input.MovePointer(point);
    return;
  }
  primaryFinger_.reset();
  input.ReleasePointer(point);
}

void SdlEventTranslator::TranslateKey(const SDL_Event& event) {
  // A held key sends repeated key-downs; only the real press and release change its state.
  if (event.key.repeat) return;
  if (const std::optional<Key> key = SteeringKey(event.key.keysym.scancode))
    engine_.Service<Input>().SetKey(*key, event.type == SDL_KEYDOWN);
}

void SdlEventTranslator::Resize(glm::ivec2 windowSize) {
  windowSize = AtLeastOne(windowSize);
  // The density stays as it was; SetGeometry corrects it once the window reports real sizes.
  const glm::vec2 density = glm::vec2(geometry_.drawableSize) / glm::vec2(geometry_.windowSize);
  // Rounds to the nearest pixel: with a 400 wide window on 500 pixels the density is 1.25, so a
  // new width of 403 gives 503.75, stored as 504. A result of 0 is raised to 1 by SetGeometry.
  const glm::vec2 drawable = glm::round(glm::vec2(windowSize) * density);
  SetGeometry({windowSize, glm::ivec2(drawable)});
}

void SdlEventTranslator::SetPaused(bool paused) {
  // Minimising and then entering the background both ask for a pause; the engine hears only the
  // first.
  if (paused == paused_) return;
  paused_ = paused;
  engine_.SetApplicationPaused(paused);
}

// Mouse coordinates name a window unit; its centre is where the pointer is.
glm::vec2 SdlEventTranslator::FromWindowUnits(int x, int y) const {
  const glm::vec2 scale = glm::vec2(geometry_.drawableSize) / glm::vec2(geometry_.windowSize);
  const float height = static_cast<float>(geometry_.drawableSize.y);
  // SDL counts y downwards from the top, hence the subtraction. With a 100x200 window on 200x400
  // pixels, unit (0, 0) becomes (1, 399).
  return {(static_cast<float>(x) + 0.5f) * scale.x,
          height - (static_cast<float>(y) + 0.5f) * scale.y};
}

// Touch coordinates run from 0 to 1 across the window, from the top left.
glm::vec2 SdlEventTranslator::FromTouch(float x, float y) const {
  const glm::vec2 size(geometry_.drawableSize);
  // On 1080x1920 pixels a touch at (0.25, 0.25) becomes (270, 1440).
  return {x * size.x, (1.0f - y) * size.y};
}

}  // namespace engine
