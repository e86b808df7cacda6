#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

// The factory: answers the bus's creation requests by instantiating templates, by name for
// screens and managers, from the base data for the level, resource views and characters.
class FabricManger : public engine::Component,
                     public virtual IUIGameScreen,
                     public virtual IUISimpleLoadingScreen,
                     public virtual IUITitleScreen,
                     public virtual ICreateTutorialManager,
                     public virtual ICreateAnalyticsManager,
                     public virtual ICreateTimerManager,
                     public virtual ICreateInputManager,
                     public virtual ICreateLevel,
                     public virtual ICreateLevelPrefab,
                     public virtual ICreateFlyResourceView,
                     public virtual ICreateHomeVisitor,
                     public virtual ICreateMan {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void OnCreate() override;
  void OnDestroy() override;

  void I_UIGameScreen(Payload*) override;
  void I_UISimpleLoadingScreen(Payload*) override;
  void I_UITitleScreen(Payload*) override;
  void I_CreateTutorialManager(Payload*) override;
  void I_CreateAnalyticsManager(Payload*) override;
  void I_CreateTimerManager(Payload*) override;
  void I_CreateInputManager(Payload*) override;
  void I_CreateLevel(Payload*) override;
  void I_CreateLevelPrefab(Payload* data) override;
  void I_CreateFlyResourceView(Payload* data) override;
  void I_CreateHomeVisitor(Payload* data) override;
  void I_CreateMan(Payload* data) override;

  engine::Ref<engine::SceneObject> Managers;
  engine::Ref<engine::SceneObject> UserInterface;
  engine::Ref<engine::SceneObject> Entitys;
  engine::Ref<engine::SceneObject> Actors;

 private:
  using TemplateRef = std::shared_ptr<const engine::Template>;

  // Screen entities wait for their owner to initialise them, inactive ones included.
  void CreateScreen(std::string_view templateName);
  void CreateManager(std::string_view templateName);
  // At position, unrotated; null (logged) when the template is missing or does not build.
  static engine::SceneObject* CreateAt(const TemplateRef& prefab, std::string_view what,
                                       glm::vec3 position, engine::SceneObject* parent);
};
