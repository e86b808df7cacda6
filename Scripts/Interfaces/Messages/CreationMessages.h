/*
 * Records that ask for levels, flying resource views and people to be created. Each constructor
 * fixes the event and takes the inputs, except for the level request, whose fields are set
 * afterwards. Results come back through the record itself, so the sender has to keep it in a
 * variable across Emit. The home visitor request returns no object and carries a counter instead.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <span>
#include <utility>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"

// Creation requests answered by the factory. OUT_ fields are written during delivery and read by
// the sender once Emit returns; they stay empty when nobody answers.

namespace engine {
class SceneObject;
}

// Counts the objects a cut scene has asked for; owned by the scene, not by the message.
class ICreatedObjectsCounter;

class CreateLevelPrefab_Message : public GEMPBaseMessage {
 public:
#define LEVEL_TYPE_VALUES(X) X(Tutorial, 0) X(Normal, 1)
  // Passes friend where the namespace-scope enums pass inline, because this enum is nested in a
  // class.
  ENGINE_NAMED_ENUM(friend, LevelType, int32_t, LEVEL_TYPE_VALUES)
#undef LEVEL_TYPE_VALUES

  LevelType Type = LevelType::Tutorial;
  int32_t LevelIndex = 0;
  // Test this before use: it is still empty if no handler filled it.
  engine::Ref<engine::SceneObject> OUT_LevelGameobject;

  // The sender fills Type and LevelIndex.
  CreateLevelPrefab_Message() : GEMPBaseMessage(GEMP::Events::CreateLevelPrefab) {}
};

class CreateFlyResourceView_Message : public GEMPBaseMessage {
 public:
  ::ResourceType ResourceType = ::ResourceType::NONE;
  glm::vec3 Start{};
  // Not taken by the constructor, so the sender assigns it before Emit. Calling an empty
  // std::function throws, so check it first.
  std::function<void()> EndAction;
  engine::Ref<engine::SceneObject> OUT_Gameobject;

  CreateFlyResourceView_Message(::ResourceType type, glm::vec3 start)
      : GEMPBaseMessage(GEMP::Events::CreateFlyResourceView), ResourceType(type), Start(start) {}
};

class CreateHomeVisitor_Message : public GEMPBaseMessage {
 public:
  glm::vec3 CreatePosition{};
  glm::vec3 DestinationPosition{};
  // A borrowed pointer that may be null. Whoever keeps it after the delivery depends on the
  // scene's counter still being alive.
  ICreatedObjectsCounter* Counter = nullptr;

  CreateHomeVisitor_Message(glm::vec3 create, glm::vec3 destination,
                            ICreatedObjectsCounter* counter)
      : GEMPBaseMessage(GEMP::Events::CreateHomeVisitor),
        CreatePosition(create),
        DestinationPosition(destination),
        Counter(counter) {}
};

class CreateMan_Message : public GEMPBaseMessage {
 public:
#define BEHAVIOR_TYPE_VALUES(X) X(Customer, 0) X(Resident, 1)
  ENGINE_NAMED_ENUM(friend, BehaviorType, int32_t, BEHAVIOR_TYPE_VALUES)
#undef BEHAVIOR_TYPE_VALUES

  engine::Ref<engine::SceneObject> Parent;
  glm::vec3 Position{};
  BehaviorType Behavior = BehaviorType::Customer;
  engine::Ref<engine::SceneObject> OUT_Gameobject;

  // The parent is taken by value and moved into the field, so the record holds its own reference.
  CreateMan_Message(engine::Ref<engine::SceneObject> parent, glm::vec3 position,
                    BehaviorType behavior)
      : GEMPBaseMessage(GEMP::Events::CreateMan),
        Parent(std::move(parent)),
        Position(position),
        Behavior(behavior) {}
};

class CreateCustomer_Message : public GEMPBaseMessage {
 public:
  // An empty reference is accepted here; the constructor does not check it.
  engine::Ref<engine::SceneObject> Parent;
  glm::vec3 Position{};
  engine::Ref<engine::SceneObject> OUT_Gameobject;

  CreateCustomer_Message(engine::Ref<engine::SceneObject> parent, glm::vec3 position)
      : GEMPBaseMessage(GEMP::Events::CreateCustomer),
        Parent(std::move(parent)),
        Position(position) {}
};

class CreateResident_Message : public GEMPBaseMessage {
 public:
  engine::Ref<engine::SceneObject> Parent;
  glm::vec3 Position{};
  engine::Ref<engine::SceneObject> OUT_Gameobject;

  CreateResident_Message(engine::Ref<engine::SceneObject> parent, glm::vec3 position)
      : GEMPBaseMessage(GEMP::Events::CreateResident),
        Parent(std::move(parent)),
        Position(position) {}
};
