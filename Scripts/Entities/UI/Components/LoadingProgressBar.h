#pragma once

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The title screen's loading bar: the fill of the image on its object shows how far the
// loading (and a restart's stages) has come.
class LoadingProgressBar : public engine::Component, public virtual IUpdateLoadingProgress {
 public:
  void I_UpdateLoadingProgress(Payload* data) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Image> _fill;
};
