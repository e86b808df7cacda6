#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineService.h"

namespace engine {

// The analytics platform service: design events named by text. This desktop implementation
// appends each event, with its UTC time stamp, as one JSON line to kFileName in the data folder.
// Events asked for before Initialize are kept, with the time they were asked for, and written
// when it runs: the game records a level's report as sent before sending it, so a dropped event
// would be lost for good. An SDK-backed service replaces it through Engine::InstallService.
class Analytics : public EngineService {
 public:
  struct PendingEvent {
    std::string name;
    double wallClockSeconds = 0.0;
  };

  static constexpr std::string_view kFileName = "analytics.jsonl";

  // The service of the running engine.
  static Analytics& Current();

  // Fixes the file in the current data folder and writes the events kept until now; later calls
  // do nothing.
  virtual void Initialize();
  bool IsInitialized() const { return initialized_; }
  virtual void DesignEvent(std::string_view name);

  // The file events go to; empty before Initialize.
  const std::filesystem::path& FilePath() const { return file_; }
  const std::vector<PendingEvent>& Pending() const { return pending_; }

 private:
  // A failed write is logged as an error; the game goes on without that event.
  void Append(const PendingEvent& event) const;

  bool initialized_ = false;
  std::filesystem::path file_;
  std::vector<PendingEvent> pending_;
};

}  // namespace engine
