/*
 * Plays a resident's moods on its animator, paced by a timer that Sulk restarts after each sulk.
 * OnCreate finds the animator and hooks up the timer, InitEmotion starts the first wait, and
 * Rejoice ends the cycle by setting the flag that Sulk checks.
 */
#include "Scripts/Components/Resident/ResidentView.h"

#include "Scripts/System/TimerSkipGamePause.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

ResidentView::ResidentView() : _unhappyTimer(std::make_unique<TimerSkipGamePause>()) {}

ResidentView::~ResidentView() = default;

void ResidentView::OnCreate() {
  _animator = GetComponentInChildren<engine::Animator>(true);
  if (!_animator) _animator = GetComponentInParent<engine::Animator>(true);
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
  _unhappyTimer->Subscribe();
  _unhappyTimer->OnTimerComplete.push_back([this] { Sulk(); });
}

void ResidentView::OnDestroy() {
  _unhappyTimer->Unsubscribe();
}

void ResidentView::InitEmotion(float sadDelay, int32_t happyAnimState, int32_t unhappyAnimState) {
  _unhappyDelay = sadDelay;
  // Stored before the delay is checked, so Rejoice plays the chosen variant even for a resident
  // that never sulks.
  _happyAnimState = happyAnimState;
  _unhappyAnimState = unhappyAnimState;
  // No delay means no sulking, rather than a sulk every frame.
  if (_unhappyDelay <= 0.0f) return;
  _unhappyTimer->SetTimer(_unhappyDelay);
  _unhappyTimer->StartTimer();
}

// Leaves a running timer alone: when it next completes, Sulk finds the flag set and returns
// without starting another wait.
void ResidentView::Rejoice() {
  ShowEmotion(true);
  _isHappy = true;
}

void ResidentView::ShowEmotion(bool isHappy) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  animator->SetTrigger("ShowEmotion");
  animator->SetBool("Happy", isHappy);
  animator->SetInteger("State", isHappy ? _happyAnimState : _unhappyAnimState);
}

void ResidentView::Sulk() {
  if (_isHappy) return;
  ShowEmotion(false);
  _unhappyTimer->SetTimer(_unhappyDelay);
  _unhappyTimer->StartTimer();
}
