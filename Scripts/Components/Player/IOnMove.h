#pragma once

#include <functional>

// A mover that reports its speed fraction after each step (the character's animator listens).
class IOnMove {
 public:
  using MoveListener = std::function<void(float)>;
  using ListenerId = int;

  virtual ~IOnMove() = default;

  virtual ListenerId AddOnMoveListener(MoveListener listener) = 0;
  virtual void RemoveOnMoveListener(ListenerId id) = 0;
};
