/*
 * Collects how long the work of frames took, in milliseconds, and writes the times as text, one
 * per line in recording order.
 */
#include "app/FrameTimes.h"

#include <chrono>
#include <iostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/RenderSystem.h"

void FrameTimes::Record(engine::Engine& engine, engine::FramePacer::Clock::time_point began) {
  // Finish comes before the clock is read, so the time it takes counts towards the frame.
  engine.Service<engine::RenderSystem>().Backend().Finish();
  const std::chrono::duration<double, std::milli> work = engine::FramePacer::Clock::now() - began;
  milliseconds_.push_back(work.count());
}

bool FrameTimes::Write(const std::string& file) const {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(3);
  // With three fixed decimals, 16.66667 is written as 16.667.
  for (double ms : milliseconds_) text << ms << "\n";
  std::string error;
  if (engine::SafeFile::Write(file, text.str(), {}, error)) return true;
  std::cerr << "Cannot write the frame times " << file << ": " << error << "\n";
  return false;
}
