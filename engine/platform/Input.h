#pragma once

#include <glm/vec2.hpp>
#include <variant>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

// The keys the game reads: the arrows and WASD steer, Escape (and Android's back key) backs out.
enum class Key { Up, Down, Left, Right, W, A, S, D, Escape, Count };

// The primary pointer (the first mouse button or the first touch) and the keys, as of this
// frame. The window layer feeds it from the platform's events; tests and the bot feed it the
// same way. What is fed between two frames takes effect, in order, at the start of the next
// one, where the presses, drags and releases also go to every PointerListener service (the
// interface's PointerEvents). So a press and a release fed before one frame make that frame see
// both a down and an up.
class Input : public EngineService {
 public:
  static Input& Current();

  // Held at the end of this frame's input.
  bool GetPointer() const { return held_; }
  // Went down, or came up, during this frame's input.
  bool GetPointerDown() const { return down_; }
  bool GetPointerUp() const { return up_; }
  // In screen pixels from the bottom left (also Screen::PointerPosition()).
  glm::vec2 PointerPosition() const;

  bool GetKey(Key key) const { return keys_[static_cast<int>(key)]; }
  // Went down during this frame's input, even when it came up again in the same frame (a back
  // key tapped between two frames).
  bool GetKeyDown(Key key) const { return keysDown_[static_cast<int>(key)]; }
  // The arrows and WASD as a stick: x right, y up, length at most 1.
  glm::vec2 KeyboardDirection() const;

  void PressPointer(glm::vec2 screenPoint) { queued_.push_back(Press{screenPoint}); }
  void MovePointer(glm::vec2 screenPoint) { queued_.push_back(Move{screenPoint}); }
  void ReleasePointer(glm::vec2 screenPoint) { queued_.push_back(Release{screenPoint}); }
  void SetKey(Key key, bool down) { queued_.push_back(KeyChange{key, down}); }

  void BeginFrame() override;

 private:
  struct Press {
    glm::vec2 point;
  };
  struct Move {
    glm::vec2 point;
  };
  struct Release {
    glm::vec2 point;
  };
  struct KeyChange {
    Key key;
    bool down;
  };
  using Event = std::variant<Press, Move, Release, KeyChange>;

  void Apply(const Press& press);
  void Apply(const Move& move);
  void Apply(const Release& release);
  void Apply(const KeyChange& change);

  std::vector<Event> queued_;
  bool held_ = false;
  bool down_ = false;
  bool up_ = false;
  bool keys_[static_cast<int>(Key::Count)] = {};
  bool keysDown_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine
