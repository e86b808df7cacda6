#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "Scripts/Interfaces/GEMPVocabulary.h"
#include "engine/core/Color.h"

namespace engine {
class Sprite;
}

// One-call bus operations: each builds its records and emits them. It also owns which top-level
// screen is shown, and switches screens behind the curtain so the player never sees the swap.
class GempWrapper {
 public:
  using Message = std::shared_ptr<GEMPBaseMessage>;
  using Messages = std::vector<Message>;

  // Entity setters; customId -1 addresses every entity of the kind.
  static void SetText(GEMP::Entity entityEvent, std::string text, int32_t customId = -1);
  static void SetActive(GEMP::Entity entityEvent, bool isActive, int32_t customId = -1);
  static void SetAnimatorState(GEMP::Entity entityEvent, int32_t state, int32_t customId = -1);
  static void SetAnimatorTrigger(GEMP::Entity entityEvent, std::string triggerName,
                                 int32_t customId = -1);
  // Queues message on every entity of the kind, to be emitted at its animation event eventId.
  static void EntitySetAnimationEvent(GEMP::Entity entity, int32_t eventId, Message message);
  // Angles in degrees.
  static void SetRotation(GEMP::Entity entityEvent, glm::vec3 rotation, int32_t customId = -1);
  static void SetColor(GEMP::Entity entityEvent, engine::Color color, int32_t customId = -1);
  static void SetFillAmount(GEMP::Entity entityEvent, float fillAmount, bool force,
                            int32_t customId = -1);
  static void SetPosition(GEMP::Entity entityEvent, glm::vec3 position, bool isLocal,
                          int32_t customId = -1);
  static void SetSprite(GEMP::Entity entityEvent, std::string spriteName, int32_t customId = -1);
  static void SetSprite(GEMP::Entity entityEvent, std::shared_ptr<const engine::Sprite> sprite,
                        int32_t customId = -1);
  static void SetUISprite(GEMP::Entity entityEvent, std::string spriteName, int32_t customId = -1);
  static void SetUISprite(GEMP::Entity entityEvent, std::shared_ptr<const engine::Sprite> sprite,
                          int32_t customId = -1);
  static void SetNativeSize(GEMP::Entity entityEvent, int32_t customId = -1);
  static void SetInteractable(GEMP::Entity entityEvent, bool interactable, int32_t customId = -1);

  static void GamePause(bool pause);

  // Bus timers. Each returns the id the timer manager wrote, 0 when none answered. Without a
  // tick time the timer ticks every second; without ignorePause it waits out the game's pause.
  static int32_t SetTimer(float delay, Message completeMessage);
  static int32_t SetTimer(float delay, Message completeMessage, bool ignorePause);
  static int32_t SetTimer(float delay, Message completeMessage, Message tickMessage);
  static int32_t SetTimer(float delay, Message completeMessage, Message tickMessage,
                          bool ignorePause);
  static int32_t SetTimer(float delay, Message completeMessage, Message tickMessage,
                          float tickTime);
  static int32_t SetTimer(float delay, Message completeMessage, Message tickMessage, float tickTime,
                          bool ignorePause);
  static void RemoveTimer(int32_t timerId);
  // 0 when no timer has the id.
  static float GetTimerProgress(int32_t timerId);

  // Closes the curtain and, once it covers the screen (its animation event 1), hides the
  // current screen, shows newState and emits additionalActions, in that order.
  static void ChangeUIState(GEMP::Entity newState, const Messages& additionalActions);
  // The same switch at once, without the curtain.
  static void ChangeUIStateWithoutPreloadScreen(GEMP::Entity newState,
                                                const Messages& additionalActions);
  static GEMP::Entity CurrentUIState() { return _currentUIState; }

  // Tutorial finger hints: the elements report their screen positions, then the hint plays.
  static void MoveTutorialFinger(GEMP::Entity startElementEvent, int32_t startElementId,
                                 GEMP::Entity endElementEvent, int32_t endElementId, bool isDrag);
  static void HoldTutorialFinger(GEMP::Entity holdElementEvent, int32_t elementId);
  static void ClickTutorialFinger(GEMP::Entity clickElementEvent, int32_t elementId);

  // Back to the title screen, as when the game starts.
  static void ResetForTests();

 private:
  static int32_t EmitTimer(float delay, Message completeMessage, Message tickMessage,
                           float tickTime, bool ignorePause);
  static void RequestHintPositions(GEMP::Entity startElementEvent, int32_t startElementId,
                                   GEMP::Entity endElementEvent, int32_t endElementId);
  static void StartHint(bool isDrag, bool isHold, bool isClick);

  static inline GEMP::Entity _currentUIState = GEMP::Entity::UITitleScreen;
};
