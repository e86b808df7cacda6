#include "Scripts/Components/Player/JoystickMove.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <utility>

#include "Scripts/Interfaces/Messages/InputMessages.h"
#include "Scripts/Manager/BaseDataScriptableObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/CharacterController.h"

void JoystickMove::Fields(engine::FieldVisitor& v) {
  v.Field("_cameraYAngle", _cameraYAngle);
}

void JoystickMove::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
  Init();
}

void JoystickMove::OnDestroy() {
  _onMove.Clear();
  GEMP::RemoveAllInterfaceListeners(this);
}

void JoystickMove::Init() {
  _characterController = GetComponent<engine::CharacterController>();
  if (!_characterController)
    LogSystem::Log("JoystickMove: no CharacterController on " + GetSceneObject().Name(),
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  if (const BaseDataScriptableObject* base = DataManager::BaseDataSO())
    _characterSpeed = static_cast<float>(base->PlayerSpeed);
  PlayerPrefsDataObject* record = DataManager::PlayerData();
  if (!record) {
    LogSystem::Log("JoystickMove: no progress record, the character keeps its scene position",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
    return;
  }
  engine::Transform& transform = GetTransform();
  // A position that is no place at all waits, in the scene's position, for LoadingComplete.
  if (!engine::IsFinite(record->PlayerPosition) || glm::length(record->PlayerPosition) == 0.0f)
    record->PlayerPosition = transform.Position();
  transform.SetPosition(record->PlayerPosition);
}

void JoystickMove::I_PlayerInput(Payload* data) {
  auto* m = As<PlayerInput_Message>(data);
  if (!m) return;
  if (GameManager::GamePause && !_canControllCharacter) return;
  if (m->CurrentInput == InputType::Joystick) Move(m->Direction);
}

// Gravity pulls while the level loads, before the islands the saved states raise are up: a
// character saved on one of them drops onto the sea below and would stand inside the risen
// ground. Nothing else has moved it yet, so it goes back where it was saved.
void JoystickMove::I_LoadingComplete(Payload*) {
  const PlayerPrefsDataObject* record = DataManager::PlayerData();
  // Follows the rule in Init that a zero position means none was saved.
  if (record && glm::length(record->PlayerPosition) > 0.0f)
    GetTransform().SetPosition(record->PlayerPosition);
}

void JoystickMove::I_PlayerCompleteLevel(Payload*) {
  _canControllCharacter = false;
}

void JoystickMove::Move(glm::vec2 dir) {
  // The first zero direction after a movement reports one stop and takes no step. Further zero
  // directions do not match this test and go on to Step with no displacement.
  if (engine::IsNearlyZero(dir) && !engine::IsNearlyZero(dir - _lastMovingDir)) {
    RaiseOnMove(0.0f);
    _lastMovingDir = glm::vec2(0.0f);
    return;
  }
  // This is the speed the controller reports, not the one asked for: with a character speed of 4
  // and a reported 2, listeners get 0.5.
  const float speed = Step(ConvertJoystickInputToCameraDirection(dir));
  // A zero speed in the base data would make every fraction infinite.
  RaiseOnMove(_characterSpeed > 0.0f ? speed / _characterSpeed : 0.0f);
  _lastMovingDir = dir;
  // Recorded after the step, so the record holds where the character ended up.
  if (PlayerPrefsDataObject* record = DataManager::PlayerData())
    record->PlayerPosition = GetTransform().Position();
}

// Unlike Move, this reports only 0 or 1, leaves the progress record alone and clears the control
// flag that I_PlayerInput reads.
void JoystickMove::FreeMove(glm::vec2 dir) {
  _canControllCharacter = false;
  const float speed = Step(ConvertJoystickInputToCameraDirection(dir));
  RaiseOnMove(speed > 0.0f ? 1.0f : 0.0f);
}

float JoystickMove::Step(glm::vec3 w) {
  // A zero direction has no facing; the character keeps the one it has.
  if (!engine::IsNearlyZero(w)) GetTransform().SetRotation(engine::LookRotation(w));
  if (!_characterController) return 0.0f;
  // The direction is not normalized, so a half-pushed stick covers half the distance. At length 1,
  // speed 5 and a frame of 0.02 seconds the displacement is 0.1.
  _characterController->Move(w * _characterSpeed * engine::Time::DeltaTime());
  return glm::length(_characterController->Velocity());
}

// Turns the stick's direction about the vertical axis and keeps its length. At 0 degrees, up (0,
// 1) becomes (0, 0, 1); at 90 degrees the sine is 1 and the cosine 0, so it becomes (1, 0, 0).
glm::vec3 JoystickMove::ConvertJoystickInputToCameraDirection(glm::vec2 dir) const {
  const float theta = glm::radians(_cameraYAngle);
  const float c = glm::cos(theta);
  const float s = glm::sin(theta);
  return {dir.x * c + dir.y * s, 0.0f, -dir.x * s + dir.y * c};
}

IOnMove::ListenerId JoystickMove::AddOnMoveListener(MoveListener listener) {
  return _onMove.Add(std::move(listener));
}

void JoystickMove::RemoveOnMoveListener(ListenerId id) {
  _onMove.Remove(id);
}

void JoystickMove::RaiseOnMove(float value) {
  _onMove.Invoke(value);
}
