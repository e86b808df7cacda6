/*
 * Writes the configured colours, textures and floats into the property blocks of the renderers
 * collected at start. OnCreate merges the scene's named values into the maps by id, and OnUpdate
 * applies the maps to each renderer. _setOncePerStart and _oneStarted together decide whether an
 * update still has work to do. A colour message edits the map and rearms a single pass.
 */
#include "Scripts/Entities/Components/GEMPGOEntityRenderProperty.h"

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

// The colour a renderer's material gives the property; white, the neutral tint, when it gives
// none.
engine::Color MaterialColor(const engine::Renderer& renderer, int32_t id) {
  if (const auto& material = renderer.SharedMaterial())
    if (const engine::Color* color = material->Values().FindColor(id)) return *color;
  return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

void GEMPGOEntityRenderProperty::Fields(engine::FieldVisitor& v) {
  GEMPEntity::Fields(v);
  v.Field("Colors", _sceneColors);
  v.Field("Textures", _sceneTextures);
  v.Field("Floats", _sceneFloats);
  v.Field("_setOncePerStart", _setOncePerStart);
}

void GEMPGOEntityRenderProperty::OnCreate() {
  // The maps are filled before the base OnCreate, which may subscribe this entity to the bus.
  engine::MergeByPropertyId(_sceneColors, Colors);
  engine::MergeByPropertyId(_sceneTextures, Textures);
  engine::MergeByPropertyId(_sceneFloats, Floats);
  GEMPEntity::OnCreate();
}

void GEMPGOEntityRenderProperty::OnStart() {
  _renderers.clear();
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
    _renderers.emplace_back(renderer);
}

void GEMPGOEntityRenderProperty::OnUpdate() {
  if (_setOncePerStart && _oneStarted) return;
  for (const engine::Ref<engine::Renderer>& renderer : _renderers)
    if (renderer) ApplyTo(*renderer);
  _oneStarted = true;
}

void GEMPGOEntityRenderProperty::ApplyTo(engine::Renderer& renderer) {
  // Starts from the renderer's current block, so properties that are not overridden here keep
  // their values.
  renderer.GetPropertyBlock(_propBlock);
  for (const auto& [id, color] : Colors) {
    // Recorded once per id, from the first renderer handled, and read from the material, so an
    // earlier override in the block does not affect it.
    if (!_startColors.contains(id)) _startColors[id] = MaterialColor(renderer, id);
    _propBlock.SetColor(id, color);
  }
  for (const auto& [id, texture] : Textures) _propBlock.SetTexture(id, texture);
  for (const auto& [id, value] : Floats) _propBlock.SetFloat(id, value);
  renderer.SetPropertyBlock(_propBlock);
}

void GEMPGOEntityRenderProperty::I_SetRenderPropertyColor(Payload* data) {
  auto* m = Addressed<SetRenderPropertyColor_Message>(data);
  if (!m) return;
  _setOncePerStart = true;
  // The new colour reaches the renderers at the next update, not within this call.
  _oneStarted = false;
  if (!m->ResetToStart) {
    // A reset for an id with no recorded start colour changes nothing in the map.
    Colors[m->PropertyNameId] = m->Color;
  } else if (const auto start = _startColors.find(m->PropertyNameId); start != _startColors.end()) {
    Colors[m->PropertyNameId] = start->second;
  }
}

void GEMPGOEntityRenderProperty::SetRunOnce(bool once) {
  _setOncePerStart = once;
  // Passing true clears the flag, so one more pass runs before updates stop; with false the flag
  // has no effect in OnUpdate.
  _oneStarted = !once;
}
