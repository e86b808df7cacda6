/*
 * Changes the sprite and colour of the SpriteRenderer on its own object in response to addressed
 * messages. The renderer is looked up once, during initialisation, and without one both handlers
 * do nothing.
 */
#include "Scripts/Entities/Components/GEMPGOEntitySprite.h"

#include "Scripts/Entities/Components/NamedAsset.h"
#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void GEMPGOEntitySprite::AfterBaseInit() {
  GEMPGOEntity::AfterBaseInit();
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// A name that loads nothing leaves the renderer without a sprite, as on the interface.
void GEMPGOEntitySprite::I_EntitySetSpriteRenderer(Payload* data) {
  auto* m = Addressed<EntitySetSpriteRenderer_Message>(data);
  if (!m || !_spriteRenderer) return;
  // A sprite carried by the message wins; the name is loaded only when there is none.
  _spriteRenderer->SetSprite(
      m->Sprite
          ? m->Sprite
          : LoadNamedAsset<engine::Sprite>(m->SpriteName, "GEMPGOEntitySprite", GetSceneObject()));
}

void GEMPGOEntitySprite::I_EntitySetSpriteColor(Payload* data) {
  auto* m = Addressed<EntitySetSpriteColor_Message>(data);
  if (m && _spriteRenderer) _spriteRenderer->SetColor(m->Color);
}
