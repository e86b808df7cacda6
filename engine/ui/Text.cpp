/*
 * Caches one layout per label together with the inputs it was built from, rebuilding it only when
 * one of them differs, and exposes the label's settings to a field visitor.
 */
#include "engine/ui/Text.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

Text::Text() = default;

// Defined here, where TextLayout is a complete type, because the unique_ptr member cannot delete a
// merely forward-declared one.
Text::~Text() = default;

const TextLayout& Text::LayoutFor(const Font& font, int pixelSize, glm::vec2 areaPixels) const {
  // Compared field by field first, so that an unchanged label copies no string.
  const bool same = layout_ && layoutKey_.font == &font && layoutKey_.pixelSize == pixelSize &&
                    layoutKey_.area == areaPixels && layoutKey_.alignment == alignment_ &&
                    layoutKey_.overflow == overflow_ && layoutKey_.text == text_;
  if (!same) {
    layoutKey_ = {text_, &font, pixelSize, areaPixels, alignment_, overflow_};
    // A rebuild destroys the previous layout, so references handed out earlier end here.
    layout_ = std::make_unique<TextLayout>(
        TextLayout::Build(font, text_, pixelSize, areaPixels, alignment_, overflow_));
  }
  return *layout_;
}

void Text::Fields(FieldVisitor& v) {
  v.Field("text", text_);
  v.Field("color", color_);
  v.Field("font", font_);
  v.Field("fontSize", fontSize_);
  v.Field("alignment", alignment_);
  v.Field("overflow", overflow_);
  v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine
