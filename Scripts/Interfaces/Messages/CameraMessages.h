/*
 * Plain records for moving the camera, rotating it and setting its animator state. They derive
 * straight from Payload, so they carry no event of their own and the sender has to name one.
 */
#pragma once

#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Interfaces/Payload.h"

// Camera moves, as sent by the player's camera controller and relayed by entities.

class CameraMoveTo_Message : public Payload {
 public:
  // Each axis has its own flag, so a zero component can be told from an axis left alone.
  glm::vec3 OverrideOffsetViewValue{};
  bool OverrideXOffsetView = false;
  bool OverrideYOffsetView = false;
  bool OverrideZOffsetView = false;
  glm::vec3 OverrideOffsetValue{};
  bool OverrideXOffset = false;
  bool OverrideYOffset = false;
  bool OverrideZOffset = false;
  glm::vec3 EndPosition{};
  bool ForceMove = false;

  // The sender sets the overrides afterwards.
  CameraMoveTo_Message(glm::vec3 endPosition, bool force)
      : EndPosition(endPosition), ForceMove(force) {}
};

class CameraRotation_Message : public Payload {
 public:
  // The identity rotation: w comes first.
  glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool Force = false;

  CameraRotation_Message(glm::quat rotation, bool force) : Rotation(rotation), Force(force) {}
};

class CameraSetAnimatorState_Message : public Payload {
 public:
  int32_t State = 0;

  explicit CameraSetAnimatorState_Message(int32_t state) : State(state) {}
};
