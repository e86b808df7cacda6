#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/PlayerPrefsDataObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "flow/FlowScene.h"
#include "flow/IslandPlayer.h"

// The real chain of islands for a returning player who finished the shore: the grove stands
// risen and the character starts on it, at the bridge's end. Pay-in delays run on the wall
// clock, which a headless run outpaces: here it follows the game's own time, as for a person.
class GroveScene : public FlowScene {
 protected:
  static constexpr glm::vec3 kGroveStart{22.0f, 0.0f, 0.0f};

  GroveScene() {
    engine::Time::SetWallClock([] { return engine::Time::UnscaledGameTime(); });
  }
  ~GroveScene() override { engine::Time::SetWallClock(nullptr); }

  // A pick level above 0 is the one the save holds, as bought in an earlier session.
  engine::SceneObject& LoadGrove(int32_t pickLevel = 0) {
    DataManager::Init();
    PlayerPrefsDataObject& record = *DataManager::PlayerData();
    record.Equipments.at(EquipmentType::Pick)->Level = pickLevel;
    record.TutorialLevel = 1;
    record.EntityDataList.FindOrAdd(
        "shore-hut", std::make_shared<EntityDataType>("shore-hut", UnlockState::Open));
    record.PlayerPosition = kGroveStart;
    DataManager::SavePlayerPrefs();
    DataManager::ResetForTests();
    player_ = &LoadIsland("Archipelago");
    thumb_ = std::make_unique<IslandPlayer>(*player_, *Find("Joystick"));
    return *player_;
  }
  engine::SceneObject& OnGrove(std::string_view name) const {
    engine::SceneObject* found = Find("Grove")->FindInChildren(name);
    if (!found) throw LoadFailed("the grove has no " + std::string(name));
    return *found;
  }
  glm::vec3 Here() const { return player_->GetTransform().Position(); }
  // Frames of frame_ seconds, as a window drawing at that rate has them.
  void Play(int frames) { Step(frames, frame_); }
  // Steers to the point, on the ground plane; false when it was not reached in time.
  bool WalkTo(glm::vec3 point, float near = 0.3f, int maxFrames = 900) {
    int frames = 0;
    while (!thumb_->SteerToward(point, near)) {
      if (++frames > maxFrames) {
        thumb_->Release();
        return false;
      }
      Step(1, frame_);
    }
    return true;
  }

  // A software-drawn window runs well below 60 frames a second.
  float frame_ = 1.0f / 60.0f;
  engine::SceneObject* player_ = nullptr;
  std::unique_ptr<IslandPlayer> thumb_;
};
