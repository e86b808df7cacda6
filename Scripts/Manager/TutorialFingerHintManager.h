#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

// The tutorial's pointing finger on the screen-space interface. It sits on the finger's own
// object, which it moves in screen pixels: the hand fades in at the start point, presses, moves
// to the end point leaving a trail, releases, fades out and starts over, or traces an infinity
// sign. Bus messages drive it; it hides its object until a hint is switched on.
//
// Animated per frame on game time rather than with routines: any message may restart or re-aim
// the hint between two frames, and a phase machine re-read every frame takes that up as it is.
class TutorialFingerHintManager : public engine::Component,
                                  public virtual ITutorialHintSetActive,
                                  public virtual ITutorialHintSetMovePosition,
                                  public virtual ISetTutorialHintStartPosition,
                                  public virtual ISetTutorialHintEndPosition,
                                  public virtual IStartTutorialHintAnimation,
                                  public virtual ITutorialHintInfinityPattern {
 public:
  // Offset from the pattern's centre at a step of 0..1.
  using MovingPattern = std::function<glm::vec3(float step)>;

  // The infinity sign: an upper then a lower arc on the right, then the same on the left.
  static glm::vec3 InfinityOffset(float step, float xScale, float yScale);

  void Fields(engine::FieldVisitor& v) override;

  void I_TutorialHintSetActive(Payload* data) override;
  void I_TutorialHintSetMovePosition(Payload* data) override;
  void I_SetTutorialHintStartPosition(Payload* data) override;
  void I_SetTutorialHintEndPosition(Payload* data) override;
  void I_StartTutorialHintAnimation(Payload* data) override;
  void I_TutorialHintInfinityPattern(Payload* data) override;

  engine::Ref<engine::Image> HandImage;
  engine::Ref<engine::Image> ClickImage;
  // Lies from the finger back along its +x axis; shown by its colour's alpha and a horizontal
  // fill from the finger's end, which the finger sets up when it is created.
  engine::Ref<engine::Image> TrailImage;
  float TrailMaxAlphaValue = 0.6f;
  float FadeOutAnimatioSpeed = 4.0f;
  float ClickAnimationSpeed = 4.0f;
  float MoveAnimationSpeed = 1.5f;
  float ReleaseAnimationSpeed = 4.0f;
  float FadeInAnimationSpeed = 4.0f;
  float DelayAnimationSpeed = 2.0f;
  float TrailAnimationSpeed = 1.0f;
  float InfinityXScale = 60.0f;
  float InfinityYScale = 30.0f;
  float InfinitySpeed = 0.75f;
  int32_t InfinityRepeatCount = 2;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Step(float dt);
  // True when the step completed a cycle.
  bool PatternStep(glm::vec3 centre, float dt);
  bool StepAppearance(float dt);
  bool StepTravel(float dt);
  bool StepDeparture(float dt);
  void ResetPhases();
  void StandAt(glm::vec3 position);
  void SetScale(float scale);
  void AimTrail();
  // `size` is the share of the trail cut away from its far end: 1 hides it, 0 shows it whole.
  void SetTrail(float size, float alpha);
  void ShapeTrail();
  engine::Camera* MainCamera();

  engine::Ref<engine::Camera> _mainCamera;
  bool _moveBetween = false;
  bool _isDrag = false;
  bool _isHold = false;
  bool _isClick = false;
  bool _moveByPatternAtStartPosition = false;
  bool _moveByPatternAtEndPosition = false;
  glm::vec3 _startPosition{0.0f};
  glm::vec3 _endPosition{0.0f};
  MovingPattern _movingPattern;
  float _currentPatternStep = 0.0f;
  float _patternRepeatCount = 0.0f;
  bool _isInited = false;
  float _currentDelayPosition = 0.0f;
  float _currentFadeOutPosition = 0.0f;
  float _currentStartPosition = 0.0f;
  float _currentMovePosition = 0.0f;
  float _currentFinishPosition = 0.0f;
  float _currentFadeInPosition = 0.0f;
};
