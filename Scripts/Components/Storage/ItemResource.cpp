/*
 * Makes, wraps and steers the scene model behind a resource item. Each constructor obtains a
 * model, new or given, and AttachView then makes sure it carries an ItemResourceView for sliding.
 * The item keeps only references to both, so the methods look the model up on each call and do
 * nothing once it is gone. CreateModel and the reporting helpers are static and usable without an
 * item.
 */
#include "Scripts/Components/Storage/ItemResource.h"

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Components/Storage/ItemResourceView.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

// Reports a missing template but still returns a model, since CreateModel falls back to an empty
// object; the constructors can therefore always bind _view.
engine::SceneObject& ModelWithReport(ResourceType type, engine::Transform* parent,
                                     std::string_view owner) {
  if (!GameUtils::ResourceViewPrefab(type)) ItemResource::ReportMissingModel(owner, type);
  return ItemResource::CreateModel(type, parent);
}

std::string OwnerOf(const engine::Transform& parent) {
  return "the item made under " + parent.GetSceneObject().Name();
}

}  // namespace

ItemResource::ItemResource(ResourceType type)
    : Type(type), _view(&ModelWithReport(type, nullptr, "an item made at the origin")) {
  AttachView();
}

ItemResource::ItemResource(ResourceType type, engine::Transform& parent)
    : Type(type), _view(&ModelWithReport(type, &parent, OwnerOf(parent))) {
  AttachView();
}

ItemResource::ItemResource(ResourceType type, engine::SceneObject& view) : Type(type), _view(view) {
  AttachView();
}

void ItemResource::AttachView() {
  engine::SceneObject& view = *_view;
  ItemResourceView* slide = view.GetComponent<ItemResourceView>();
  // Reusing the component keeps a model that is wrapped again from gaining a second slide.
  _flyView = slide ? slide : &view.AddComponent<ItemResourceView>();
}

ItemResourceView* ItemResource::View() const {
  return _flyView.Get();
}

bool ItemResource::ViewFlying() const {
  const ItemResourceView* view = _flyView.Get();
  // A model that is gone counts as not flying, so waiting on this ends.
  return view && view->IsFlying();
}

engine::Transform* ItemResource::Transform() const {
  engine::SceneObject* view = _view.Get();
  return view ? &view->GetTransform() : nullptr;
}

void ItemResource::SetActive(bool active) const {
  if (engine::SceneObject* view = _view.Get()) view->SetActive(active);
}

void ItemResource::SetViewParent(engine::Transform& parent) const {
  engine::Transform* own = Transform();
  // A model never goes under itself or its own children; it stays where it is.
  if (own && own != &parent && !parent.IsChildOf(*own)) own->SetParent(&parent, true);
}

void ItemResource::SetViewPosition(glm::vec3 position) const {
  if (engine::Transform* own = Transform()) own->SetPosition(position);
}

void ItemResource::StartFly() const {
  if (ItemResourceView* view = _flyView.Get()) view->StartFly();
}

void ItemResource::Destroy() const {
  // Removes the model only; the item and its Type last as long as a storage shares them.
  if (engine::SceneObject* view = _view.Get()) view->GetScene().Destroy(*view);
}

engine::SceneObject& ItemResource::CreateModel(ResourceType type, engine::Transform* parent) {
  engine::SceneObject* parentObject = parent ? &parent->GetSceneObject() : nullptr;
  engine::SceneObject* model = nullptr;
  if (const auto prefab = GameUtils::ResourceViewPrefab(type)) {
    model = engine::Engine::Current().Service<engine::Templates>().Instantiate(
        *prefab, "the model of " + KindName(type), parentObject);
  }
  // Covers both a kind without a template and a template that gave no instance.
  if (!model)
    model = &engine::Engine::Current().GetScene().CreateObject(KindName(type), parentObject);
  // Set after parenting and in world space, so the model lands at the world origin even under a
  // parent standing at (5, 0, 0).
  model->GetTransform().SetPosition(glm::vec3(0.0f));
  // glm takes w first, so this is the identity rotation.
  model->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return *model;
}

void ItemResource::ReportMissingModel(std::string_view owner, ResourceType type) {
  LogSystem::Log("Error: " + std::string(owner) + " has no model for the resource kind " +
                     KindName(type) + ": ResourceViewData names no Prefab for it",
                 LogSystem::LogImportance::important, LogSystem::NotificationType::Error);
}

std::string ItemResource::KindName(ResourceType type) {
  const auto value = static_cast<int64_t>(type);
  const std::string_view name = engine::FindEnumName(EnumEntries(type), value);
  // A value of 42 with no enum name comes out as "42", which keeps the log line useful for unknown
  // kinds.
  return name.empty() ? std::to_string(value) : std::string(name);
}
