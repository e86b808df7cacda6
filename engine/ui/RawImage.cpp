/*
 * Names the raw image's four serialised fields for a visitor, which receives the members
 * themselves.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::Fields(FieldVisitor& v) {
  v.Field("texture", texture_);
  v.Field("color", color_);
  v.Field("uvRect", uvRect_);
  v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine
