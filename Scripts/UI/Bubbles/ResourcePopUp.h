#pragma once

#include <cstdint>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// "+15" with the kind's picture, popping up where a reward was won; the animator's "Pop"
// trigger plays the pop.
class ResourcePopUp : public engine::Component {
 public:
  static constexpr const char* kPopTrigger = "Pop";
  static constexpr const char* kTemplate = "ResourcePopUp";
  // A made pop-up lives as long as its pop plays.
  static constexpr float kCreatedLifeTime = 1.0f;

  void Fields(engine::FieldVisitor& v) override;

  void Init(ResourceType kind);
  // Also keeps the amount for Activate().
  void Init(const PlayerResourceType& resource);
  // Pops the amount given to Init.
  void Activate();
  void Activate(int32_t resourceCount);

  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Text> DropingText;
  engine::Ref<engine::Image> ResourceImage;
  // Seconds from Activate until the pop-up removes itself; 0 keeps it (a bubble placed in a
  // scene and popped again and again).
  float LifeTime = 0.0f;

  void OnUpdate() override;

 private:
  PlayerResourceType _dropingResourceType;
  float _timeLeft = 0.0f;
};
