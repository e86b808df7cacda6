#include "Scripts/Entities/Components/GEMPUIEntityTextResource.h"

#include <charconv>

#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnumEntries.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Text.h"

void GEMPUIEntityTextResource::Fields(engine::FieldVisitor& v) {
  GEMPUIEntityText::Fields(v);
  v.Field("ResourceType", ResourceType);
  v.Field("StringResourceType", StringResourceType);
}

void GEMPUIEntityTextResource::AfterBaseInit() {
  GEMPUIEntityText::AfterBaseInit();
  if (StringResourceType.empty()) return;
  if (const auto kind = engine::FindEnumValue(EnumEntries(ResourceType), StringResourceType))
    ResourceType = static_cast<::ResourceType>(*kind);
}

// The counter shows what the player holds: the pending transaction's own counts, announced
// alongside, would otherwise overwrite it with the amount gathered since the level began.
void GEMPUIEntityTextResource::I_UpdateResource(Payload* data) {
  const auto* m = As<UpdateResource_Message>(data);
  if (!m || m->Transaction || m->Type != ResourceType) return;
  SetNumber(m->Count);
  // A pulse says "you got some", so only a rise pulses: IsAdd is also set when the main counts
  // are spent from.
  const int32_t before = _shownCount;
  _shownCount = m->Count;
  if (m->Count <= before) return;
  if (engine::ScaleTween* tween = _tweener.Get()) {
    tween->Reset();
    tween->Play();
  }
}

void GEMPUIEntityTextResource::I_UISetText(Payload* data) {
  // Read through Addressed, unlike the resource update above, which is picked out by its kind.
  const auto* m = Addressed<UISetText_Message>(data);
  if (!m) return;
  int64_t number = 0;
  const std::string& text = m->Text;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole string has to be a number: "12" gives 12, while "12a", "+5", an empty text and a
  // value too large for 64 bits all give 0.
  if (error != std::errc() || end != text.data() + text.size()) number = 0;
  SetNumber(number);
}

void GEMPUIEntityTextResource::SetNumber(int64_t number) {
  if (engine::Text* text = _text.Get()) text->SetText(CommonUtils::ToHumanizeString(number));
}
