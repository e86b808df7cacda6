/*
 * Ties an object to the message bus by an address. Init settles the address and subscribes; from
 * then on each handler passes its payload through Addressed, which drops messages of another type
 * or for another entity, and applies the rest to the object, its transform or its animator.
 * Messages can also be parked under an animation event id until that event fires. _isInited
 * records whether the entity is on the bus and keeps Init and Unsubscribe from running twice in a
 * row.
 */
#include "Scripts/Entities/Components/GEMPEntity.h"

#include "Scripts/Interfaces/Messages/EntityMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"

// Also the safety net for an entity initialised by its owner but destroyed before its object was
// ever active: it gets no OnDestroy, and must not stay on the bus.
GEMPEntity::~GEMPEntity() {
  Unsubscribe();
}

void GEMPEntity::Fields(engine::FieldVisitor& v) {
  v.Field("Entity", Entity);
  v.Field("StringEntity", StringEntity);
  v.Field("CustomData", CustomData);
  v.Field("ResourceKind", ResourceKind);
  v.Field("ManualStart", ManualStart);
}

void GEMPEntity::OnCreate() {
  // With ManualStart set, which is the default, the entity stays deaf until its owner calls Init.
  if (!ManualStart) Init();
}

void GEMPEntity::OnDestroy() {
  Unsubscribe();
}

void GEMPEntity::Init() {
  if (_isInited) return;
  // A name that does not parse leaves Entity as it was.
  if (!StringEntity.empty())
    if (auto named = GEMP::ParseEntity(StringEntity)) Entity = *named;
  if (ResourceKind != ResourceType::NONE) CustomData.CustomId = static_cast<int32_t>(ResourceKind);
  // The address is final before the entity joins the bus, since CheckProperties compares against
  // it.
  GEMP::AddAllInterfaceListeners(this);
  _animator = GetComponent<engine::Animator>();
  _isInited = true;
  // Last, so a subclass finds _animator looked up and the entity subscribed.
  AfterBaseInit();
}

void GEMPEntity::Unsubscribe() {
  if (!_isInited) return;
  GEMP::RemoveAllInterfaceListeners(this);
  _isInited = false;
}

bool GEMPEntity::CheckProperties(const EntityMessage& message) const {
  const int32_t id = message.CustomData.CustomId;
  // An id of -1 addresses every entity of the kind; an id of 7 reaches only those whose CustomId
  // is 7.
  return message.Entity == Entity && (id == -1 || id == CustomData.CustomId);
}

void GEMPEntity::EntityOnAnimationEvent(int32_t id) {
  // Looked up afresh each time: handlers may append to this list, or consume it re-entrantly.
  for (size_t next = 0;; ++next) {
    const auto waiting = animationEvents.find(id);
    if (waiting == animationEvents.end() || next >= waiting->second.size()) break;
    // A copy of the pointer keeps the message alive if a handler grows or erases the list during
    // Emit.
    const std::shared_ptr<GEMPBaseMessage> message = waiting->second[next];
    if (message) GEMP::Emit(*message);
  }
  // With two messages waiting and the first one's handler adding a third, all three go out before
  // the list is dropped.
  animationEvents.erase(id);
}

void GEMPEntity::I_EntitySetActive(Payload* data) {
  if (auto* m = Addressed<EntitySetActive_Message>(data)) GetSceneObject().SetActive(m->Active);
}

void GEMPEntity::I_EntityDestroy(Payload* data) {
  if (!Addressed<EntityMessage>(data)) return;
  // Entities below leave the bus here too, so this does not depend on when their own OnDestroy
  // runs.
  for (GEMPEntity* entity : GetSceneObject().GetComponentsInChildren<GEMPEntity>(true))
    entity->Unsubscribe();
  GetSceneObject().GetScene().Destroy(GetSceneObject());
}

void GEMPEntity::I_EntityAnimatorState(Payload* data) {
  auto* m = Addressed<EntityAnimatorState_Message>(data);
  if (m && _animator) _animator->SetInteger("State", m->State);
}

void GEMPEntity::I_EntityAnimatorSetTriger(Payload* data) {
  auto* m = Addressed<EntityAnimatorSetTriger_Message>(data);
  if (m && _animator) _animator->SetTrigger(m->TrigerName);
}

void GEMPEntity::I_EntitySetAnimationEvent(Payload* data) {
  auto* m = Addressed<EntitySetAnimationEvent_Message>(data);
  // Without an animator the message is dropped, not kept.
  if (m && _animator) animationEvents[m->EventId].push_back(m->Message);
}

void GEMPEntity::I_EntitySetPosition(Payload* data) {
  auto* m = Addressed<EntitySetPosition_Message>(data);
  if (!m) return;
  if (m->IsLocal)
    GetTransform().SetLocalPosition(m->Position);
  else
    GetTransform().SetPosition(m->Position);
}

void GEMPEntity::I_EntitySetRotation(Payload* data) {
  if (auto* m = Addressed<EntitySetRotation_Message>(data))
    GetTransform().SetEulerAngles(m->Rotation);
}
