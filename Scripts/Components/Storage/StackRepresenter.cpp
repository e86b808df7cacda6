/*
 * Keeps several piles and one index naming the pile that the next element goes to. Adding advances
 * the index and removing steps it back first, so the piles together behave as one stack. An
 * element that flies in joins its pile at once but gets its model later: AddResourceView queues
 * it, and CallbackReachdestination serves the queue from the front, which relies on flights
 * landing in the order they started.
 */
#include "Scripts/Components/Storage/StackRepresenter.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "Scripts/Components/Storage/ItemResource.h"
#include "Scripts/Components/Storage/StorageBase.h"
#include "Scripts/Components/Storage/StoragePlayer.h"
#include "Scripts/Manager/ResourceManager.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace {

// Coins reach the ledger when the picked element lands, or at once when it cannot fly.
void PayOneCoin() {
  ResourceManager::AddResourceByType(ResourceType::CURRENCY, 1, false);
}

}  // namespace

void StackRepresenter::Fields(engine::FieldVisitor& v) {
  v.Field("_verticalOffset", _verticalOffset);
  v.Field("_stackGroundPivotList", _stackGroundPivotList);
  v.Field("Storage", Storage);
}

// Built at creation rather than at start, so owners may fill the pile from their own start.
void StackRepresenter::OnCreate() {
  // A pivot without an object still makes a pile; its models are then created without a parent.
  for (const engine::Ref<engine::SceneObject>& pivot : _stackGroundPivotList)
    _verticalStackList.push_back({pivot, {}});
}

// Handles one step past either end: with 3 piles, 3 becomes 0 and -1 becomes 2. Callers first make
// sure that there is at least one pile.
int32_t StackRepresenter::Bound(int32_t i) const {
  const auto count = static_cast<int32_t>(_verticalStackList.size());
  if (i == count) return 0;
  if (i < 0) return count - 1;
  return i;
}

bool StackRepresenter::HasPiles() {
  if (!_verticalStackList.empty()) return true;
  if (!_reportedNoPiles)
    LogSystem::Log("Error: the money pile " + GetSceneObject().Name() +
                       " has no _stackGroundPivotList to pile on",
                   LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
  _reportedNoPiles = true;
  return false;
}

engine::SceneObject& StackRepresenter::CreateModel(ResourceType type, const VerticalStack& pile,
                                                   int32_t height) {
  if (!GameUtils::ResourceViewPrefab(type))
    ItemResource::ReportMissingModel("the money pile " + GetSceneObject().Name(), type);
  engine::SceneObject* base = pile.Base.Get();
  engine::SceneObject& model =
      ItemResource::CreateModel(type, base ? &base->GetTransform() : nullptr);
  // With a _verticalOffset of 0.2, height 3 puts the model 0.6 above its base, measured in the
  // base's local space.
  model.GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) * _verticalOffset *
                                        static_cast<float>(height));
  // glm takes w first, so this is the identity rotation.
  model.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return model;
}

void StackRepresenter::GenerateResource(ResourceType type) {
  if (!HasPiles()) return;
  VerticalStack& pile = _verticalStackList[static_cast<size_t>(_verticalStackIndex)];
  auto element = std::make_shared<StackElement>();
  element->Resource = type;
  pile.ElementStack.push(element);
  // The element is already pushed, so the height counts it: the first one in a pile stands at
  // height 1.
  element->Model = &CreateModel(type, pile, static_cast<int32_t>(pile.ElementStack.size()));
  _verticalStackIndex = Bound(_verticalStackIndex + 1);
}

void StackRepresenter::AddResourceView(ResourceType type, glm::vec3 start,
                                       const std::function<void()>& spendCallback) {
  if (!HasPiles()) return;
  const int32_t index = _verticalStackIndex;
  VerticalStack& pile = _verticalStackList[static_cast<size_t>(index)];
  auto element = std::make_shared<StackElement>();
  element->Resource = type;
  // The size is read before the push, so the first element of a pile lands at height 0 and the
  // second at 1. The pile index is stored as well, because _verticalStackIndex will have moved on
  // by the landing.
  _emmitedResourceQueue.push_back(
      {index, static_cast<int32_t>(pile.ElementStack.size()), element, type});
  pile.ElementStack.push(element);
  _verticalStackIndex = Bound(_verticalStackIndex + 1);
  engine::SceneObject* base = pile.Base.Get();
  // The flight may end after this component is destroyed; the reference then gives null and the
  // landing is skipped.
  const engine::Ref<StackRepresenter> self(this);
  const bool flying = base && GameUtils::CreateResourceView(
                                  start, base->GetTransform(), type, true,
                                  [self] {
                                    if (StackRepresenter* live = self.Get())
                                      live->CallbackReachdestination();
                                  },
                                  0.0f, kFlyInTime);
  // With no flight to wait for, the element lands now: a later landing would take its place.
  if (!flying) CallbackReachdestination();
  if (spendCallback) spendCallback();
}

void StackRepresenter::CallbackReachdestination() {
  if (_emmitedResourceQueue.empty()) return;
  const EmmitResource landed = _emmitedResourceQueue.front();
  _emmitedResourceQueue.pop_front();
  const VerticalStack& pile = _verticalStackList[static_cast<size_t>(landed.StackIndex)];
  landed.Element->Model = &CreateModel(landed.Resource, pile, landed.StackSize);
}

bool StackRepresenter::HasResource() const {
  if (_verticalStackList.empty()) return false;
  // The same pile RemoveResourceView would take from: with 3 piles and the index at 0, that is
  // pile 2.
  const VerticalStack& pile =
      _verticalStackList[static_cast<size_t>(Bound(_verticalStackIndex - 1))];
  return !pile.ElementStack.empty() && pile.ElementStack.top()->Model;
}

// Undoes the latest add. An element still in flight must not be taken, because its queue entry
// would later create a model for an element that is no longer in any pile.
std::shared_ptr<StackRepresenter::StackElement> StackRepresenter::RemoveResourceView() {
  if (!HasPiles()) return nullptr;
  _verticalStackIndex = Bound(_verticalStackIndex - 1);
  VerticalStack& pile = _verticalStackList[static_cast<size_t>(_verticalStackIndex)];
  if (pile.ElementStack.empty()) return nullptr;
  std::shared_ptr<StackElement> element = pile.ElementStack.top();
  pile.ElementStack.pop();
  // Only the model is destroyed; the shared pointer keeps the element alive so that the caller can
  // read its kind.
  if (engine::SceneObject* model = element->Model.Get()) model->GetScene().Destroy(*model);
  return element;
}

void StackRepresenter::OnTriggerStay(engine::Collider& other) {
  StoragePlayer* player = other.GetSceneObject().GetComponentInChildren<StoragePlayer>();
  if (!player || !HasResource()) return;
  // HasResource has just found a landed element in the pile this call reads, so the result cannot
  // be null and is used unchecked.
  const std::shared_ptr<StackElement> element = RemoveResourceView();
  // PayOneCoin captures nothing, so the payment does not depend on this pile outliving the flight.
  if (!GameUtils::CreateResourceView(GetTransform().Position(), player->GetTransform(),
                                     element->Resource, true, PayOneCoin, 0.0f, kFlyOutTime))
    PayOneCoin();
}
