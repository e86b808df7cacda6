/*
 * Turns plain calls into bus messages. Most functions build one temporary record addressed by
 * entity kind and custom id and emit it, while the timer functions keep the record in a variable
 * and read back what a handler wrote into it. Screen switches and finger hints emit several
 * records in a fixed order. The one piece of state is the current screen: both switches read it to
 * know what to hide and then replace it, so showing a screen through SetActive alone leaves it out
 * of date.
 */
#include "Scripts/Utils/GempWrapper.h"

#include <utility>

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/Interfaces/Messages/FlowMessages.h"
#include "Scripts/Interfaces/Messages/TimerMessages.h"
#include "Scripts/Interfaces/Messages/TutorialMessages.h"
#include "Scripts/Interfaces/Messages/UIMessages.h"
#include "Scripts/System/GEMP.h"

namespace {

constexpr float kDefaultTickTime = 1.0f;
// The curtain's animation reaches this event when the screen is fully covered.
constexpr int32_t kCurtainClosedEvent = 1;
// Has to match the trigger name in the curtain's animator, because the queued screen swap waits
// for an event of the animation it starts.
constexpr const char* kCurtainCloseTrigger = "Preload";

// Wraps the id in the form the records take; -1 passes through unchanged.
EntityCustomData Address(int32_t customId) {
  return EntityCustomData(customId);
}

}  // namespace

// Text is taken by value and moved into the record, so a caller that passes a temporary pays for
// no copy.
void GempWrapper::SetText(GEMP::Entity entityEvent, std::string text, int32_t customId) {
  GEMP::Emit(UISetText_Message(entityEvent, std::move(text), Address(customId)));
}

void GempWrapper::SetActive(GEMP::Entity entityEvent, bool isActive, int32_t customId) {
  GEMP::Emit(EntitySetActive_Message(entityEvent, isActive, Address(customId)));
}

void GempWrapper::SetAnimatorState(GEMP::Entity entityEvent, int32_t state, int32_t customId) {
  GEMP::Emit(EntityAnimatorState_Message(entityEvent, state, Address(customId)));
}

void GempWrapper::SetAnimatorTrigger(GEMP::Entity entityEvent, std::string triggerName,
                                     int32_t customId) {
  GEMP::Emit(
      EntityAnimatorSetTriger_Message(entityEvent, std::move(triggerName), Address(customId)));
}

// The pointer is handed on rather than the record copied here, so a caller that keeps its own
// pointer should not alter the record before the event comes.
void GempWrapper::EntitySetAnimationEvent(GEMP::Entity entity, int32_t eventId, Message message) {
  GEMP::Emit(EntitySetAnimationEvent_Message(entity, eventId, std::move(message)));
}

void GempWrapper::SetRotation(GEMP::Entity entityEvent, glm::vec3 rotation, int32_t customId) {
  GEMP::Emit(EntitySetRotation_Message(entityEvent, rotation, Address(customId)));
}

void GempWrapper::SetColor(GEMP::Entity entityEvent, engine::Color color, int32_t customId) {
  GEMP::Emit(UISetColor_Message(entityEvent, color, UISetColor_Message::TypeColor::Normal,
                                Address(customId)));
}

void GempWrapper::SetFillAmount(GEMP::Entity entityEvent, float fillAmount, bool force,
                                int32_t customId) {
  GEMP::Emit(UIFillAmount_Message(entityEvent, fillAmount, force, Address(customId)));
}

void GempWrapper::SetPosition(GEMP::Entity entityEvent, glm::vec3 position, bool isLocal,
                              int32_t customId) {
  GEMP::Emit(EntitySetPosition_Message(entityEvent, position, isLocal, Address(customId)));
}

void GempWrapper::SetSprite(GEMP::Entity entityEvent, std::string spriteName, int32_t customId) {
  GEMP::Emit(
      EntitySetSpriteRenderer_Message(entityEvent, std::move(spriteName), Address(customId)));
}

