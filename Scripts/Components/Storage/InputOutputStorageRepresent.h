#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Components/Storage/IHandleStorageRepresenter.h"
#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/EnumEntries.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class StorageBase;
class TimerBase;

// A machine's tray area: while someone carrying a storage stands in its trigger it moves one
// item of HandleResource per delay between its own storage and theirs, taking from them (Input)
// or giving to them (Outpute). It stays inert until loading is complete, and reports every try
// through its events: 1 when an item moved, 0 when it could not.
class InputOutputStorageRepresent : public engine::Component,
                                    public IHandleStorageRepresenter,
                                    public virtual ILoadingComplete {
 public:
#define AREA_TYPE_VALUES(X) X(Input, 0) X(Outpute, 1)
  ENGINE_NAMED_ENUM(friend, AreaType, int32_t, AREA_TYPE_VALUES)
#undef AREA_TYPE_VALUES

  InputOutputStorageRepresent();
  ~InputOutputStorageRepresent() override;

  void Fields(engine::FieldVisitor& v) override;

  void I_LoadingComplete(Payload* data) override;

  StorageBase* Storage() const {
    return _thisStorage.Get();
  }
  ResourceType HandleResource() const override {
    return _handleResource;
  }
  void SetHandleResource(ResourceType type) override;
  bool TakeResourceFrom(StorageBase& fromStorage);
  bool GiveResourceTo(StorageBase& toStorage);

  engine::Event<int32_t> OnResourceTaken;
  engine::Event<int32_t> OnResourceGiven;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  float _delayBetweenEmit = 0.1f;
  std::unique_ptr<TimerBase> _delayTimer;
  bool _canEmitResource = true;
  AreaType _type = AreaType::Input;
  engine::Ref<StorageBase> _thisStorage;
  bool _isLoadingComplete = false;
  ResourceType _handleResource = ResourceType::NONE;
};
