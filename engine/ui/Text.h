#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"

namespace engine {

class Font;
class TextLayout;

#define TEXT_ALIGNMENT_VALUES(X) \
  X(UpperLeft)                   \
  X(UpperCenter)                 \
  X(UpperRight)                  \
  X(MiddleLeft)                  \
  X(MiddleCenter)                \
  X(MiddleRight)                 \
  X(LowerLeft)                   \
  X(LowerCenter)                 \
  X(LowerRight)
ENGINE_NAMED_ENUM(inline, TextAlignment, int, TEXT_ALIGNMENT_VALUES)
#undef TEXT_ALIGNMENT_VALUES

// What a text too big for its rectangle does: wrap at the width (and run over below), shrink
// until it fits on one line per paragraph, or cut each line with an ellipsis.
#define TEXT_OVERFLOW_VALUES(X) \
  X(Wrap)                       \
  X(Shrink)                     \
  X(Ellipsis)
ENGINE_NAMED_ENUM(inline, TextOverflow, int, TEXT_OVERFLOW_VALUES)
#undef TEXT_OVERFLOW_VALUES

// A line or block of text in its element's rectangle, word-wrapped at its width unless
// `overflow` says otherwise. `fontSize` is in canvas units (the em size, the largest size for
// Shrink); the font is DejaVu Sans unless `font` names another.
class Text : public Component {
 public:
  Text();
  ~Text() override;

  void Fields(FieldVisitor& v) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  // Null means the default font.
  const std::shared_ptr<const Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow) { overflow_ = overflow; }
  // Whether the element catches the pointer, so that world input under it is ignored.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool catches) { raycastTarget_ = catches; }

  // The text laid out in that font and size over an area of that many pixels; made again only
  // when one of these or the text itself changed since the last call, so a label that stays the
  // same is laid out once, not every frame.
  const TextLayout& LayoutFor(const Font& font, int pixelSize, glm::vec2 areaPixels) const;
  // The layout drawn last and the area it was made for, in pixels; null before the first draw.
  const TextLayout* DrawnLayout() const { return layout_.get(); }
  glm::vec2 DrawnArea() const { return layoutKey_.area; }

 private:
  struct LayoutKey {
    std::string text;
    const Font* font = nullptr;
    int pixelSize = 0;
    glm::vec2 area{0.0f};
    TextAlignment alignment = TextAlignment::UpperLeft;
    TextOverflow overflow = TextOverflow::Wrap;
    bool operator==(const LayoutKey&) const = default;
  };

  std::string text_;
  Color color_{};
  std::shared_ptr<const Font> font_;
  int fontSize_ = 14;
  TextAlignment alignment_ = TextAlignment::UpperLeft;
  TextOverflow overflow_ = TextOverflow::Wrap;
  bool raycastTarget_ = true;
  mutable LayoutKey layoutKey_;
  mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace engine
