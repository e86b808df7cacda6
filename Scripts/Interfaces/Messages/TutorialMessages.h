/*
 * Drives the tutorial hint and reports tutorial progress through bus records. The records derived
 * from GEMPBaseMessage name their own event, while those derived straight from Payload carry none,
 * so their sender has to supply the event separately. Stage progress travels as a map from stage
 * to number that is filled on construction, so a reader can look up a real stage without testing
 * for it first. The finger and text holder records have no fields and are told apart by event and
 * type.
 */
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <span>

#include "Scripts/Interfaces/GEMPBaseMessage.h"
#include "engine/core/EnumEntries.h"

// Tutorial hints and stages. The hint's start and end screen positions travel as BoxedVector3.

class TutorialHintSetMovePosition_Message : public GEMPBaseMessage {
 public:
  glm::vec3 Start{};
  glm::vec3 End{};
  // Applies to Start and End together: one flag covers both points, so they must be given in the
  // same coordinate space.
  bool IsWorldCoordinate = false;
  bool IsDragAnimation = false;

  TutorialHintSetMovePosition_Message(glm::vec3 start, glm::vec3 end, bool isWorldCoordinate,
                                      bool isDragAnimation)
      : GEMPBaseMessage(GEMP::Events::TutorialHintSetMovePosition),
        Start(start),
        End(end),
        IsWorldCoordinate(isWorldCoordinate),
        IsDragAnimation(isDragAnimation) {}
};

class TutorialHintSetActive_Message : public GEMPBaseMessage {
 public:
  bool IsActive = false;

  explicit TutorialHintSetActive_Message(bool isActive)
      : GEMPBaseMessage(GEMP::Events::TutorialHintSetActive), IsActive(isActive) {}
};

class StartTutorialHintAnimation_Message : public GEMPBaseMessage {
 public:
  // The three flags are independent and nothing enforces that just one is set, so a receiver has
  // to decide which wins.
  bool IsDragAnimation = false;
  bool IsHoldAnimation = false;
  bool IsClickAnimation = false;

  StartTutorialHintAnimation_Message(bool isDragAnimation, bool isHoldAnimation,
                                     bool isClickAnimation)
      : GEMPBaseMessage(GEMP::Events::StartTutorialHintAnimation),
        IsDragAnimation(isDragAnimation),
        IsHoldAnimation(isHoldAnimation),
        IsClickAnimation(isClickAnimation) {}
};

class TutorialHintInfinityPattern_Message : public Payload {
 public:
  bool MoveByPatternAtStartPosition = false;
  bool MoveByPatternAtEndPosition = false;

  TutorialHintInfinityPattern_Message(bool moveByPatternAtStartPosition,
                                      bool moveByPatternAtEndPosition)
      : MoveByPatternAtStartPosition(moveByPatternAtStartPosition),
        MoveByPatternAtEndPosition(moveByPatternAtEndPosition) {}
};

// Empty on purpose: its type is the whole message, and As<TutorialInit_Message> is enough to
// recognise it.
class TutorialInit_Message : public Payload {};

class TutorialStage_Message : public Payload {
 public:
  // _Lenght is the count of the others, not a stage.
#define TUTORIAL_STAGE_VALUES(X) \
  X(WalkCellCount, 0)            \
  X(SwipeUpCount, 1)             \
  X(CompleteLevelCount, 2)       \
  X(_Lenght, 3)
  // The stages must stay contiguous from 0 with _Lenght last, because the default constructor
  // counts through them by integer value.
  ENGINE_NAMED_ENUM(friend, TutorialStage_MessageType, int32_t, TUTORIAL_STAGE_VALUES)
#undef TUTORIAL_STAGE_VALUES

  // Always holds every stage, 0 unless set.
  std::map<TutorialStage_MessageType, int32_t> Values;

  TutorialStage_Message() {
    // Stops before _Lenght: with the values above it writes keys 0, 1 and 2, each with 0.
    for (int32_t stage = 0; stage < static_cast<int32_t>(TutorialStage_MessageType::_Lenght);
         ++stage)
      Values[static_cast<TutorialStage_MessageType>(stage)] = 0;
  }
  // Delegates first so that every stage exists, then overwrites one. For example, (SwipeUpCount,
  // 4) gives WalkCellCount 0, SwipeUpCount 4 and CompleteLevelCount 0. Passing _Lenght would add a
  // fourth key, so type has to be a real stage.
  TutorialStage_Message(TutorialStage_MessageType type, int32_t value) : TutorialStage_Message() {
    Values[type] = value;
  }
};

class UIEntityHoldFinger_Message : public GEMPBaseMessage {
 public:
  UIEntityHoldFinger_Message() : GEMPBaseMessage(GEMP::Events::UIEntityHoldFinger) {}
};

class UIEntityLeftFinger_Message : public GEMPBaseMessage {
 public:
  UIEntityLeftFinger_Message() : GEMPBaseMessage(GEMP::Events::UIEntityLeftFinger) {}
};

class UIEntityRightFinger_Message : public GEMPBaseMessage {
 public:
  UIEntityRightFinger_Message() : GEMPBaseMessage(GEMP::Events::UIEntityRightFinger) {}
};

class UIEntityTutorialTextHolder_Message : public GEMPBaseMessage {
 public:
  UIEntityTutorialTextHolder_Message()
      : GEMPBaseMessage(GEMP::Events::UIEntityTutorialTextHolder) {}
};

class UITexTutorialHint_Message : public GEMPBaseMessage {
 public:
  UITexTutorialHint_Message() : GEMPBaseMessage(GEMP::Events::UITexTutorialHint) {}
};
