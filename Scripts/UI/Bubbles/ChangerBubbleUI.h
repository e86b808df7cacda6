#pragma once

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The bubble over a resource-changing area: the picture of what it takes and of what it gives.
class ChangerBubbleUI : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // The pictures alone make up the bubble, so there is no layout to redo: updateLayout is taken
  // for the callers' sake and does nothing.
  void UpdateBubbleInfo(ResourceType costType, ResourceType rewardType, bool updateLayout);
  // Shows or hides CanvasParent.
  void SetActive(bool isActive);

  engine::Ref<engine::SceneObject> CanvasParent;
  engine::Ref<engine::Image> RewardResourceImage;
  engine::Ref<engine::Image> CostResourceImage;
};
