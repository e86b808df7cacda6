#pragma once

#include <string>
#include <vector>

#include "engine/platform/FramePacer.h"

namespace engine {
class Engine;
}

// Each windowed frame's work up to its buffer swap, the GPU's drawing included (it is waited
// for), in milliseconds; written one a line for --frame-times.
class FrameTimes {
 public:
  // Ends the frame that began at `began`: waits for the renderer, then takes the time.
  void Record(engine::Engine& engine, engine::FramePacer::Clock::time_point began);
  // False, with one line saying why, when the file cannot be written.
  bool Write(const std::string& file) const;

 private:
  std::vector<double> milliseconds_;
};
