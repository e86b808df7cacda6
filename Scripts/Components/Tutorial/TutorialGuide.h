#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "Scripts/Manager/ResourceManager.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Ref.h"

namespace engine {
class FieldVisitor;
class SceneObject;
}  // namespace engine
class EntityData;
class StorageBase;

// What ends one step of the first-steps guide, read from the world as a player would see it.
#define TUTORIAL_GOAL_VALUES(X) X(Reach, 0) X(Carry, 1) X(Unload, 2) X(StorageHolds, 3) X(Opened, 4)
ENGINE_NAMED_ENUM(inline, TutorialGoal, int32_t, TUTORIAL_GOAL_VALUES)
#undef TUTORIAL_GOAL_VALUES

// Leads a new player through the first loop of the first island: the tutorial finger slides
// from the character to the next thing to do and an arrow bobs over it, one step at a time,
// until the step's goal holds. Only on the tutorial level; the step reached is the saved
// TutorialStage, so a restart resumes where the player was (or, for a step that unloads the
// stack, which is not saved, at the step that loads it). When the last step is done the
// tutorial is over: TutorialLevel becomes 1 and the progress file is written.
class TutorialGuide : public engine::Component {
 public:
  using ResourceType = ResourceManager::ResourceType;

  struct TutorialStep {
    TutorialGoal Goal = TutorialGoal::Reach;
    // Where the finger and the arrow point.
    engine::Ref<engine::SceneObject> Target;
    // Carry and Unload: the kind carried (NONE: any kind). StorageHolds: the kind held.
    ResourceType Kind = ResourceType::NONE;
    // Carry and StorageHolds: how many are enough.
    int32_t Count = 1;
    // StorageHolds: the storage that must hold them.
    engine::Ref<StorageBase> Storage;
    // Opened: the object whose state must be Open.
    engine::Ref<EntityData> State;
    // Added to the target's position, to point at one part of it.
    glm::vec3 Offset{0.0f};
    // Reach: metres from the target on the ground that count as there.
    float Radius = 1.5f;

    void Fields(engine::FieldVisitor& v);
  };

  void Fields(engine::FieldVisitor& v) override;

  // -1 once the guide has nothing more to show.
  int32_t CurrentStep() const { return _running ? _step : -1; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool GoalHolds(const TutorialStep& step) const;
  int32_t Carried(ResourceType kind) const;
  void Advance();
  void Resume();
  void Finish();
  void PointAt(const TutorialStep& step);
  void ShowFinger(bool show);
  void PlaceMarker(const TutorialStep& step);
  static glm::vec3 TargetPoint(const TutorialStep& step);

  std::vector<TutorialStep> Steps;
  // The arrow that bobs over the current target; hidden when the guide is done.
  engine::Ref<engine::SceneObject> _marker;
  // Seconds between two passes of the finger, each from where the character stands then.
  float _fingerRepeatTime = 2.5f;
  float _markerHeight = 2.6f;

  engine::Ref<engine::SceneObject> _player;
  engine::Ref<StorageBase> _carried;
  bool _running = false;
  bool _resumed = false;
  bool _fingerShown = false;
  // The current step's kind was on the back at some time during the step.
  bool _loadedThisStep = false;
  int32_t _step = 0;
  float _fingerTimer = 0.0f;
};
