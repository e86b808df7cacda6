/*
 * Writes a set of colors, textures and floats into the property blocks of the renderers below this
 * object. The scene's lists are merged on creation, the renderers are collected at start, and the
 * values are applied on each update or, in once mode, on a single one.
 */
#include "Scripts/Components/RendererPropertySetter.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

void RendererPropertySetter::Fields(engine::FieldVisitor& v) {
  v.Field("Colors", _sceneColors);
  v.Field("Textures", _sceneTextures);
  v.Field("Floats", _sceneFloats);
  v.Field("_setOncePerStart", _setOncePerStart);
}

void RendererPropertySetter::OnCreate() {
  engine::MergeByPropertyId(_sceneColors, Colors);
  engine::MergeByPropertyId(_sceneTextures, Textures);
  engine::MergeByPropertyId(_sceneFloats, Floats);
}

void RendererPropertySetter::OnStart() {
  _renderers.clear();
  // Collected only here, so a renderer added later is not reached.
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
    _renderers.emplace_back(renderer);
}

void RendererPropertySetter::OnUpdate() {
  if (_setOncePerStart && _oneStarted) return;
  for (const engine::Ref<engine::Renderer>& renderer : _renderers)
    if (renderer) ApplyTo(*renderer);
  _oneStarted = true;
}

void RendererPropertySetter::ApplyTo(engine::Renderer& renderer) {
  // The renderer's current block is read first, so properties not listed here keep their values
  // when it is written back.
  renderer.GetPropertyBlock(_propBlock);
  for (const auto& [id, color] : Colors) _propBlock.SetColor(id, color);
  for (const auto& [id, texture] : Textures) _propBlock.SetTexture(id, texture);
  for (const auto& [id, value] : Floats) _propBlock.SetFloat(id, value);
  renderer.SetPropertyBlock(_propBlock);
}

void RendererPropertySetter::SetRunOnce(bool once) {
  _setOncePerStart = once;
  // Turning once mode on clears the flag, so the next update applies the values one more time.
  _oneStarted = !once;
}

void RendererPropertySetter::Clone(const RendererPropertySetter& rps) {
  Colors = rps.Colors;
  Textures = rps.Textures;
  Floats = rps.Floats;
  _setOncePerStart = rps._setOncePerStart;
  if (!_setOncePerStart) _oneStarted = true;
}
