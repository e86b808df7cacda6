/*
 * Keeps the list of enabled renderers and finds the property values a draw uses. OnEnable and
 * OnDisable maintain the list that EnabledRenderers hands out. The three Effective lookups share
 * one path: the renderer's own block is searched by id, then the material's block through
 * MaterialValues, so a renderer can override one property and still take the others from the
 * material.
 */
#include "engine/render/Renderer.h"

#include "engine/core/EnabledInstances.h"
#include "engine/render/Material.h"

namespace engine {

// Removed here as well, so that destruction without a prior OnDisable leaves no dangling pointer
// in the list.
Renderer::~Renderer() {
  EnabledInstances<Renderer>::Remove(this);
}

const std::vector<Renderer*>& Renderer::EnabledRenderers() {
  return EnabledInstances<Renderer>::All();
}

void Renderer::OnEnable() {
  EnabledInstances<Renderer>::Add(this);
}

void Renderer::OnDisable() {
  EnabledInstances<Renderer>::Remove(this);
}

const MaterialPropertyBlock* Renderer::MaterialValues() const {
  return sharedMaterial_ ? &sharedMaterial_->Values() : nullptr;
}

std::optional<Color> Renderer::EffectiveColor(int32_t id) const {
  if (const Color* own = propertyBlock_.FindColor(id)) return *own;
  if (const MaterialPropertyBlock* m = MaterialValues())
    if (const Color* shared = m->FindColor(id)) return *shared;
  return std::nullopt;
}

std::shared_ptr<const Texture> Renderer::EffectiveTexture(int32_t id) const {
  // An entry found here wins even if the texture it holds is null; the material is then not asked.
  if (const auto* own = propertyBlock_.FindTexture(id)) return *own;
  if (const MaterialPropertyBlock* m = MaterialValues())
    if (const auto* shared = m->FindTexture(id)) return *shared;
  return nullptr;
}

std::optional<float> Renderer::EffectiveFloat(int32_t id) const {
  if (const float* own = propertyBlock_.FindFloat(id)) return *own;
  if (const MaterialPropertyBlock* m = MaterialValues())
    if (const float* shared = m->FindFloat(id)) return *shared;
  return std::nullopt;
}

}  // namespace engine
