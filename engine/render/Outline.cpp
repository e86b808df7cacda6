/*
 * Lists outlines while they are enabled and, on Submit, adds the mesh, world matrix, colour and
 * width of each drawable one to the frame. The renderer beside it is cached in `renderer_`, which
 * is why Submit is not const.
 */
#include "engine/render/Outline.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnabledInstances.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// The list holds plain pointers, so a destroyed outline must leave it.
Outline::~Outline() {
  EnabledInstances<Outline>::Remove(this);
}

const std::vector<Outline*>& Outline::EnabledOutlines() {
  return EnabledInstances<Outline>::All();
}

void Outline::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("width", width_);
}

void Outline::Submit(RenderFrame& frame) {
  // Looked up again only when missing: the renderer may be added after the outline.
  if (!renderer_) renderer_ = GetComponent<MeshRenderer>();
  const MeshRenderer* renderer = renderer_.Get();
  // A disabled renderer only skips this frame: the cached reference stays, and the outline returns
  // with the renderer.
  if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh() || width_ <= 0.0f)
    return;
  frame.outlines.push_back(OutlineInstance{renderer->GetMesh(),
                                           GetTransform().LocalToWorldMatrix(),
                                           {color_.r, color_.g, color_.b, color_.a},
                                           width_});
}

void Outline::OnEnable() {
  EnabledInstances<Outline>::Add(this);
}

void Outline::OnDisable() {
  EnabledInstances<Outline>::Remove(this);
}

}  // namespace engine
