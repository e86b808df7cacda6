#pragma once

#include <cstdint>
#include <optional>

#include "Scripts/Interfaces/AnalyticsType.h"
#include "Scripts/Interfaces/Payload.h"
#include "Scripts/Interfaces/SoundTypes.h"

// Analytics requests and sound requests.

// Counts a report does not have stay absent, so they can be left out of the logged parameters.
class AnalyticsSend_Message : public Payload {
 public:
  AnalyticsType Type = AnalyticsType::CompleteTutorial;
  std::optional<int32_t> LevelNumber;
  std::optional<int32_t> AllResourceCount;
  std::optional<int32_t> EarnedResourceCount;

  explicit AnalyticsSend_Message(AnalyticsType type, std::optional<int32_t> levelNumber = {},
                                 std::optional<int32_t> allResourceCount = {},
                                 std::optional<int32_t> earnedResourceCount = {})
      : Type(type),
        LevelNumber(levelNumber),
        AllResourceCount(allResourceCount),
        EarnedResourceCount(earnedResourceCount) {}
};

// Mostly handed straight to a sound entity rather than sent; ObjectId picks the entity by the
// instance id of its scene object.
class SoundPlay_Message : public Payload {
 public:
  int32_t ObjectId = 0;
  ::SoundEffect SoundEffect = ::SoundEffect::UI_Click;
  ::SoundEventType SoundEventType = ::SoundEventType::Play;
  int32_t TrackNumber = 0;
  float Volume = 0.0f;
  int32_t LoopCount = 0;

  // Components keep a prepared request as a field.
  SoundPlay_Message() = default;
  SoundPlay_Message(int32_t objectId, ::SoundEffect soundEffect, ::SoundEventType soundEventType,
                    int32_t trackNumber, float volume, int32_t loopCount)
      : ObjectId(objectId),
        SoundEffect(soundEffect),
        SoundEventType(soundEventType),
        TrackNumber(trackNumber),
        Volume(volume),
        LoopCount(loopCount) {}
};
