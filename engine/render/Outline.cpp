#include "engine/render/Outline.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {

std::vector<Outline*>& EnabledList() {
  static std::vector<Outline*> outlines;
  return outlines;
}

}  // namespace

Outline::~Outline() {
  std::erase(EnabledList(), this);
}

const std::vector<Outline*>& Outline::EnabledOutlines() {
  return EnabledList();
}

void Outline::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("width", width_);
}

void Outline::Submit(RenderFrame& frame) {
  // Looked up again only when missing: the renderer may be added after the outline.
  if (!renderer_) renderer_ = GetComponent<MeshRenderer>();
  const MeshRenderer* renderer = renderer_.Get();
  if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh() || width_ <= 0.0f)
    return;
  frame.outlines.push_back(OutlineInstance{renderer->GetMesh(),
                                           GetTransform().LocalToWorldMatrix(),
                                           {color_.r, color_.g, color_.b, color_.a},
                                           width_});
}

void Outline::OnEnable() {
  EnabledList().push_back(this);
}

void Outline::OnDisable() {
  std::erase(EnabledList(), this);
}

}  // namespace engine
