/*
 * Detects taps on a world object by polling the pointer each update and casting a ray from the
 * main camera. A press over the object stores its position and time; the release is then compared
 * with them, and a tap emits ButtonEvent. Two more handlers play and stop a particle system found
 * at initialisation.
 */
#include "Scripts/Entities/Components/GEMPGOEntityButton.h"

#include <glm/geometric.hpp>

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

void GEMPGOEntityButton::Fields(engine::FieldVisitor& v) {
  GEMPGOEntity::Fields(v);
  v.Field("ButtonEvent", ButtonEvent);
  v.Field("ButtonEventString", ButtonEventString);
}

void GEMPGOEntityButton::AfterBaseInit() {
  GEMPGOEntity::AfterBaseInit();
  _particle = GetComponentInChildren<engine::ParticleSystem>(true);
  if (auto named = GEMP::ParseEvent(ButtonEventString)) ButtonEvent = *named;
}

void GEMPGOEntityButton::OnUpdate() {
  // With ManualStart set, updates can come before Init, when ButtonEventString has not been
  // resolved yet.
  if (!_isInited) return;
  const engine::Input& input = engine::Input::Current();
  const glm::vec2 pointer = input.PointerPosition();
  // The press is tested before the release, so both can be handled within one update.
  if (input.GetPointerDown() && PointerOver(pointer)) OnMouseDown(pointer);
  // A release ends the press wherever the pointer is; PointerOver only decides whether it may
  // count as a tap.
  if (input.GetPointerUp() && _pressed) {
    _upAsButton = PointerOver(pointer);
    OnMouseUp(pointer);
  }
}

bool GEMPGOEntityButton::PointerOver(glm::vec2 screenPoint) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  const auto hit =
      engine::Engine::Current().Service<engine::PhysicsWorld>().Raycast(ray.origin, ray.direction);
  if (!hit || !hit->collider) return false;
  // Climbs from the object that was hit towards the root, so a collider on a child counts as this
  // object.
  for (const engine::SceneObject* o = &hit->collider->GetSceneObject(); o; o = o->Parent())
    if (o == &GetSceneObject()) return true;
  return false;
}

void GEMPGOEntityButton::OnMouseDown(glm::vec2 screenPoint) {
  _pressed = true;
  _startClickPos = screenPoint;
  _startClickTime = static_cast<float>(engine::Time::TimeSinceLevelLoad());
}

void GEMPGOEntityButton::OnMouseUp(glm::vec2 screenPoint) {
  _pressed = false;
  const float held = static_cast<float>(engine::Time::TimeSinceLevelLoad()) - _startClickTime;
  // The distance limit is inclusive and the time limit is not. An unmoved pointer held for 0.15 s
  // passes; one held for 0.2 s, or moved by a whole pixel (1 > 0.04), does not.
  const bool tap = glm::distance(screenPoint, _startClickPos) <= kTapSlop && held < kTapTime;
  if (tap && _upAsButton && !CommonUtils::CheckTouchOverUI()) GEMP::Emit(ButtonEvent, &CustomData);
  _upAsButton = false;
}

void GEMPGOEntityButton::I_EntityParticleSystemPlay(Payload* data) {
  if (Addressed<EntityParticleSystemPlay_Message>(data) && _particle) _particle->Play();
}

void GEMPGOEntityButton::I_EntityParticleSystemStop(Payload* data) {
  if (Addressed<EntityParticleSystemStop_Message>(data) && _particle) _particle->Stop();
}
