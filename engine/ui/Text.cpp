#include "engine/ui/Text.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Font.h"

namespace engine {

void Text::Fields(FieldVisitor& v) {
  v.Field("text", text_);
  v.Field("color", color_);
  v.Field("font", font_);
  v.Field("fontSize", fontSize_);
  v.Field("alignment", alignment_);
  v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine
