#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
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

MeshRenderer::Placement MeshRenderer::Now() const {
  const Transform& transform = GetTransform();
  return {transform.WorldStamp(), transform.LocalToWorldMatrix(), mesh_.get(), castShadows_};
}

void MeshRenderer::OnEnable() {
  Renderer::OnEnable();
  seen_ = Now();
  stillSince_ = Time::FrameCount();
  wasStatic_ = false;
}

bool MeshRenderer::StaticNow(const Placement& now, RenderFrame& frame) const {
  // A new stamp with the same matrix (a transform set to where it was) is no move.
  const bool moved = now.mesh != seen_.mesh || now.castShadows != seen_.castShadows ||
                     (now.stamp != seen_.stamp && now.model != seen_.model);
  seen_ = now;
  if (moved) {
    stillSince_ = Time::FrameCount();
    if (wasStatic_) settle_ = kResettleFrames;
  }
  const bool isStatic = Time::FrameCount() - stillSince_ >= settle_;
  if (isStatic != wasStatic_ && castShadows_) frame.staticChanged = true;
  wasStatic_ = isStatic;
  return isStatic;
}

void MeshRenderer::Submit(RenderFrame& frame) const {
  if (!mesh_) return;
  const Placement now = Now();
  static const int32_t kColor = PropertyId::FromName("_Color");
  static const int32_t kMainTex = PropertyId::FromName("_MainTex");
  const Color color = EffectiveColor(kColor).value_or(Color{});
  TextureSource texture;
  texture.asset = EffectiveTexture(kMainTex);
  frame.meshes.push_back(MeshInstance{mesh_,
                                      now.model,
                                      {color.r, color.g, color.b, color.a},
                                      std::move(texture),
                                      castShadows_,
                                      StaticNow(now, frame)});
}

}  // namespace engine
