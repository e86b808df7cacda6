#include "engine/ui/Text.h"

#include <array>

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr EnumEntry Entry(std::string_view name, TextAlignment value) {
  return {name, static_cast<int64_t>(value)};
}

constexpr std::array kAlignmentNames{
    Entry("UpperLeft", TextAlignment::UpperLeft),
    Entry("UpperCenter", TextAlignment::UpperCenter),
    Entry("UpperRight", TextAlignment::UpperRight),
    Entry("MiddleLeft", TextAlignment::MiddleLeft),
    Entry("MiddleCenter", TextAlignment::MiddleCenter),
    Entry("MiddleRight", TextAlignment::MiddleRight),
    Entry("LowerLeft", TextAlignment::LowerLeft),
    Entry("LowerCenter", TextAlignment::LowerCenter),
    Entry("LowerRight", TextAlignment::LowerRight),
};

}  // namespace

std::span<const EnumEntry> EnumEntries(TextAlignment) {
  return kAlignmentNames;
}

void Text::Fields(FieldVisitor& v) {
  v.Field("text", text_);
  v.Field("color", color_);
  v.Field("font", font_);
  v.Field("fontSize", fontSize_);
  v.Field("alignment", alignment_);
  v.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine
