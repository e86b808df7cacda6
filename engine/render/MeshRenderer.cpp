#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyId.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& v) {
  v.Field("mesh", mesh_);
  // The asset database hands out shared materials read-only, but a renderer's shared material is
  // meant to be edited for every user at once: that is what sharing it means.
  std::shared_ptr<const Material> material = SharedMaterial();
  v.Field("material", material);
  if (material != SharedMaterial()) SetSharedMaterial(std::const_pointer_cast<Material>(material));
  v.Field("castShadows", castShadows_);
}

void MeshRenderer::Submit(RenderFrame& frame) const {
  if (!mesh_) return;
  static const int32_t kColor = PropertyId::FromName("_Color");
  static const int32_t kMainTex = PropertyId::FromName("_MainTex");
  const Color color = EffectiveColor(kColor).value_or(Color{});
  TextureSource texture;
  texture.asset = EffectiveTexture(kMainTex);
  frame.meshes.push_back(MeshInstance{mesh_,
                                      GetTransform().LocalToWorldMatrix(),
                                      {color.r, color.g, color.b, color.a},
                                      std::move(texture),
                                      castShadows_});
}

}  // namespace engine
