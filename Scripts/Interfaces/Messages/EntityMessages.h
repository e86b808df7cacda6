/*
 * Builds commands that tell presentation entities what to show, play or report. A record's
 * constructor passes the target entity, the custom data and one fixed event to EntityMessage, then
 * fills its own fields. When the caller leaves the custom data out, its CustomId is -1 and the
 * command reaches every entity of that kind. Handlers receive a bare Payload pointer, so the event
 * a record passes up has to stay paired with its class. The two throw records ask the entity for
 * an answer, and the camera record carries a second message that the entity completes and sends
 * on.
 */
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>

#include "Scripts/Interfaces/EntityMessage.h"
#include "Scripts/Interfaces/Messages/CameraMessages.h"
#include "engine/core/Color.h"

// Setters addressed to presentation entities. Each entity acts only when the address matches.

namespace engine {
// A forward declaration is enough for the shared pointers below: a shared_ptr to an incomplete
// type can be stored, moved and destroyed, because its deleter is fixed where the pointer is first
// created.
class Sprite;
class Texture;
}  // namespace engine

class EntitySetActive_Message : public EntityMessage {
 public:
  bool Active = false;

  // The address comes last and must be spelled out, since EntityCustomData's constructor from a
  // number is explicit: a bare 3 in that place does not compile, while EntityCustomData(3) limits
  // the switch to custom id 3.
  EntitySetActive_Message(GEMP::Entity entity, bool active,
                          EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetActive),
        Active(active) {}
};

class EntityAnimatorState_Message : public EntityMessage {
 public:
  int32_t State = 0;

  // The number after the entity is the state, not the address: with 3 there and nothing after it,
  // state 3 goes to all entities of the kind.
  EntityAnimatorState_Message(GEMP::Entity entity, int32_t state,
                              EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntityAnimatorState),
        State(state) {}
};

class EntityAnimatorSetTriger_Message : public EntityMessage {
 public:
  // Owned by the record, so the sender's string may go away before delivery.
  std::string TrigerName;

  EntityAnimatorSetTriger_Message(GEMP::Entity entity, std::string trigerName,
                                  EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntityAnimatorSetTriger),
        TrigerName(std::move(trigerName)) {}
};

// Queues Message on the entity, to be emitted when its animation reaches event EventId.
class EntitySetAnimationEvent_Message : public EntityMessage {
 public:
  int32_t EventId = 0;
  // Shared because it waits on the entity after this record is gone. It is a GEMPBaseMessage and
  // not a plain Payload so that it brings its own event through MessageEvent(); records derived
  // from Payload directly, such as AnimationEvent_Message, cannot be queued here. It is not
  // cloned, so a change made through the sender's pointer before the emit shows up in what is
  // emitted.
  std::shared_ptr<GEMPBaseMessage> Message;

  EntitySetAnimationEvent_Message(GEMP::Entity entity, int32_t eventId,
                                  std::shared_ptr<GEMPBaseMessage> message,
                                  EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetAnimationEvent),
        EventId(eventId),
        Message(std::move(message)) {}
};

class EntitySetPosition_Message : public EntityMessage {
 public:
  glm::vec3 Position{};
  bool IsLocal = false;

  // isLocal has no default, so the sender has to state which kind of position it passes.
  EntitySetPosition_Message(GEMP::Entity entity, glm::vec3 position, bool isLocal,
                            EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetPosition),
        Position(position),
        IsLocal(isLocal) {}
};

// Unlike EntitySetPosition_Message this has no local flag, so the record does not say which space
// the angles refer to.
class EntitySetRotation_Message : public EntityMessage {
 public:
  // Angles in degrees about x, y and z.
  glm::vec3 Rotation{};

  EntitySetRotation_Message(GEMP::Entity entity, glm::vec3 rotation,
                            EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetRotation),
        Rotation(rotation) {}
};

// Carries either a sprite name or a sprite; the other stays empty.
class EntitySetSpriteRenderer_Message : public EntityMessage {
 public:
  std::string SpriteName;
  std::shared_ptr<const engine::Sprite> Sprite;

  // A string literal selects this form, as it converts to std::string but not to a shared_ptr.
  EntitySetSpriteRenderer_Message(GEMP::Entity entity, std::string spriteName,
                                  EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetSpriteRenderer),
        SpriteName(std::move(spriteName)) {}
  // A typed empty pointer is accepted and leaves both fields empty. A literal nullptr is ambiguous
  // between the two constructors and does not compile.
  EntitySetSpriteRenderer_Message(GEMP::Entity entity, std::shared_ptr<const engine::Sprite> sprite,
                                  EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetSpriteRenderer),
        Sprite(std::move(sprite)) {}
};

