#pragma once

#include <memory>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One exchange offer: what it costs and what it gives, each a picture and a short count; the
// caller picks the pictures and the cost's colour.
class ResourceChangeButtonUI : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void UpdateData(const PlayerResourceType& needResource,
                  std::shared_ptr<const engine::Sprite> needResourceSprite,
                  const PlayerResourceType& rewardResource,
                  std::shared_ptr<const engine::Sprite> rewardResourceSprite,
                  const engine::Color& textColor);
  // Shows or hides its own object.
  void SetActive(bool isActive);

  engine::Ref<engine::Image> NeedResourceImage;
  engine::Ref<engine::Text> NeedResourceText;
  engine::Ref<engine::Image> RewardResourceImage;
  engine::Ref<engine::Text> RewardResourceText;
};