// The record shares ownership of the sprite, so the sprite lives at least as long as the record.
void GempWrapper::SetSprite(GEMP::Entity entityEvent, std::shared_ptr<const engine::Sprite> sprite,
                            int32_t customId) {
  GEMP::Emit(EntitySetSpriteRenderer_Message(entityEvent, std::move(sprite), Address(customId)));
}

void GempWrapper::SetUISprite(GEMP::Entity entityEvent, std::string spriteName, int32_t customId) {
  GEMP::Emit(UISetSprite_Message(entityEvent, std::move(spriteName), Address(customId)));
}

void GempWrapper::SetUISprite(GEMP::Entity entityEvent,
                              std::shared_ptr<const engine::Sprite> sprite, int32_t customId) {
  GEMP::Emit(UISetSprite_Message(entityEvent, std::move(sprite), Address(customId)));
}

void GempWrapper::SetNativeSize(GEMP::Entity entityEvent, int32_t customId) {
  GEMP::Emit(UISetNativeSize_Message(entityEvent, Address(customId)));
}

void GempWrapper::SetInteractable(GEMP::Entity entityEvent, bool interactable, int32_t customId) {
  GEMP::Emit(UISetInteractable_Message(entityEvent, interactable, Address(customId)));
}

void GempWrapper::GamePause(bool pause) {
  GEMP::Emit(GamePause_Message(pause));
}

int32_t GempWrapper::SetTimer(float delay, Message completeMessage) {
  return EmitTimer(delay, std::move(completeMessage), nullptr, kDefaultTickTime, false);
}

int32_t GempWrapper::SetTimer(float delay, Message completeMessage, bool ignorePause) {
  return EmitTimer(delay, std::move(completeMessage), nullptr, kDefaultTickTime, ignorePause);
}

int32_t GempWrapper::SetTimer(float delay, Message completeMessage, Message tickMessage) {
  return EmitTimer(delay, std::move(completeMessage), std::move(tickMessage), kDefaultTickTime,
                   false);
}

int32_t GempWrapper::SetTimer(float delay, Message completeMessage, Message tickMessage,
                              bool ignorePause) {
  return EmitTimer(delay, std::move(completeMessage), std::move(tickMessage), kDefaultTickTime,
                   ignorePause);
}

// The type of the fourth argument alone separates this overload from the one with ignorePause:
// 0.5f is a tick time and true is a pause flag, while 0.5 or 1 converts equally well to both and
// does not compile.
int32_t GempWrapper::SetTimer(float delay, Message completeMessage, Message tickMessage,
                              float tickTime) {
  return EmitTimer(delay, std::move(completeMessage), std::move(tickMessage), tickTime, false);
}

int32_t GempWrapper::SetTimer(float delay, Message completeMessage, Message tickMessage,
                              float tickTime, bool ignorePause) {
  return EmitTimer(delay, std::move(completeMessage), std::move(tickMessage), tickTime,
                   ignorePause);
}

// All the SetTimer overloads end here, with a null tick message, a tick of 1 second and a false
// ignorePause standing in for whatever the caller left out.
int32_t GempWrapper::EmitTimer(float delay, Message completeMessage, Message tickMessage,
                               float tickTime, bool ignorePause) {
  // Kept in a named variable because the answer comes back inside it: the handler writes TimerId
  // while Emit runs, so the id can be read only afterwards and only from this same object.
  SetTimer_Message request(delay, std::move(completeMessage), std::move(tickMessage), tickTime,
                           ignorePause);
  GEMP::Emit(request);
  return request.TimerId;
}

void GempWrapper::RemoveTimer(int32_t timerId) {
  GEMP::Emit(RemoveTimer_Message(timerId));
}

float GempWrapper::GetTimerProgress(int32_t timerId) {
  // Works like EmitTimer: the handler fills NormalizedProgress during Emit, so the record must
  // outlive the call.
  GetTimerProgress_Message request(timerId);
  GEMP::Emit(request);
  return request.NormalizedProgress;
}

