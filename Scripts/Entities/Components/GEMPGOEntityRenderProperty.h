#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Entities/Components/GEMPEntity.h"
#include "engine/core/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/NamedRendererProperty.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

// Overrides colours, textures and floats on every renderer at or below its object, every frame
// or, set to run once, once per change; SetRenderPropertyColor changes a colour through the bus,
// or puts back the colour the renderers had before the first change.
class GEMPGOEntityRenderProperty : public GEMPEntity, public virtual ISetRenderPropertyColor {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void I_SetRenderPropertyColor(Payload* data) override;
  void SetRunOnce(bool once);
  bool RunOnce() const { return _setOncePerStart; }
  // Takes over a RendererPropertySetter's values and its run-once choice. A template, since the
  // setter belongs to the gameplay components above the entities; anything with its public maps
  // and RunOnce() will do.
  template <class Setter>
  void Clone(const Setter& rps) {
    Colors = rps.Colors;
    Textures = rps.Textures;
    Floats = rps.Floats;
    _setOncePerStart = rps.RunOnce();
    if (!_setOncePerStart) _oneStarted = true;
  }

  // By property id (engine::PropertyId).
  std::map<int32_t, engine::Color> Colors;
  std::map<int32_t, std::shared_ptr<const engine::Texture>> Textures;
  std::map<int32_t, float> Floats;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  std::map<int32_t, engine::Color> _startColors;
  bool _setOncePerStart = false;
  bool _oneStarted = false;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  engine::MaterialPropertyBlock _propBlock;

 private:
  void ApplyTo(engine::Renderer& renderer);

  // What the scene wrote, by name; merged into the maps when created.
  std::vector<engine::NamedRendererProperty<engine::Color>> _sceneColors;
  std::vector<engine::NamedRendererProperty<std::shared_ptr<const engine::Texture>>> _sceneTextures;
  std::vector<engine::NamedRendererProperty<float>> _sceneFloats;
};
