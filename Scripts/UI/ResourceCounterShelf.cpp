/*
 * Switches resource counters on and off from bus messages and restacks them when the visible set
 * changes. A message only changes a counter's active state; the late update then compares the
 * active children with the set of the last stacking and lays the column out again if they differ,
 * whatever code toggled them. A change of size, padding or spacing alone starts no new layout.
 */
#include "Scripts/UI/ResourceCounterShelf.h"

#include <algorithm>

#include "Scripts/Interfaces/Messages/ResourceMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/GempWrapper.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

// The mask holds one bit per counter.
constexpr int kMaxCounters = 64;

}  // namespace

bool ResourceCounterShelf::Shows(ResourceType kind, int32_t count) {
  return kind == ResourceType::CURRENCY || count > 0;
}

void ResourceCounterShelf::Fields(engine::FieldVisitor& v) {
  v.Field("Padding", Padding);
  v.Field("Spacing", Spacing);
}

void ResourceCounterShelf::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

void ResourceCounterShelf::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

// The pending transaction's counts are announced too; what the player holds is the main count.
void ResourceCounterShelf::I_UpdateResource(Payload* data) {
  const auto* m = As<UpdateResource_Message>(data);
  if (!m || m->Transaction) return;
  // The kind's number serves as the custom id, so it must match the id of that kind's counter.
  GempWrapper::SetActive(GEMP::Entity::UIResourceElement, Shows(m->Type, m->Count),
                         static_cast<int32_t>(m->Type));
}

void ResourceCounterShelf::OnLateUpdate() {
  if (ShownCounters() != _stacked) Stack();
}

uint64_t ResourceCounterShelf::ShownCounters() const {
  const auto& children = GetTransform().Children();
  // Shifting by 64 or more is undefined, so toggling a child past the 64th is not noticed here.
  const int count = std::min(static_cast<int>(children.size()), kMaxCounters);
  uint64_t shown = 0;
  for (int i = 0; i < count; ++i)
    if (children[static_cast<size_t>(i)]->GetSceneObject().ActiveSelf()) shown |= uint64_t{1} << i;
  return shown;
}

void ResourceCounterShelf::Stack() {
  _stacked = ShownCounters();
  float top = Padding;
  bool any = false;
  for (engine::Transform* child : GetTransform().Children()) {
    engine::SceneObject& counter = child->GetSceneObject();
    auto* rect = counter.GetComponent<engine::RectTransform>();
    if (!counter.ActiveSelf() || !rect) continue;
    // With Padding 12, Spacing 4 and two counters 40 high, they land at -12 and -56 and top ends
    // at 100; the panel becomes 100 - 4 + 12 = 108 high.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -top});
    top += rect->Size().y + Spacing;
    any = true;
  }
  if (auto* panel = GetComponent<engine::RectTransform>())
    panel->SetSizeDelta({panel->SizeDelta().x, any ? top - Spacing + Padding : 0.0f});
}
