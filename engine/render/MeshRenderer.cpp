#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& v) {
  v.Field("mesh", meshName_);
  v.Field("material", materialName_);
  v.Field("castShadows", castShadows_);
}

void MeshRenderer::Submit(RenderFrame& frame) const {
  if (!mesh_) return;
  frame.meshes.push_back(MeshInstance{mesh_, GetTransform().LocalToWorldMatrix(), glm::vec4(1.0f),
                                      {}, castShadows_});
}

}  // namespace engine
