#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Interfaces/ResourceType.h"

namespace engine {
class FieldVisitor;
class Template;
class Texture;
}  // namespace engine

// Small records of the base data asset and the interface grid; none of them is saved.

// A step of the payment-flight acceleration table.
class EmissionResource {
 public:
  int32_t NeedEmissionCountToIncrease = 0;
  int32_t SingleResourceCost = 0;
  // Seconds.
  float SpendResourceDelay = 0.0f;

  void Fields(engine::FieldVisitor& v);
};

// How many flights a payment above NeedSpendResourceCount shows.
class ExchangeEmissionResource {
 public:
  int32_t NeedSpendResourceCount = 0;
  int32_t EmissionCount = 0;

  void Fields(engine::FieldVisitor& v);
};

class LevelInfo {
 public:
  std::shared_ptr<const engine::Template> Prefab;
  std::string Name;

  void Fields(engine::FieldVisitor& v);
};

// An element of the interface grid entity.
class BaseDataEntity {
 public:
  int32_t Id = 0;
  std::string PrefabName;
  std::shared_ptr<const engine::Texture> ImageForCell;
  ::ResourceType ResourceType = ::ResourceType::NONE;
  int32_t Price = 0;

  void Fields(engine::FieldVisitor& v);
};
