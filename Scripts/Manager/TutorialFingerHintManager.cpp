/*
 * Moves a pointing hand through a looping row of phases, each a counter that climbs from 0 to 1 at
 * its own speed. Every frame advances the first phase still below 1, so the order of the checks in
 * the step methods is the order of the animation, and once none is left the counters return to 0.
 * Bus messages only set points, flags and the pattern, which the next frame reads as they stand.
 * Nothing moves until a move or start message has set _moveBetween.
 */
#include "Scripts/Manager/TutorialFingerHintManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "Scripts/Interfaces/Messages/TutorialMessages.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace {

// The share of its size the hand loses when pressed: it shrinks from 1 to 0.75.
constexpr float kPressedScale = 0.25f;
// Above 1, so that after clamping the ripple stays opaque for the first third of the press and
// only then fades.
constexpr float kRippleFade = 1.5f;
constexpr float kRippleGrowth = 2.0f;
// The trail image points along its +x axis; the aim turns it from the end back to the start.
constexpr glm::vec2 kDown{0.0f, -1.0f};
constexpr float kTrailAxisOffset = 90.0f;

// Counter-clockwise positive, in degrees; 0 when either direction is empty.
float SignedAngleDegrees(glm::vec2 from, glm::vec2 to) {
  // Cross and dot carry the same factor, the product of both lengths, so atan2 needs no normalised
  // input.
  const float cross = from.x * to.y - from.y * to.x;
  return glm::degrees(std::atan2(cross, glm::dot(from, to)));
}

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
  if (!image) return;
  engine::Color color = image->GetColor();
  color.a = std::clamp(alpha, 0.0f, 1.0f);
  image->SetColor(color);
}

// Interface elements keep z at 1 so the scale never flattens them.
void SetFlatScale(engine::Transform& transform, float scale) {
  transform.SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

// Distances on the screen plane: a point's z is depth, not a screen distance.
float ScreenDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a) - glm::vec2(b));
}

}  // namespace

// Each quarter of the step takes x over one half of the sign: 0 to 1, back to 0, on to -1 and
// back. The height is a sine hump that is zero at both ends of a quarter, so the arcs join without
// a jump. With scales 60 and 30, step 0.125 gives (30, 30, 0) and step 0.375 gives (30, -30, 0).
glm::vec3 TutorialFingerHintManager::InfinityOffset(float step, float xScale, float yScale) {
  float x = 0.0f;
  float side = 1.0f;
  if (step < 0.25f) {
    x = 4.0f * step;
  } else if (step < 0.5f) {
    x = 1.0f - 4.0f * (step - 0.25f);
    side = -1.0f;
  } else if (step < 0.75f) {
    x = -4.0f * (step - 0.5f);
  } else {
    x = 4.0f * (step - 0.75f) - 1.0f;
    side = -1.0f;
  }
  return {x * xScale, side * std::sin(glm::pi<float>() * std::abs(x)) * yScale, 0.0f};
}

void TutorialFingerHintManager::Fields(engine::FieldVisitor& v) {
  v.Field("HandImage", HandImage);
  v.Field("ClickImage", ClickImage);
  v.Field("TrailImage", TrailImage);
  v.Field("TrailMaxAlphaValue", TrailMaxAlphaValue);
  v.Field("FadeOutAnimatioSpeed", FadeOutAnimatioSpeed);
  v.Field("ClickAnimationSpeed", ClickAnimationSpeed);
  v.Field("MoveAnimationSpeed", MoveAnimationSpeed);
  v.Field("ReleaseAnimationSpeed", ReleaseAnimationSpeed);
  v.Field("FadeInAnimationSpeed", FadeInAnimationSpeed);
  v.Field("DelayAnimationSpeed", DelayAnimationSpeed);
  v.Field("TrailAnimationSpeed", TrailAnimationSpeed);
  v.Field("InfinityXScale", InfinityXScale);
  v.Field("InfinityYScale", InfinityYScale);
  v.Field("InfinitySpeed", InfinitySpeed);
  v.Field("InfinityRepeatCount", InfinityRepeatCount);
}

