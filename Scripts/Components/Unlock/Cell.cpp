/*
 * Ties the state event of an EntityData to three effects: an animator integer, a sound and a save.
 * InitData attaches the animator's handler, announces the current state, and only then attaches
 * the other two. PlaySound is attached ahead of Save because it compares the new state with
 * _lastState, which Save overwrites. The handlers capture this cell, so OnDestroy has to detach
 * them.
 */
#include "Scripts/Components/Unlock/Cell.h"

#include "Scripts/Components/Unlock/EntityData.h"
#include "Scripts/Components/Unlock/RepeatedState.h"
#include "Scripts/Entities/Components/SFXEntity.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/SceneObject.h"

void Cell::StateSFX::Fields(engine::FieldVisitor& v) {
  v.Field("State", State);
  v.Field("SoundEffect", SoundEffect);
}

Cell::~Cell() = default;

void Cell::Fields(engine::FieldVisitor& v) {
  UnlockBase::Fields(v);
  v.Field("SFX", SFX);
  v.Field("SFXOnChangeStateList", SFXOnChangeStateList, [this] {
    return RepeatedState(SFXOnChangeStateList, [](const StateSFX& sound) { return sound.State; });
  });
}

void Cell::InitData() {
  UnlockBase::InitData();
  GEMP::AddAllInterfaceListeners(this);
  _onBus = true;
  SFXOnChangeStates.clear();
  // The first entry for a state wins: emplace ignores a later one with the same key.
  for (const StateSFX& sound : SFXOnChangeStateList) SFXOnChangeStates.emplace(sound.State, sound);
  _instanceID = GetSceneObject().GetInstanceID();
  _animator = GetComponent<engine::Animator>();
  EntityData* data = CellData.Get();
  if (!data) return;
  // Remembered apart from CellData, so the handlers are later removed from the very object they
  // were added to, even if CellData has changed since.
  _listened = data;
  _handlers.push_back(data->OnChangeState.Add([this](UnlockState s) { ChangeState(s); }));
  // Heard by the animator only: a state the level starts in is neither played nor saved.
  data->ChangeState(data->CurrentData->State);
  _handlers.push_back(data->OnChangeState.Add([this](UnlockState s) { PlaySound(s); }));
  _handlers.push_back(data->OnChangeState.Add([this](UnlockState s) { Save(s); }));
}

void Cell::ChangeState(UnlockState newState) {
  if (engine::Animator* animator = _animator.Get())
    animator->SetInteger("State", static_cast<int32_t>(newState));
}

// Stays silent without an SFXEntity, without an entry for the state, or when the state repeats:
// Open announced twice in a row plays at most once.
void Cell::PlaySound(UnlockState newState) {
  SFXEntity* sfx = SFX.Get();
  const auto sound = SFXOnChangeStates.find(newState);
  if (!sfx || newState == _lastState || sound == SFXOnChangeStates.end()) return;
  SoundPlay_Message request(_instanceID, sound->second.SoundEffect,
                            SoundEventType::PlayWithCustomVolume, -1, 1.0f, 1);
  sfx->I_SoundPlay(&request);
}

// The write waits for the cells that follow this one to change by their rules: rules are not
// applied again at the next start, so a file written before them would lose a follower's unlock.
void Cell::Save(UnlockState newState) {
  if (newState == UnlockState::Open) EntityData::SaveWhenSettled();
  _lastState = newState;
}

// Hands the current state to the animator directly, without announcing it, so neither a sound nor
// a save follows.
void Cell::UpdateAnimatorState() {
  if (const EntityData* data = CellData.Get()) ChangeState(data->CurrentData->State);
}

void Cell::StopListening() {
  if (EntityData* data = _listened.Get())
    for (const auto id : _handlers) data->OnChangeState.Remove(id);
  _handlers.clear();
  _listened.Reset();
}

void Cell::OnDestroy() {
  UnlockBase::OnDestroy();
  // A cell whose InitData did not run was never registered, so there is nothing to take off the
  // bus.
  if (_onBus) GEMP::RemoveAllInterfaceListeners(this);
  StopListening();
}
