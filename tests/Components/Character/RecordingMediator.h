#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Components/Character/IEntityMediator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerParser.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// A character that areas and attackers can address, holding the tool a test gives it and
// writing down what it was asked to do.
class RecordingMediator : public engine::Component, public IEntityMediator {
 public:
  engine::Transform& transform() override { return GetTransform(); }
  const EquipmentData& CurrentEquipment() const override { return equipment; }
  void Collect(const PlayerResourceType& resource) override { collected.push_back(resource); }
  void Punch(EquipmentType tool) override { punches.push_back(tool); }
  void ClearHand() override { ++handsCleared; }
  void TakeDamage(float damage) override { damageTaken.push_back(damage); }
  void Atack(IEntityMediator& enemy) override { attacked.push_back(&enemy); }
  void Kill() override { ++kills; }

  void Hold(EquipmentType type, int32_t level) {
    equipment.Type = type;
    equipment.Level = level;
  }

  EquipmentData equipment;
  std::vector<PlayerResourceType> collected;
  std::vector<EquipmentType> punches;
  int handsCleared = 0;
  std::vector<float> damageTaken;
  std::vector<IEntityMediator*> attacked;
  int kills = 0;
};

// An animator controller from inline JSON; fails the test when it does not parse.
inline std::shared_ptr<const engine::AnimatorController> ParseController(const std::string& json) {
  std::string error;
  auto controller = engine::AnimatorControllerParser::Parse(json, error);
  EXPECT_TRUE(controller) << error;
  return controller;
}