void TutorialFingerHintManager::OnCreate() {
  if (_isInited) return;
  _isInited = true;
  ShapeTrail();
  GEMP::AddAllInterfaceListeners(this);
  _mainCamera = engine::Camera::Main();
  // Hidden only after subscribing, because the message that shows the object again comes over the
  // bus.
  GetSceneObject().SetActive(false);
}

void TutorialFingerHintManager::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void TutorialFingerHintManager::OnUpdate() {
  if (_moveBetween) Step(engine::Time::DeltaTime());
}

// The trail grows out of the finger and shrinks back into it, so its fill starts at the finger's
// end (its pivot side, +x pointing back along the way the finger came).
void TutorialFingerHintManager::ShapeTrail() {
  if (!TrailImage) return;
  TrailImage->SetFillMethod(engine::FillMethod::Horizontal);
  TrailImage->SetFillOrigin(engine::Image::kOriginLeft);
  SetTrail(1.0f, 0.0f);
}

engine::Camera* TutorialFingerHintManager::MainCamera() {
  // Looked up again whenever the reference is empty, as when no main camera existed at creation.
  if (!_mainCamera) _mainCamera = engine::Camera::Main();
  return _mainCamera.Get();
}

void TutorialFingerHintManager::I_TutorialHintSetActive(Payload* data) {
  auto* m = As<TutorialHintSetActive_Message>(data);
  if (!m) return;
  GetSceneObject().SetActive(m->IsActive);
  if (!m->IsActive) return;
  // Showing the hint starts it from the delay; the points, flags and pattern set earlier stay in
  // force.
  ResetPhases();
  SetAlpha(HandImage, 0.0f);
  SetAlpha(ClickImage, 0.0f);
  SetTrail(1.0f, 0.0f);
}

void TutorialFingerHintManager::I_TutorialHintSetMovePosition(Payload* data) {
  auto* m = As<TutorialHintSetMovePosition_Message>(data);
  if (!m) return;
  glm::vec3 start = m->Start;
  glm::vec3 end = m->End;
  if (m->IsWorldCoordinate) {
    const engine::Camera* camera = MainCamera();
    if (!camera) {
      LogSystem::Log("Tutorial hint: no main camera to place world points on the screen",
                     LogSystem::LogImportance::important, LogSystem::NotificationType::Warning);
      // Nothing has been changed yet, so a hint under way keeps its old points.
      return;
    }
    // Converted once, here: the hint does not follow a camera that moves afterwards.
    start = camera->WorldToScreenPoint(start);
    end = camera->WorldToScreenPoint(end);
  }
  // The phase counters are left alone, so a running hint carries on from its current phase with
  // the new points.
  _moveBetween = true;
  _startPosition = start;
  _endPosition = end;
  StandAt(_startPosition);
  _isDrag = m->IsDragAnimation;
  AimTrail();
}

void TutorialFingerHintManager::I_SetTutorialHintStartPosition(Payload* data) {
  // Only stores the point. The trail is turned by AimTrail, so send both points before the start
  // message.
  if (auto* position = As<BoxedVector3>(data)) _startPosition = position->Value;
}

void TutorialFingerHintManager::I_SetTutorialHintEndPosition(Payload* data) {
  if (auto* position = As<BoxedVector3>(data)) _endPosition = position->Value;
}

void TutorialFingerHintManager::I_StartTutorialHintAnimation(Payload* data) {
  auto* m = As<StartTutorialHintAnimation_Message>(data);
  if (!m) return;
  _moveBetween = true;
  _isDrag = m->IsDragAnimation;
  _isHold = m->IsHoldAnimation;
  _isClick = m->IsClickAnimation;
  // A hold or a click switches off the trail's whole object; a later start message with neither
  // flag brings it back.
  if (TrailImage) TrailImage->GetSceneObject().SetActive(!_isHold && !_isClick);
  AimTrail();
}

