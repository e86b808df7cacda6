/*
 * Adds an entry to the frame's silhouettes for each active mesh renderer with a mesh on the object
 * or below it. OnEnable and OnDisable keep the component in the shared list that RenderSystem
 * walks to call Submit.
 */
#include "engine/render/Silhouette.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/EnabledInstances.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {

Silhouette::~Silhouette() {
  EnabledInstances<Silhouette>::Remove(this);
}

const std::vector<Silhouette*>& Silhouette::EnabledSilhouettes() {
  return EnabledInstances<Silhouette>::All();
}

void Silhouette::Fields(FieldVisitor& v) {
  v.Field("color", color_);
  v.Field("pull", pull_);
}

void Silhouette::Submit(RenderFrame& frame) {
  found_ = GetComponentsInChildren<MeshRenderer>(false);
  for (const MeshRenderer* renderer : found_) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    // The pull fills the `width` slot, which for silhouettes is a depth gap, not growth: at 0.6,
    // whatever hides the mesh must be at least 0.6 units nearer.
    frame.silhouettes.push_back(OutlineInstance{renderer->GetMesh(),
                                                renderer->GetTransform().LocalToWorldMatrix(),
                                                {color_.r, color_.g, color_.b, color_.a},
                                                pull_});
  }
}

void Silhouette::OnEnable() {
  EnabledInstances<Silhouette>::Add(this);
}

void Silhouette::OnDisable() {
  EnabledInstances<Silhouette>::Remove(this);
}

}  // namespace engine
