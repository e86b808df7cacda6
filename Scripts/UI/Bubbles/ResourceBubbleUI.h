#pragma once

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A bubble with one picture: what a quest giver pays for its current quest.
class ResourceBubbleUI : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void UpdateBubbleInfo(ResourceType kind);
  // Shows or hides the picture's object.
  void SetActive(bool isActive);
  void Hide() { SetActive(false); }

  engine::Ref<engine::Image> ResourceImage;
};
