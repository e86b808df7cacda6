/*
 * Declares plain data rows with public members, each with a Fields method that hands those members
 * to a visitor. Numbers, enums, colours and text are held by value, while templates and sprites
 * are held through shared pointers to const. Copying a row therefore duplicates its values but
 * goes on sharing the same assets.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Interfaces/EquipmentType.h"
#include "Scripts/Interfaces/PlayerResourceType.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Color.h"

namespace engine {
// Declarations are enough here: a shared_ptr member and a reference parameter both accept an
// incomplete type.
class FieldVisitor;
class Sprite;
class Template;
}  // namespace engine

// The element records of the base data tables; they live in assets, never in the save file.

class CollectableResource {
 public:
  int32_t Id = 0;
  int32_t DroppingResourceId = 0;
  int32_t HitToDestroy = 0;
  float RestoreDelay = 0.0f;

  void Fields(engine::FieldVisitor& v);
};

class ResourceExchange {
 public:
  int32_t Id = 0;
  ResourceType TargetType = ResourceType::NONE;
  int32_t TargetCost = 0;
  ResourceType ValueType = ResourceType::NONE;
  int32_t ValueCost = 0;

  void Fields(engine::FieldVisitor& v);
};

class DroppingResource {
 public:
  int32_t Id = 0;
  PlayerResourceType ResourceType;

  void Fields(engine::FieldVisitor& v);
};

// The member ResourceType has the name of its own type and hides it inside the class, so the enum
// has to be written with a leading ::.
class ResourceView {
 public:
  ::ResourceType ResourceType = ::ResourceType::NONE;
  std::shared_ptr<const engine::Template> Prefab;
  std::shared_ptr<const engine::Sprite> Sptrite;

  void Fields(engine::FieldVisitor& v);
};

class ResourceOutline {
 public:
  ::ResourceType ResourceType = ::ResourceType::NONE;
  engine::Color Color;
  float OutlineWidth = 0.0f;

  void Fields(engine::FieldVisitor& v);
};

class EnemyDataType {
 public:
  int32_t Id = 0;
  float Damage = 0.0f;
  float Health = 0.0f;

  void Fields(engine::FieldVisitor& v);
};

class CrystalProgressionView {
 public:
  ResourceType Type = ResourceType::NONE;
  std::string SpriteName;
  std::string Name;

  void Fields(engine::FieldVisitor& v);
};

class EquipmentViewOnLevel {
 public:
  int32_t Level = 0;
  std::shared_ptr<const engine::Sprite> Sprite;
  int32_t EquipAnimationState = 0;

  void Fields(engine::FieldVisitor& v);
};

class EquipmentViewByType {
 public:
  EquipmentType Type = EquipmentType::Hand;
  // Held by value: copying the outer record copies the whole list, though the sprites in it stay
  // shared.
  std::vector<EquipmentViewOnLevel> EquipmentViewOnLevelList;

  void Fields(engine::FieldVisitor& v);
};
