#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class TimerBase;

// An inhabitant placed on an island for show: it sulks every few seconds until its island is
// clean, then cheers and stays happy. The emotions are its animator's: trigger "ShowEmotion",
// bool "Happy" and integer "State", the happy or sad variant to play.
class ResidentView : public engine::Component {
 public:
  ResidentView();
  ~ResidentView() override;

  // Starts sulking every sadDelay seconds; the states pick the variants played.
  void InitEmotion(float sadDelay, int32_t happyAnimState, int32_t unhappyAnimState);
  // Happy from now on: no more sulking.
  void Rejoice();
  void ShowEmotion(bool isHappy);

  bool IsHappy() const { return _isHappy; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Sulk();

  float _unhappyDelay = 0.0f;
  std::unique_ptr<TimerBase> _unhappyTimer;
  bool _isHappy = false;
  engine::Ref<engine::Animator> _animator;
  int32_t _happyAnimState = 1;
  int32_t _unhappyAnimState = 1;
};
