#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/NamedRendererProperty.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

// Overrides colours, textures and floats on every renderer at or below its object, every frame
// or, when set to run once, once per change.
class RendererPropertySetter : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void SetRunOnce(bool once);
  bool RunOnce() const { return _setOncePerStart; }
  // Takes over the other setter's values and its run-once choice.
  void Clone(const RendererPropertySetter& rps);

  // By property id (engine::PropertyId).
  std::map<int32_t, engine::Color> Colors;
  std::map<int32_t, std::shared_ptr<const engine::Texture>> Textures;
  std::map<int32_t, float> Floats;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ApplyTo(engine::Renderer& renderer);

  // What the scene wrote, by name; merged into the maps when created.
  std::vector<engine::NamedRendererProperty<engine::Color>> _sceneColors;
  std::vector<engine::NamedRendererProperty<std::shared_ptr<const engine::Texture>>> _sceneTextures;
  std::vector<engine::NamedRendererProperty<float>> _sceneFloats;

  bool _setOncePerStart = false;
  bool _oneStarted = false;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  engine::MaterialPropertyBlock _propBlock;
};