void TutorialFingerHintManager::I_TutorialHintInfinityPattern(Payload* data) {
  auto* m = As<TutorialHintInfinityPattern_Message>(data);
  if (!m) return;
  // The scales are read on each call, so changing the fields reshapes a pattern already running.
  _movingPattern = [this](float step) {
    return InfinityOffset(step, InfinityXScale, InfinityYScale);
  };
  _moveByPatternAtStartPosition = m->MoveByPatternAtStartPosition;
  _moveByPatternAtEndPosition = m->MoveByPatternAtEndPosition;
  _currentPatternStep = 0.0f;
  _patternRepeatCount = 0.0f;
}

void TutorialFingerHintManager::Step(float dt) {
  // While this flag is set the phases below are never reached, and the ignored result lets the
  // pattern loop without end.
  if (_moveByPatternAtStartPosition && _movingPattern) {
    PatternStep(_startPosition, dt);
    SetAlpha(HandImage, 1.0f);
    return;
  }
  // Each call returns true if it used the frame, so the short circuit lets one phase advance per
  // frame. The frame that finds them all finished only resets.
  if (StepAppearance(dt) || StepTravel(dt) || StepDeparture(dt)) return;
  ResetPhases();
}

bool TutorialFingerHintManager::PatternStep(glm::vec3 centre, float dt) {
  StandAt(centre + _movingPattern(_currentPatternStep));
  // At a speed of 0.75 one cycle takes about 1.33 seconds; whatever runs past 1 is dropped at the
  // restart.
  _currentPatternStep += dt * InfinitySpeed;
  SetTrail(1.0f, 0.0f);
  if (_currentPatternStep < 1.0f) return false;
  _currentPatternStep = 0.0f;
  return true;
}

// The delay, the fade-in and the press, all at the start point.
bool TutorialFingerHintManager::StepAppearance(float dt) {
  // Half a second at a speed of 2. It also restores the full scale and hides hand and ripple,
  // whatever the last loop left.
  if (_currentDelayPosition < 1.0f) {
    _currentDelayPosition += dt * DelayAnimationSpeed;
    StandAt(_startPosition);
    SetScale(1.0f);
    SetAlpha(HandImage, 0.0f);
    SetAlpha(ClickImage, 0.0f);
    return true;
  }
  // Despite the counter's name the hand appears here, its alpha rising with the counter.
  if (_currentFadeOutPosition < 1.0f) {
    _currentFadeOutPosition += dt * FadeOutAnimatioSpeed;
    SetAlpha(HandImage, _currentFadeOutPosition);
    StandAt(_startPosition);
    return true;
  }
  // Skipped without a drag, which leaves the hand at full scale.
  if (_currentStartPosition < 1.0f && _isDrag) {
    _currentStartPosition += dt * ClickAnimationSpeed;
    const float pressed = std::clamp(_currentStartPosition, 0.0f, 1.0f);
    SetScale(1.0f - kPressedScale * pressed);
    SetAlpha(ClickImage, (1.0f - _currentStartPosition) * kRippleFade);
    if (ClickImage) SetFlatScale(ClickImage->GetTransform(), kRippleGrowth * pressed);
    StandAt(_startPosition);
    return true;
  }
  return false;
}

