#include "app/FrameTimes.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

void FrameTimes::Record(engine::Engine& engine, engine::FramePacer::Clock::time_point began) {
  engine.Service<engine::RenderSystem>().Backend().Finish();
  const std::chrono::duration<double, std::milli> work = engine::FramePacer::Clock::now() - began;
  milliseconds_.push_back(work.count());
}

bool FrameTimes::Write(const std::string& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.setf(std::ios::fixed);
  out.precision(3);
  for (double ms : milliseconds_) out << ms << "\n";
  out.close();
  if (out) return true;
  std::cerr << "Cannot write the frame times " << file << "\n";
  return false;
}
