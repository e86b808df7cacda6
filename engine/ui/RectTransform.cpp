#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Axis-aligned bounds of `rect`, given in `from`'s local units (world units when null), seen
// in `to`'s local units (world units when null).
Rect MapRect(const Rect& rect, const Transform* from, const Transform* to) {
  const glm::vec2 corners[] = {
      rect.min, rect.Max(), {rect.min.x, rect.Max().y}, {rect.Max().x, rect.min.y}};
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (glm::vec2 corner : corners) {
    glm::vec3 p(corner, 0.0f);
    if (from) p = from->TransformPoint(p);
    if (to) p = to->InverseTransformPoint(p);
    low = glm::min(low, glm::vec2(p));
    high = glm::max(high, glm::vec2(p));
  }
  return {low, high - low};
}

using KeptPositions = std::vector<std::pair<RectTransform*, glm::vec2>>;

// Depth first, inactive ones included.
void KeepPositionsBelow(const SceneObject& object, KeptPositions& kept) {
  if (RectTransform* element = object.GetComponent<RectTransform>())
    kept.emplace_back(element, element->AnchoredPosition());
  for (const Transform* child : object.GetTransform().Children())
    KeepPositionsBelow(child->GetSceneObject(), kept);
}

}  // namespace

void RectTransform::KeepAnchoredPositions(SceneObject& root, const std::function<void()>& change) {
  // One list for every reshape, so that widgets animating a size or an anchor every frame (a
  // slider's fill) allocate nothing. A change that reshapes again works past this call's part.
  static KeptPositions kept;
  const size_t begin = kept.size();
  KeepPositionsBelow(root, kept);
  const size_t end = kept.size();
  change();
  // Depth-first order: each parent is final before its children are placed inside it.
  for (size_t i = begin; i < end; ++i) kept[i].first->SetAnchoredPosition(kept[i].second);
  kept.resize(begin);
}

void RectTransform::Fields(FieldVisitor& v) {
  if (placed_) anchoredPosition_ = AnchoredPosition();
  v.Field("anchorMin", anchorMin_);
  v.Field("anchorMax", anchorMax_);
  v.Field("pivot", pivot_);
  v.Field("sizeDelta", sizeDelta_);
  v.Field("anchoredPosition", anchoredPosition_);
  // A visitor that writes may have changed any of them after the element was placed.
  if (placed_) PlacePivot(anchoredPosition_);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  Reshape([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  Reshape([&] { anchorMax_ = anchor; });
}
void RectTransform::SetPivot(glm::vec2 pivot) {
  Reshape([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  Reshape([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::Reshape(const std::function<void()>& change) {
  KeepAnchoredPositions(GetSceneObject(), change);
}

glm::vec2 RectTransform::AnchoredPosition() const {
  EnsurePlaced();
  return glm::vec2(GetTransform().LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  placed_ = true;
  PlacePivot(position);
}

void RectTransform::PlacePivot(glm::vec2 anchoredPosition) const {
  // Placing it here would undo the canvas's own placement on every size change.
  if (OwnCanvas()) return;
  Transform& t = GetTransform();
  const glm::vec2 local = AnchorReference(ParentRect()) + anchoredPosition;
  t.SetLocalPosition({local, t.LocalPosition().z});
}

void RectTransform::EnsurePlaced() const {
  if (placed_) return;
  placed_ = true;
  PlacePivot(anchoredPosition_);
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const glm::vec2 low = parent.min + anchorMin_ * parent.size;
  const glm::vec2 high = parent.min + anchorMax_ * parent.size;
  return low + (high - low) * pivot_;
}

const RectTransform::Links& RectTransform::Linked() const {
  const uint64_t version = SceneObject::StructureVersion();
  if (linksVersion_ == version) return links_;
  links_ = {};
  links_.ownCanvas = GetComponent<Canvas>();
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const SceneObject& o = t->GetSceneObject();
    links_.parentCanvas = o.GetComponent<Canvas>();
    links_.parentElement = links_.parentCanvas ? nullptr : o.GetComponent<RectTransform>();
    if (!links_.parentCanvas && !links_.parentElement) continue;
    links_.layoutParent = t;
    break;
  }
  linksVersion_ = version;
  return links_;
}

glm::vec2 RectTransform::Size() const {
  if (Canvas* canvas = OwnCanvas()) return canvas->GetRect().size;
  return (anchorMax_ - anchorMin_) * ParentRect().size + sizeDelta_;
}

void RectTransform::SetSize(glm::vec2 size) {
  SetSizeDelta(size - (anchorMax_ - anchorMin_) * ParentRect().size);
}

Rect RectTransform::GetRect() const {
  if (Canvas* canvas = OwnCanvas()) return canvas->GetRect();
  const glm::vec2 size = Size();
  return {-pivot_ * size, size};
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  const Links& links = Linked();
  if (const Transform* t = links.layoutParent) {
    const Rect rect =
        links.parentCanvas ? links.parentCanvas->GetRect() : links.parentElement->GetRect();
    return t == parent ? rect : MapRect(rect, t, parent);
  }
  const Rect screen{{0.0f, 0.0f}, Screen::Current().Size()};
  return parent ? MapRect(screen, nullptr, parent) : screen;
}

Rect RectTransform::WorldRect() const {
  return MapRect(GetRect(), &GetTransform(), nullptr);
}

}  // namespace engine
