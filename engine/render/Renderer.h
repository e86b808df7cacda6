#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;
struct RenderFrame;

// What an object is drawn with: a shared material and this renderer's own overrides of its
// properties. Kinds of renderer (meshes, sprites, particles, trails) add what they draw to the
// frame in Submit; the render system asks every enabled renderer of an active object.
class Renderer : public Component {
 public:
  Renderer() = default;
  ~Renderer() override;

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& EnabledRenderers();

  virtual void Submit(RenderFrame&) const {}

  const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
  }

  // Copies out and writes back whole blocks, so a caller edits a copy and commits it at once.
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }

  // The value a draw uses: this renderer's override, else the material's; empty when neither
  // has one.
  std::optional<Color> EffectiveColor(int32_t id) const;
  std::shared_ptr<const Texture> EffectiveTexture(int32_t id) const;
  std::optional<float> EffectiveFloat(int32_t id) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  const MaterialPropertyBlock* MaterialValues() const;

  std::shared_ptr<Material> sharedMaterial_;
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
