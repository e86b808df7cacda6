#pragma once

#include <cstdint>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// How every bubble shows a resource amount: the kind's picture from the resource view data, the
// count in short form (1.5K) and, for what is asked of the player, the need colour: the view
// data's "has" colour while the ledger's main counts hold the amount, its "not enough" colour
// otherwise. Null widgets are skipped, so a bubble without a text slot still shows its picture.
class BubbleResourceView {
 public:
  static engine::Color NeedColorOf(const PlayerResourceType& entry);

  static void ShowSprite(engine::Image* image, ResourceType kind);
  static void ShowCount(engine::Text* text, int32_t count);
  // Picture, count and need colour of an amount the player is asked for.
  static void ShowNeed(engine::Image* image, engine::Text* text, const PlayerResourceType& entry);
};
