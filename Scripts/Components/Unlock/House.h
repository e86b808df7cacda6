#pragma once

#include <memory>
#include <vector>

#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Decoration;
class EntityData;
class RadialBarRepresenter;
class StackRepresenter;
class TimerBase;

// A house: once open it is given its residents (one per spawn pivot, made by the factory) and
// produces one item of its kind onto its cash pile per interval, the radial bar showing the
// interval's progress, until the pile is full. Production stays stopped until the house is
// announced open again (the next level start); taking from the pile does not restart it.
class House : public engine::Component {
 public:
  House();
  ~House() override;

  void Fields(engine::FieldVisitor& v) override;

  const std::vector<engine::Ref<Decoration>>& DecorationList() const { return _decorationList; }
  bool Producing() const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CreateResidents();
  void StartTimer();
  void ProductionStep();
  // The pile's storage is full, or the pile holds as many elements as that storage can: the
  // pile never fills its storage itself, so without the second test a house would pile on
  // for as long as nobody collects.
  bool PileIsFull() const;

  engine::Ref<EntityData> _houseEntityData;
  std::vector<engine::Ref<engine::SceneObject>> _residentsSpawnPivotList;
  std::vector<engine::Ref<Decoration>> _decorationList;
  ResourceType _cashOutResource = ResourceType::CURRENCY;
  engine::Ref<StackRepresenter> _cashOutStackRepresenter;
  engine::Ref<RadialBarRepresenter> _timerRadialView;
  float _cashGenerateTime = 1.0f;
  std::unique_ptr<TimerBase> _cashGenerateTimer;
  bool _created = false;
  engine::Ref<EntityData> _listened;
  int _handler = 0;
};
