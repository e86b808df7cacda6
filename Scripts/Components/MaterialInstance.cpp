/*
 * Writes a texture, a tint and an occlusion texture into the renderer's property block, once at
 * creation and again on every update while UpdateInRuntime is set. Without a renderer it does
 * nothing.
 */
#include "Scripts/Components/MaterialInstance.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

void MaterialInstance::Fields(engine::FieldVisitor& v) {
  v.Field("UpdateInRuntime", UpdateInRuntime);
  v.Field("ManinTexture", ManinTexture);
  v.Field("TintColor", TintColor);
  v.Field("AmbientOcclusionTexture", AmbientOcclusionTexture);
}

void MaterialInstance::OnCreate() {
  _rend = GetComponent<engine::Renderer>();
  // Ids are resolved once, before the first Apply, which may then run each frame without looking
  // up names.
  _mainTexId = engine::PropertyId::FromName("_MainTex");
  _colorId = engine::PropertyId::FromName("_Color");
  _aoTexId = engine::PropertyId::FromName("_AOTex");
  Apply();
}

void MaterialInstance::OnUpdate() {
  if (UpdateInRuntime) Apply();
}

void MaterialInstance::Apply() {
  if (!_rend) return;
  // Starting from the renderer's present block keeps the properties that this component does not
  // set.
  _rend->GetPropertyBlock(_propBlock);
  // Without a texture of its own the material's texture shows through.
  if (ManinTexture) _propBlock.SetTexture(_mainTexId, ManinTexture);
  _propBlock.SetColor(_colorId, TintColor);
  if (AmbientOcclusionTexture) _propBlock.SetTexture(_aoTexId, AmbientOcclusionTexture);
  _rend->SetPropertyBlock(_propBlock);
}
