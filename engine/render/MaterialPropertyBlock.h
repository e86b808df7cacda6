#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <map>
#include <memory>

#include "engine/core/Color.h"

namespace engine {

class Texture;

// Colours, textures, floats and four-float vectors by property id (PropertyId). A material holds
// its own values in one; a renderer holds another whose values override the material's for that
// renderer only.
class MaterialPropertyBlock {
 public:
  void SetColor(int32_t id, const Color& color) { colors_[id] = color; }
  void SetTexture(int32_t id, std::shared_ptr<const Texture> texture) {
    textures_[id] = std::move(texture);
  }
  void SetFloat(int32_t id, float value) { floats_[id] = value; }
  // Vectors are for shaders of content that reads them (a clip rectangle); the built-in
  // programs read none.
  void SetVector(int32_t id, glm::vec4 value) { vectors_[id] = value; }

  // Null when the block has no value of that id.
  const Color* FindColor(int32_t id) const;
  const std::shared_ptr<const Texture>* FindTexture(int32_t id) const;
  const float* FindFloat(int32_t id) const;
  const glm::vec4* FindVector(int32_t id) const;

  bool IsEmpty() const {
    return colors_.empty() && textures_.empty() && floats_.empty() && vectors_.empty();
  }
  void Clear();

  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

 private:
  std::map<int32_t, Color> colors_;
  std::map<int32_t, std::shared_ptr<const Texture>> textures_;
  std::map<int32_t, float> floats_;
  std::map<int32_t, glm::vec4> vectors_;
};

}  // namespace engine
