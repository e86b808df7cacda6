#pragma once

#include "Scripts/Entities/Components/GEMPGOEntity.h"

namespace engine {
class SpriteRenderer;
}

// A world sprite driven through the bus: its sprite, given or by name, and its colour.
class GEMPGOEntitySprite : public GEMPGOEntity,
                           public virtual IEntitySetSpriteRenderer,
                           public virtual IEntitySetSpriteColor {
 public:
  void I_EntitySetSpriteRenderer(Payload* data) override;
  void I_EntitySetSpriteColor(Payload* data) override;

 protected:
  void AfterBaseInit() override;

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