// Starts the curtain, then queues the swap on its closing event. The queued records hold the
// screens as they are at this call, so calls can overlap: going from A to B and then to C before
// the curtain has closed queues hide A, show B, hide B, show C, and ends on C.
void GempWrapper::ChangeUIState(GEMP::Entity newState, const Messages& additionalActions) {
  // Sent on the global route: the curtain is found by its kind in the handler.
  EntityAnimatorSetTriger_Message close(GEMP::Entity::UISimpleLoadingScreen, kCurtainCloseTrigger);
  // The cast makes Emit see the base record type; without it the record would be passed as its own
  // type.
  GEMP::Emit(static_cast<GEMPBaseMessage&>(close));
  const auto curtain = GEMP::Entity::UISimpleLoadingScreen;
  // The hide is queued before the show, so a switch to the screen already shown ends with it
  // visible.
  EntitySetAnimationEvent(curtain, kCurtainClosedEvent,
                          std::make_shared<EntitySetActive_Message>(_currentUIState, false));
  EntitySetAnimationEvent(curtain, kCurtainClosedEvent,
                          std::make_shared<EntitySetActive_Message>(newState, true));
  for (const Message& action : additionalActions)
    EntitySetAnimationEvent(curtain, kCurtainClosedEvent, action);
  // Set at once, not when the curtain has closed, so CurrentUIState already names the new screen
  // while the old one can still be visible. The next switch relies on this to hide the right
  // screen.
  _currentUIState = newState;
}

void GempWrapper::ChangeUIStateWithoutPreloadScreen(GEMP::Entity newState,
                                                    const Messages& additionalActions) {
  // Hiding comes first for the same reason as behind the curtain: if newState is the current
  // screen, the reverse order would leave it hidden.
  SetActive(_currentUIState, false);
  SetActive(newState, true);
  // Actions go out after the new screen is active, so they can address entities on it. Null ones
  // are skipped because each is dereferenced.
  for (const Message& action : additionalActions)
    if (action) GEMP::Emit(*action);
  // Replaced last, so handlers of the messages above still read the old screen from
  // CurrentUIState.
  _currentUIState = newState;
}

void GempWrapper::MoveTutorialFinger(GEMP::Entity startElementEvent, int32_t startElementId,
                                     GEMP::Entity endElementEvent, int32_t endElementId,
                                     bool isDrag) {
  // Positions are requested before the hint starts, so that the animation has its end points when
  // it begins.
  RequestHintPositions(startElementEvent, startElementId, endElementEvent, endElementId);
  StartHint(isDrag, false, false);
}

void GempWrapper::HoldTutorialFinger(GEMP::Entity holdElementEvent, int32_t elementId) {
  // The same element is both start and end, which keeps the finger in one place.
  RequestHintPositions(holdElementEvent, elementId, holdElementEvent, elementId);
  StartHint(true, true, false);
}

void GempWrapper::ClickTutorialFinger(GEMP::Entity clickElementEvent, int32_t elementId) {
  RequestHintPositions(clickElementEvent, elementId, clickElementEvent, elementId);
  // Click and hold both pass true for isDrag too; the other two flags tell them apart.
  StartHint(true, false, true);
}

void GempWrapper::RequestHintPositions(GEMP::Entity startElementEvent, int32_t startElementId,
                                       GEMP::Entity endElementEvent, int32_t endElementId) {
  // Both requests use the same record type, and the event named in each decides whether the
  // reported position becomes the start or the end of the hint.
  GEMP::Emit(EntityThrowUIPositionEvent_Message(
      startElementEvent, GEMP::Events::SetTutorialHintStartPosition, Address(startElementId)));
  GEMP::Emit(EntityThrowUIPositionEvent_Message(
      endElementEvent, GEMP::Events::SetTutorialHintEndPosition, Address(endElementId)));
}

void GempWrapper::StartHint(bool isDrag, bool isHold, bool isClick) {
  GEMP::Emit(StartTutorialHintAnimation_Message(isDrag, isHold, isClick));
  // The hint is made visible after its animation request, so it does not appear before its mode
  // has been sent.
  GEMP::Emit(TutorialHintSetActive_Message(true));
}

void GempWrapper::ResetForTests() {
  // The state is static and outlives a single test. Just the stored value changes: no message goes
  // out, so no screen is shown or hidden.
  _currentUIState = GEMP::Entity::UITitleScreen;
}
