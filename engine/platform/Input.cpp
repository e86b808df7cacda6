/*
 * Applies the pointer and key events fed since the last frame, in order, once per frame.
 * BeginFrame clears the one-frame flags, then hands each queued event to its Apply overload. The
 * pointer overloads update the Screen's position and the held state before telling the listeners,
 * so a listener that asks sees the new state.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/platform/PointerListener.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

template <class Fn>
void TellPointerListeners(Fn&& fn) {
  Engine::Current().ForEachService<PointerListener>(fn);
}

}  // namespace

Input& Input::Current() {
  return Engine::Current().Service<Input>();
}

glm::vec2 Input::PointerPosition() const {
  return Screen::Current().PointerPosition();
}

glm::vec2 Input::KeyboardDirection() const {
  auto axis = [this](Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    const bool minus = GetKey(negative) || GetKey(negativeAlt);
    const bool plus = GetKey(positive) || GetKey(positiveAlt);
    return static_cast<float>(plus) - static_cast<float>(minus);
  };
  const glm::vec2 direction{axis(Key::Left, Key::A, Key::Right, Key::D),
                            axis(Key::Down, Key::S, Key::Up, Key::W)};
  // Opposite keys cancel to 0; Right with Up gives (1, 1), length 1.41, scaled to about (0.71,
  // 0.71).
  const float length = glm::length(direction);
  return length > 1.0f ? direction / length : direction;
}

void Input::BeginFrame() {
  down_ = false;
  up_ = false;
  std::fill(std::begin(keysDown_), std::end(keysDown_), false);
  // Handlers may feed more input while this frame's is applied; that waits for the next frame.
  std::vector<Event> events;
  events.swap(queued_);
  for (const Event& event : events) std::visit([this](const auto& e) { Apply(e); }, event);
}

void Input::Apply(const Press& press) {
  // A second press while one is held first ends the old one, at the new point, so listeners get an
  // up between two downs.
  if (held_) Apply(Release{press.point});
  Screen::Current().SetPointerPosition(press.point);
  held_ = true;
  down_ = true;
  TellPointerListeners([&](PointerListener& l) { l.PointerDown(press.point); });
}

void Input::Apply(const Move& move) {
  Screen::Current().SetPointerPosition(move.point);
  if (held_) TellPointerListeners([&](PointerListener& l) { l.PointerMove(move.point); });
}

void Input::Apply(const Release& release) {
  // A release with nothing held is dropped, so up_ is set only for a press that was applied.
  if (!held_) return;
  Screen::Current().SetPointerPosition(release.point);
  held_ = false;
  up_ = true;
  TellPointerListeners([&](PointerListener& l) { l.PointerUp(release.point); });
}

void Input::Apply(const KeyChange& change) {
  const auto index = static_cast<size_t>(change.key);
  // A repeated down for a key already held does not count as a new press.
  if (change.down && !keys_[index]) keysDown_[index] = true;
  keys_[index] = change.down;
}

}  // namespace engine
