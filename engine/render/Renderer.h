#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;

// What an object is drawn with: a shared material and this renderer's own overrides of its
// properties. Data only for now; the draw reads the effective values below.
class Renderer : public Component {
 public:
  Renderer() = default;
  ~Renderer() override;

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

 private:
  const MaterialPropertyBlock* MaterialValues() const;

  std::shared_ptr<Material> sharedMaterial_;
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
