#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

// Gives its object's renderer its own main texture, tint and occlusion texture through the
// renderer's override block, so objects sharing a material differ without copies of it.
class MaterialInstance : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  bool UpdateInRuntime = false;
  std::shared_ptr<const engine::Texture> ManinTexture;
  engine::Color TintColor{};
  std::shared_ptr<const engine::Texture> AmbientOcclusionTexture;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Apply();

  engine::Ref<engine::Renderer> _rend;
  engine::MaterialPropertyBlock _propBlock;
  int32_t _mainTexId = 0;
  int32_t _colorId = 0;
  int32_t _aoTexId = 0;
};
