#pragma once

#include <memory>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Manager/LevelObjectCreator.h"
#include "engine/core/Component.h"

// Creates the level's scene object during the second loading stage. A restart keeps the level,
// so the restart stages, the global reset and the end of loading leave it alone.
class LevelManager : public engine::Component,
                     public virtual ILoadingStage,
                     public virtual IRestartStage,
                     public virtual ILoadingComplete,
                     public virtual IGlobalDestroy {
 public:
  static constexpr int32_t kLevelStage = 1;

  void OnCreate() override;
  void OnDestroy() override;

  void I_LoadingStage(Payload* data) override;
  void I_RestartStage(Payload*) override {}
  void I_LoadingComplete(Payload*) override {}
  void I_GlobalDestroy(Payload*) override {}

  // Null until the level stage has run.
  const LevelObjectCreator* Creator() const { return _levelObjectCreator.get(); }

 private:
  std::unique_ptr<LevelObjectCreator> _levelObjectCreator;
};
