#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Interfaces/ListenerInterfaces.h"
#include "Scripts/Interfaces/Messages/AllMessages.h"
#include "Scripts/System/GEMP.h"
#include "engine/core/Time.h"

// The frame on which each step of the loading and restart routines was heard, so tests can pin
// how the steps are spread over frames.
class FlowTimeline : public virtual ICreateInputManager,
                     public virtual ICreateTimerManager,
                     public virtual ICreateAnalyticsManager,
                     public virtual ICreateTutorialManager,
                     public virtual ICreateLevel,
                     public virtual ILoadingStage,
                     public virtual IRestartStage,
                     public virtual IGlobalDestroy,
                     public virtual IEntityAnimatorSetTriger,
                     public virtual IAnalyticsSend {
 public:
  using Step = std::pair<std::string, int64_t>;

  FlowTimeline() { GEMP::AddAllInterfaceListeners(this); }
  ~FlowTimeline() override { GEMP::RemoveAllInterfaceListeners(this); }
  FlowTimeline(const FlowTimeline&) = delete;
  FlowTimeline& operator=(const FlowTimeline&) = delete;

  void I_CreateInputManager(Payload*) override { Heard("InputManager"); }
  void I_CreateTimerManager(Payload*) override { Heard("TimerManager"); }
  void I_CreateAnalyticsManager(Payload*) override { Heard("AnalyticsManager"); }
  void I_CreateTutorialManager(Payload*) override { Heard("TutorialManager"); }
  void I_CreateLevel(Payload*) override { Heard("LevelManager"); }
  void I_LoadingStage(Payload* data) override {
    Heard("LoadingStage " + std::to_string(As<LoadingStage_Message>(data)->StageId));
  }
  void I_RestartStage(Payload* data) override {
    Heard("RestartStage " + std::to_string(As<RestartStage_Message>(data)->StageId));
  }
  void I_GlobalDestroy(Payload*) override { Heard("GlobalDestroy"); }
  // The curtain starts to close: a screen switch was asked for.
  void I_EntityAnimatorSetTriger(Payload*) override { Heard("switch"); }
  void I_AnalyticsSend(Payload*) override { Heard("AnalyticsSend"); }

  // The steps heard, with frames counted from `origin` (the origin's frame is 0).
  std::vector<Step> From(int64_t origin) const {
    std::vector<Step> relative;
    for (const auto& [what, frame] : steps) relative.emplace_back(what, frame - origin);
    return relative;
  }

  std::vector<Step> steps;

 private:
  void Heard(std::string what) { steps.emplace_back(std::move(what), engine::Time::FrameCount()); }
};
