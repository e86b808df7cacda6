/*
 * Pairs each clip event's id with the scene-set AnimationEventType and emits both; the message
 * lives on the stack, only for that call.
 */
#include "Scripts/Components/AnimationEvent.h"

#include "Scripts/Interfaces/Messages/CharacterMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/assets/FieldVisitor.h"

void AnimationEvent::Fields(engine::FieldVisitor& v) {
  v.Field("AnimationEventType", AnimationEventType);
}

void AnimationEvent::OnAnimationEvent(int id) {
  AnimationEvent_Message message(AnimationEventType, id);
  GEMP::Emit(GEMP::Events::AnimationEvent, &message);
}
