#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <stack>
#include <vector>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StorageBase;

// A money pile: vertical piles of models over their ground bases, filled round-robin, that the
// player empties by standing in the trigger, one element per physics step, newest first. Each
// element picked flies to the player's stack and pays one CURRENCY on arrival, whatever its
// kind. Nothing of it is saved.
class StackRepresenter : public engine::Component {
 public:
  class StackElement {
   public:
    // Empty while the element's flying view has not landed.
    engine::Ref<engine::SceneObject> Model;
    ResourceType Resource = ResourceType::NONE;
  };
  class EmmitResource {
   public:
    int32_t StackIndex = 0;
    // The pile's element count before the element was added.
    int32_t StackSize = 0;
    std::shared_ptr<StackElement> Element;
    ResourceType Resource = ResourceType::NONE;
  };
  class VerticalStack {
   public:
    engine::Ref<engine::SceneObject> Base;
    std::stack<std::shared_ptr<StackElement>, std::vector<std::shared_ptr<StackElement>>>
        ElementStack;
  };

  // Owners test it for fullness; the pile never changes it.
  engine::Ref<StorageBase> Storage;

  void Fields(engine::FieldVisitor& v) override;

  // An element with its model at once, one element height above the pile's top.
  void GenerateResource(ResourceType type);
  // An element that flies in from start and lands on the pile's top; spendCallback, when given,
  // runs once the flight has started.
  void AddResourceView(ResourceType type, glm::vec3 start,
                       const std::function<void()>& spendCallback = {});
  // Takes the newest element; check HasResource first.
  std::shared_ptr<StackElement> RemoveResourceView();
  // Whether the newest element has landed, so that it can be taken.
  bool HasResource() const;
  // Gives the oldest element still in flight its model.
  virtual void CallbackReachdestination();

  const std::vector<VerticalStack>& VerticalStacks() const { return _verticalStackList; }
  int32_t VerticalStackIndex() const { return _verticalStackIndex; }

 protected:
  void OnCreate() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  static constexpr float kFlyInTime = 0.2f;
  static constexpr float kFlyOutTime = 0.1f;

  // The pile index i names, wrapping at either end.
  int32_t Bound(int32_t i) const;
  // The model of the kind under the pile's base, `height` elements up, unrotated.
  engine::SceneObject& CreateModel(ResourceType type, const VerticalStack& pile, int32_t height);
  // False, with one line the first time, when the scene gave no pile.
  bool HasPiles();

  float _verticalOffset = 0.0f;
  std::vector<engine::Ref<engine::SceneObject>> _stackGroundPivotList;
  std::vector<VerticalStack> _verticalStackList;
  std::deque<EmmitResource> _emmitedResourceQueue;
  int32_t _verticalStackIndex = 0;
  bool _reportedNoPiles = false;
};