// The move to the end point and the pattern traced there.
bool TutorialFingerHintManager::StepTravel(float dt) {
  if (_currentMovePosition < 1.0f) {
    // A click completes the whole way in one step, so the hand jumps to the end point.
    _currentMovePosition += _isClick ? 1.0f : dt * MoveAnimationSpeed;
    const float moved = std::clamp(_currentMovePosition, 0.0f, 1.0f);
    glm::vec3 position = _startPosition + (_endPosition - _startPosition) * moved;
    position.z = 0.0f;
    StandAt(position);
    const float length = ScreenDistance(_endPosition, _startPosition);
    // A hold or a click on one element has no length to measure the trail by.
    const float alpha =
        length > 0.0f ? ScreenDistance(_startPosition, position) * TrailAnimationSpeed / length
                      : 0.0f;
    // Halfway along, at a trail speed of 1, alpha is 0.5: half the trail is filled. At the end it
    // is filled whole, its opacity capped by SetTrail.
    SetTrail(1.0f - alpha, alpha);
    return true;
  }
  // ResetPhases does not clear the repeat count; only a new pattern message does, so later loops
  // pass over a finished pattern.
  if (_moveByPatternAtEndPosition && _movingPattern &&
      _patternRepeatCount < static_cast<float>(InfinityRepeatCount)) {
    if (PatternStep(_endPosition, dt)) _patternRepeatCount += 1.0f;
    return true;
  }
  return false;
}

// The release and the fade-out, at the end point.
bool TutorialFingerHintManager::StepDeparture(float dt) {
  if (_currentFinishPosition < 1.0f && _isDrag) {
    _currentFinishPosition += dt * ReleaseAnimationSpeed;
    const float released = _currentFinishPosition;
    // The press in reverse: 0.75 at the start, 0.875 halfway, 1 when released.
    SetScale(1.0f - kPressedScale * (1.0f - std::clamp(released, 0.0f, 1.0f)));
    StandAt(_endPosition);
    SetTrail(released, 1.0f - released);
    return true;
  }
  if (_currentFadeInPosition < 1.0f) {
    _currentFadeInPosition += dt * FadeOutAnimatioSpeed;
    SetAlpha(HandImage, 1.0f - _currentFadeInPosition);
    StandAt(_endPosition);
    // After a drag the release has already drawn the trail in, so here it shrinks only for a hint
    // without one.
    if (!_isDrag) SetTrail(_currentFadeInPosition, 1.0f - _currentFadeInPosition);
    return true;
  }
  return false;
}

// All six go back together, since a counter left at 1 would have its phase skipped in the next
// loop. The pattern's step and count are kept apart.
void TutorialFingerHintManager::ResetPhases() {
  _currentDelayPosition = 0.0f;
  _currentFadeOutPosition = 0.0f;
  _currentStartPosition = 0.0f;
  _currentMovePosition = 0.0f;
  _currentFinishPosition = 0.0f;
  _currentFadeInPosition = 0.0f;
}

void TutorialFingerHintManager::StandAt(glm::vec3 position) {
  GetTransform().SetPosition(position);
}

void TutorialFingerHintManager::SetScale(float scale) {
  SetFlatScale(GetTransform(), scale);
}

void TutorialFingerHintManager::AimTrail() {
  if (TrailImage) {
    // For a move from (0, 0) to (100, 0) the backward direction is (-100, 0) and the angle 90, so
    // the turn is -180 degrees and the image's +x axis points back to the start.
    const float angle = SignedAngleDegrees(glm::vec2(_startPosition - _endPosition), kDown);
    const float turn = glm::radians(-(angle + kTrailAxisOffset));
    TrailImage->GetTransform().SetLocalRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)));
  }
  // Hidden after each new aim, until a travel step draws it along the new line.
  SetTrail(1.0f, 0.0f);
}

void TutorialFingerHintManager::SetTrail(float size, float alpha) {
  if (!TrailImage) return;
  TrailImage->SetFillAmount(1.0f - std::clamp(size, 0.0f, 1.0f));
  engine::Color color = TrailImage->GetColor();
  // TrailMaxAlphaValue must not be negative: std::clamp requires its lower bound not to exceed the
  // upper.
  color.a = std::clamp(alpha, 0.0f, TrailMaxAlphaValue);
  TrailImage->SetColor(color);
}