class EntitySetSpriteColor_Message : public EntityMessage {
 public:
  engine::Color Color;

  EntitySetSpriteColor_Message(GEMP::Entity entity, engine::Color color,
                               EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetSpriteColor),
        Color(color) {}
};

class EntitySetRawImage_Message : public EntityMessage {
 public:
  // Keeps the texture alive at least as long as the record; const, so receivers can show it but
  // not alter it through this pointer.
  std::shared_ptr<const engine::Texture> Texture;

  EntitySetRawImage_Message(GEMP::Entity entity, std::shared_ptr<const engine::Texture> texture,
                            EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntitySetRawImage),
        Texture(std::move(texture)) {}
};

class EntityParticleSystemPlay_Message : public EntityMessage {
 public:
  // The event alone is the command. The constructor is explicit because the defaulted address
  // makes it callable with one argument, and an entity value must not turn into a message by
  // itself.
  explicit EntityParticleSystemPlay_Message(GEMP::Entity entity,
                                            EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntityParticleSystemPlay) {}
};

class EntityParticleSystemStop_Message : public EntityMessage {
 public:
  explicit EntityParticleSystemStop_Message(GEMP::Entity entity,
                                            EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntityParticleSystemStop) {}
};

// The entity answers by emitting EventToThrow with its screen position.
class EntityThrowUIPositionEvent_Message : public EntityMessage {
 public:
  // The event of the answer, distinct from MessageEvent(), which is the event of the request.
  GEMP::Events EventToThrow;

  EntityThrowUIPositionEvent_Message(GEMP::Entity entity, GEMP::Events eventToThrow,
                                     EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntityThrowUIPositionEvent),
        EventToThrow(eventToThrow) {}
};

// The entity answers by emitting EventToThrow with its world position.
class EntityThrowPositionEvent_Message : public EntityMessage {
 public:
  // The fields match the screen position request; only the class and its bound event tell which
  // kind of position is wanted.
  GEMP::Events EventToThrow;

  EntityThrowPositionEvent_Message(GEMP::Entity entity, GEMP::Events eventToThrow,
                                   EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::EntityThrowPositionEvent),
        EventToThrow(eventToThrow) {}
};

class SetRenderPropertyColor_Message : public EntityMessage {
 public:
  // The renderer's id of the material property.
  int32_t PropertyNameId = 0;
  engine::Color Color;
  bool ResetToStart = false;
  int32_t MaterialIndex = 0;

  // resetToStart and materialIndex convert into each other silently, so their order matters: true,
  // 2 resets on material index 2, but 2, true also compiles and gives a reset on index 1.
  SetRenderPropertyColor_Message(GEMP::Entity entity, int32_t propertyNameId, engine::Color color,
                                 bool resetToStart, int32_t materialIndex,
                                 EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::SetRenderPropertyColor),
        PropertyNameId(propertyNameId),
        Color(color),
        ResetToStart(resetToStart),
        MaterialIndex(materialIndex) {}
};

class SetRenderPropertyTexture_Message : public EntityMessage {
 public:
  int32_t PropertyNameId = 0;
  std::shared_ptr<const engine::Texture> Texture;
  int32_t MaterialIndex = 0;

  SetRenderPropertyTexture_Message(GEMP::Entity entity, int32_t propertyNameId,
                                   std::shared_ptr<const engine::Texture> texture,
                                   int32_t materialIndex,
                                   EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::SetRenderPropertyTexture),
        PropertyNameId(propertyNameId),
        Texture(std::move(texture)),
        MaterialIndex(materialIndex) {}
};

// The entity offsets the inner move by its own position on each flagged axis, in place, then
// emits it; so the inner record is held by value.
class CameraMoveToEntity_Message : public EntityMessage {
 public:
  ::CameraMoveTo_Message CameraMoveTo_Message;
  // These flags add and do not replace: with OverrideX set, an inner x of 1.5 and an entity at x 4
  // give 5.5. Because the sum is written back into the inner record, delivering the same message
  // again would give 9.5, so build a new one for another move.
  bool OverrideX = false;
  bool OverrideY = false;
  bool OverrideZ = false;

  // The flags are not parameters: they start false, and the sender sets the wanted ones before
  // sending. With all three false the inner move goes out unshifted. The parameter type needs its
  // leading :: because the member of the same name hides the type inside the class.
  CameraMoveToEntity_Message(GEMP::Entity entity, ::CameraMoveTo_Message cameraMoveTo_Message,
                             EntityCustomData customData = EntityCustomData())
      : EntityMessage(entity, std::move(customData), GEMP::Events::CameraMoveToEntity),
        CameraMoveTo_Message(std::move(cameraMoveTo_Message)) {}
};
