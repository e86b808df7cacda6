/*
 * Prepares a pop-up with Init and plays it with Activate. The Init that takes a whole resource
 * stores it for the Activate without an argument; the Init that takes only a kind leaves the
 * stored amount as it was, so it belongs with the Activate that is given a count.
 */
#include "Scripts/UI/Bubbles/ResourcePopUp.h"

#include <string>

#include "Scripts/UI/Bubbles/BubbleResourceView.h"
#include "Scripts/Utils/CommonUtils.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ResourcePopUp::Fields(engine::FieldVisitor& v) {
  v.Field("Animator", Animator);
  v.Field("DropingText", DropingText);
  v.Field("ResourceImage", ResourceImage);
}

void ResourcePopUp::Init(ResourceType kind) {
  BubbleResourceView::ShowSprite(ResourceImage.Get(), kind);
}

void ResourcePopUp::Init(const PlayerResourceType& resource) {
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
}
