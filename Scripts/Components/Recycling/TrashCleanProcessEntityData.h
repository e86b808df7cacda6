#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Manager/Data/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class EntityData;

// The saved hit counter of a cleaning process, kept under the hash of the object it cleans.
// When it starts it binds to the progress record's entry (adding the scene's record on the
// first start) and announces the saved count.
class TrashCleanProcessEntityData : public engine::Component {
 public:
  using TrashCleanProcessEntityDataType = ::TrashCleanProcessEntityDataType;

  engine::Ref<EntityData> BaseEntityData;
  std::shared_ptr<TrashCleanProcessEntityDataType> Data =
      std::make_shared<TrashCleanProcessEntityDataType>();
  engine::Event<int32_t> OnLoad;

  void Fields(engine::FieldVisitor& v) override;

  // The record worked on: the saved one from the start on.
  TrashCleanProcessEntityDataType& CurrentData() const { return *_currentData; }

 protected:
  void OnStart() override;

 private:
  std::shared_ptr<TrashCleanProcessEntityDataType> _currentData = Data;
};
