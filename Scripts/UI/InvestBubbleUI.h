#pragma once

#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Manager/Data/UnlockState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class InvestRecord;

// The bubble over a plot or a building that is still to be paid: its name, and one slot per kind
// still owed, with the kind's picture and the amount in the colour of whether the player holds
// it. It
// shows until the object opens, then hides and stops listening for good.
class InvestBubbleUI : public engine::Component, public virtual IUpdateResource {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // The ledger changed: the need colours may have.
  void I_UpdateResource(Payload* data) override;

  std::vector<engine::Ref<engine::SceneObject>> NeedResourceParenList;
  std::vector<engine::Ref<engine::Image>> NeedResourceImageList;
  std::vector<engine::Ref<engine::Text>> NeedResourceTextList;
  // What the bubble's object is called ("House", "Workshop 1/3"), just above the shown slots.
  engine::Ref<engine::Text> Title;

 protected:
  void OnCreate() override;
  // Pay-in areas settle the debt without touching the ledger, so what is owed is watched too.
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnInvestedStateChanged(UnlockState state);
  void FillSlots();
  void ShowTitle(size_t shownSlots);
  bool OwedChanged() const;
  void Unsubscribe();

  engine::Ref<InvestRecord> _invest;
  bool _isGEMPInited = false;
  engine::Event<UnlockState>::HandlerId _stateHandler = 0;
  // What the slots show, to tell when the investment moved on.
  std::vector<PlayerResourceType> _shownOwed;
};
