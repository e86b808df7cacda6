/*
 * Creates screens, managers, levels and characters in answer to messages. OnCreate registers the
 * object as a listener, and each handler then picks a template and instantiates it. Screens and
 * managers are found by template name, while the other objects use prefabs and go through
 * CreateAt. Where a message has an OUT_ field, the handler puts the new object there, so the
 * sender can read the result from its own message.
 */
#include "Scripts/Manager/FabricManger.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "Scripts/Interfaces/Messages/CreationMessages.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/System/GEMP.h"
#include "Scripts/System/LogSystem.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"

namespace {

using TemplateRef = std::shared_ptr<const engine::Template>;

void ReportMissing(std::string_view what) {
  LogSystem::Log("Error: the factory has no template for " + std::string(what),
                 LogSystem::LogImportance::veryImportant, LogSystem::NotificationType::Error);
}

// Null stands for each failure here: no base data or an index outside the list. CreateAt turns
// that null into the log line.
TemplateRef LevelTemplate(const CreateLevelPrefab_Message& request) {
  const BaseDataScriptableObject* data = DataManager::BaseDataSO();
  if (!data) return nullptr;
  if (request.Type == CreateLevelPrefab_Message::LevelType::Tutorial) return data->TutorialLevel;
  const auto& levels = data->LevelInfoList;
  // The negative test comes first, because the cast would turn -1 into a huge unsigned number.
  // With three levels, indices 0 to 2 pass.
  if (request.LevelIndex < 0 || static_cast<size_t>(request.LevelIndex) >= levels.size())
    return nullptr;
  return levels[static_cast<size_t>(request.LevelIndex)].Prefab;
}

// Accepts a null list so that callers can pass on missing base data without a check; both that and
// a draw that yields nothing end as a null template.
TemplateRef RandomOf(const std::vector<TemplateRef>* list) {
  if (!list) return nullptr;
  return CommonUtils::SelectRandomElement(*list).value_or(nullptr);
}

}  // namespace

void FabricManger::Fields(engine::FieldVisitor& v) {
  v.Field("Managers", Managers);
  v.Field("UserInterface", UserInterface);
  v.Field("Entitys", Entitys);
  v.Field("Actors", Actors);
}

void FabricManger::OnCreate() {
  GEMP::AddAllInterfaceListeners(this);
}

// Undoes OnCreate. The registration was made with this object's address, so it has to end before
// the object does.
void FabricManger::OnDestroy() {
  GEMP::RemoveAllInterfaceListeners(this);
}

void FabricManger::I_UIGameScreen(Payload*) {
  CreateScreen("GameScreen");
}
void FabricManger::I_UISimpleLoadingScreen(Payload*) {
  CreateScreen("PreLoadScreen");
}
void FabricManger::I_UITitleScreen(Payload*) {
  CreateScreen("TitleScreen");
}
void FabricManger::I_CreateTutorialManager(Payload*) {
  CreateManager("TutorialManager");
}
void FabricManger::I_CreateAnalyticsManager(Payload*) {
  CreateManager("AnalyticsManager");
}
void FabricManger::I_CreateTimerManager(Payload*) {
  CreateManager("TimerManager");
}
void FabricManger::I_CreateInputManager(Payload*) {
  CreateManager("InputManager");
}
// Creates the manager of levels, not a level; the level itself comes from I_CreateLevelPrefab.
void FabricManger::I_CreateLevel(Payload*) {
  CreateManager("LevelManager");
}

void FabricManger::I_CreateLevelPrefab(Payload* data) {
  auto* request = As<CreateLevelPrefab_Message>(data);
  if (!request) return;
  engine::SceneObject* level =
      CreateAt(LevelTemplate(*request), "the level", glm::vec3(0.0f), nullptr);
  // On failure OUT_LevelGameobject keeps whatever the sender put there, so a sender should set it
  // to null beforehand and test it afterwards.
  if (!level) return;
  request->OUT_LevelGameobject = level;
  level->GetTransform().SetPosition(glm::vec3(0.0f));
}

void FabricManger::I_CreateFlyResourceView(Payload* data) {
  auto* request = As<CreateFlyResourceView_Message>(data);
  if (!request) return;
  if (engine::SceneObject* view = CreateAt(GameUtils::ResourceViewPrefab(request->ResourceType),
                                           "a resource view", request->Start, nullptr))
    request->OUT_Gameobject = view;
}

// The visitor walks off once visitors have their own component; until then it only appears.
void FabricManger::I_CreateHomeVisitor(Payload* data) {
  const auto* request = As<CreateHomeVisitor_Message>(data);
  if (!request) return;
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  CreateAt(RandomOf(base ? &base->VisitorsModelList : nullptr), "a visitor",
           request->CreatePosition, nullptr);
}

// Builds a person in two steps: a base object chosen by behaviour, then a random model as its
// child. Any behaviour other than Resident gets the customer base, and both kinds draw from the
// same model list.
void FabricManger::I_CreateMan(Payload* data) {
  auto* request = As<CreateMan_Message>(data);
  if (!request) return;
  const BaseDataScriptableObject* base = DataManager::BaseDataSO();
  if (!base) return ReportMissing("a man");
  const bool resident = request->Behavior == CreateMan_Message::BehaviorType::Resident;
  engine::SceneObject* man = CreateAt(resident ? base->ResidentBase : base->CustomerBase, "a man",
                                      request->Position, &GetSceneObject());
  if (!man) return;
  // Answered before the model is made, so a missing model still leaves the sender with the man,
  // only without a body.
  request->OUT_Gameobject = man;
  engine::SceneObject* model =
      CreateAt(RandomOf(&base->CustomerModelList), "a customer model", glm::vec3(0.0f), man);
  if (!model) return;
  // CreateAt has placed the model by world position, at the origin and not at the man. For an
  // unscaled man at (5, 0, 2) that is a local offset of (-5, 0, -2); zeroing the local position
  // brings the model onto him.
  model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  model->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Screens go under UserInterface and need InitEntity once they exist; managers, made by
// CreateManager, go under Managers without that step.
void FabricManger::CreateScreen(std::string_view templateName) {
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  if (engine::SceneObject* screen = templates.Instantiate(templateName, UserInterface.Get()))
    CommonUtils::InitEntity(*screen);
}

void FabricManger::CreateManager(std::string_view templateName) {
  engine::Engine::Current().Service<engine::Templates>().Instantiate(templateName, Managers.Get());
}

// Shared by the handlers that work from a prefab. It returns null both for a missing prefab, which
// it logs as what, and for a failed instantiation, so callers must test the result.
engine::SceneObject* FabricManger::CreateAt(const TemplateRef& prefab, std::string_view what,
                                            glm::vec3 position, engine::SceneObject* parent) {
  if (!prefab) {
    ReportMissing(what);
    return nullptr;
  }
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  engine::SceneObject* created = templates.Instantiate(*prefab, what, parent);
  if (!created) return nullptr;
  // Position and rotation are set after parenting and in world terms, so a parent's own placement
  // does not shift the new object.
  created->GetTransform().SetPosition(position);
  // glm takes w first, so this is the identity rotation; it overrides any rotation stored in the
  // template's root.
  created->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return created;
}
