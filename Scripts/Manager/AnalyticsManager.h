#pragma once

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "engine/core/Component.h"

// Writes every analytics request to the log. Level progress reaches the analytics service
// through DesignAnalyticLevel, not through these requests.
class AnalyticsManager : public engine::Component, public virtual IAnalyticsSend {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  void I_AnalyticsSend(Payload* data) override;
};
