#pragma once

#include <span>
#include <vector>

#include "Scripts/Interfaces/PlayerResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The bubble over a quest giver: what the current quest asks for, each amount in its need
// colour, and what it pays. Slot i is text i with picture i; slots beyond the quest's needs
// are hidden.
class QuestBubbleUI : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Shows or hides CanvasParent.
  void SetActive(bool isActive);
  void Hide() { SetActive(false); }
  // With updateLayout the horizontal layout is switched off for a frame, so that it arranges
  // the slots left shown afresh. A bubble switched off meanwhile gets its layout back at once.
  void UpdateBubbleInfo(std::span<const PlayerResourceType> neededResources,
                        const PlayerResourceType& rewardResources, bool updateLayout);

  engine::Ref<engine::SceneObject> CanvasParent;
  std::vector<engine::Ref<engine::Image>> NeedResourceImageList;
  std::vector<engine::Ref<engine::Text>> NeedResourceTextList;
  engine::Ref<engine::Image> RewardResourceImage;
  engine::Ref<engine::Text> RewardResourceText;
  // The layout group that places the slots; by its component id in the template.
  engine::Ref<engine::Component> HorizontalLayout;

 protected:
  void OnDisable() override;

 private:
  engine::Routine RearrangeLayout();
  void EndRearranging();

  bool _rearranging = false;
};
