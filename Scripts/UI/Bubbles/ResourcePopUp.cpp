/*
 * Fills, pops and retires a resource pop-up, and makes one from its template on request. Init sets
 * the picture, Activate writes the count, fires the trigger and starts the countdown, and OnUpdate
 * destroys the object when that runs out.
 */
#include "Scripts/UI/Bubbles/ResourcePopUp.h"

#include <string>

#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "Scripts/Utils/CommonUtils.h"
#include "Scripts/Utils/GameUtils.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ResourcePopUp::Fields(engine::FieldVisitor& v) {
  v.Field("Animator", Animator);
  v.Field("DropingText", DropingText);
  v.Field("ResourceImage", ResourceImage);
  v.Field("LifeTime", LifeTime);
}

void ResourcePopUp::Init(ResourceType kind) {
  BubbleResourceView::ShowSprite(ResourceImage.Get(), kind);
}

void ResourcePopUp::Init(const PlayerResourceType& resource) {
  // Kept for the Activate without arguments; the Init that takes a kind leaves this amount
  // untouched.
  _dropingResourceType = resource;
  Init(resource.Type);
}

void ResourcePopUp::Activate() {
  Activate(_dropingResourceType.Count);
}

void ResourcePopUp::Activate(int32_t resourceCount) {
  if (engine::Text* text = DropingText.Get())
    text->SetText(std::string("+").append(CommonUtils::ToStringHumanize(resourceCount)));
  if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(kPopTrigger);
  _timeLeft = LifeTime;
}

void ResourcePopUp::OnUpdate() {
  // Before the first Activate _timeLeft is 0, so a pop-up that is waiting does not count down.
  if (LifeTime <= 0.0f || _timeLeft <= 0.0f) return;
  _timeLeft -= engine::Time::DeltaTime();
  if (_timeLeft <= 0.0f) GetSceneObject().GetScene().Destroy(GetSceneObject());
}

ResourcePopUp* GameUtils::CreateResourcePopUp(glm::vec3 position, ResourceType resourceType,
                                              int32_t count) {
  if (!engine::Engine::Exists()) return nullptr;
  auto& templates = engine::Engine::Current().Service<engine::Templates>();
  engine::SceneObject* made = templates.Instantiate(ResourcePopUp::kTemplate);
  ResourcePopUp* popUp = made ? made->GetComponent<ResourcePopUp>() : nullptr;
  if (!popUp) return nullptr;
  made->GetTransform().SetPosition(position);
  // Must come before Activate, which copies LifeTime into _timeLeft; set later, the countdown
  // would start from the template's value.
  popUp->LifeTime = ResourcePopUp::kCreatedLifeTime;
  popUp->Init(resourceType);
  popUp->Activate(count);
  return popUp;
}
